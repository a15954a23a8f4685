#include "art/Painters.h"
#include "art/Sketch.h"
#include "art/Stores.h"

// zychPIC: the vocabulary panel of the main window, "自用词汇箱".
//
// Layout the background is drawn for (twips): the entry box Text1 at 120, 120 (2400 x 300); the list
// List2 at 120, 480 (2400 x 870); the three buttons, 2175 x 300 each, at x 2640: add (Label90) at
// y 120, delete (Label67) at y 480, save (Label91) at y 840; the count "总量：" (Label88) at 2640, 1170
// and its number (Label89) beside it.
namespace quillora::art {

using namespace palette;

static const Tint vocabularyTint{QColor(70, 138, 120)};

static QImage vocabularyBackground()
{
    QImage img = panel(QSize(329, 98), QString(), vocabularyTint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawWell(p, QRectF(5.5, 5.5, 164, 87), vocabularyTint);
    p.end();

    // an open book in the corner: the toolbox's own sign
    QImage book = blankPicture(40, 40);
    {
        Sketch s(book, 40, 40, 2);
        s.shape(svgPath("M 20 11 Q 12 6 3 8 L 3 31 Q 12 29 20 34 Z"), cream);
        s.shape(svgPath("M 20 11 Q 28 6 37 8 L 37 31 Q 28 29 20 34 Z"), cream);
        for (double y : {15.0, 20.0, 25.0}) {
            s.line(7, y - 1, 16, y + 1, vocabularyTint.base, 1.4);
            s.line(24, y + 1, 33, y - 1, vocabularyTint.base, 1.4);
        }
    }
    QPainter q(&img);
    q.drawImage(QRectF(290, 63, 32, 32), book);
    return img;
}

static QImage vocabularyButton(const QString& caption, bool down)
{
    // light blue with a dark green caption, as the panel's labels have always looked
    const Tint tint{QColor(197, 221, 248), QColor(0, 64, 0)};
    return button(QSize(145, 20), caption, tint, down ? ButtonState::Pressed : ButtonState::Normal);
}

QImage paintZychPIC(const PictureName& name)
{
    if (name.item == QLatin1String("Background") && name.state.isEmpty())
        return vocabularyBackground();
    const bool down = name.state == QLatin1String("down");
    if (!name.state.isEmpty() && !down)
        return {};
    if (name.item == QLatin1String("Label90"))
        return vocabularyButton(QStringLiteral("确认并添加进工具箱列表"), down);
    if (name.item == QLatin1String("Label67"))
        return vocabularyButton(QStringLiteral("删除列表所选词汇"), down);
    if (name.item == QLatin1String("Label91"))
        return vocabularyButton(QStringLiteral("保存工具箱"), down);
    return {};
}

} // namespace quillora::art
