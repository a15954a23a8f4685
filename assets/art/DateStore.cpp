#include "art/Painters.h"
#include "art/Sketch.h"
#include "art/Stores.h"

// riqiPIC: the date panel of the main window. Its background holds the date list (List3) at
// 120, 105 (4230 x 1260 twips, wide enough for its longest entry) and shows a calendar page with its
// caption on the right.
namespace quillora::art {

using namespace palette;

static QImage datePanelBackground()
{
    const Tint tint{QColor(206, 150, 84)};
    QImage img = panel(QSize(329, 98), QString(), tint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the bed of the list
    drawWell(p, QRectF(5.5, 4.5, 285, 88), tint, 70);
    p.end();

    // a calendar page: two rings, a red header, today's "日"
    QImage page = blankPicture(60, 60);
    {
        Sketch s(page, 60, 60, 2);
        s.shape(box(6, 10, 48, 44, 5), white);
        s.shape(box(6, 10, 48, 14, 5), red);
        s.flat(box(7, 18, 46, 6), red);
        s.line(6, 24, 54, 24);
        s.shape(box(16, 5, 5, 11, 2.5), grey);
        s.shape(box(39, 5, 5, 11, 2.5), grey);
        s.text(QRectF(6, 24, 48, 30), QStringLiteral("日"), darkRed, 22);
    }
    QPainter q(&img);
    q.drawImage(QRectF(293, 8, 34, 34), page);
    drawCaption(q, QRectF(291, 48, 38, 18), QStringLiteral("日期"), QColor(255, 255, 255), 9, true);
    drawCaption(q, QRectF(291, 66, 38, 18), QStringLiteral("时间"), QColor(255, 255, 255), 9, true);
    return img;
}

QImage paintRiqiPIC(const PictureName& name)
{
    if (name.item == QLatin1String("Background") && name.state.isEmpty())
        return datePanelBackground();
    return {};
}

} // namespace quillora::art
