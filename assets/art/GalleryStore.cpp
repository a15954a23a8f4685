#include "art/Gallery.h"
#include "art/NumberedSets.h"
#include "art/Painters.h"
#include "art/Stores.h"

// tuPM: the picture window of the main window. Its gallery, its background and its four small buttons.
//
// Layout the background is drawn for (twips): the gallery box at 60, 75 (4065 x 1320); the buttons,
// 330 x 330 each, "添加图片文件" (Picture76) at 4215, 135 and "关闭图片窗口" (Picture77) at 4560, 135,
// "增加透明" (Picture80) at 4215, 840 and "减小透明" (Picture79) at 4560, 840.
namespace quillora::art {

using namespace palette;

QString galleryPictureName(int index)
{
    return QStringLiteral("tuPM/Gallery%1").arg(index, 3, 10, QLatin1Char('0'));
}

QImage galleryPicture(int index)
{
    if (index < 0 || index >= GalleryCount)
        return {};
    QImage img = blankPicture(40, 40);
    Sketch s(img, 40, 40);
    if (paintGalleryNature(s, index) || paintGalleryAnimals(s, index) || paintGalleryFood(s, index) ||
        paintGalleryThings(s, index))
        return img;
    return {};
}

static Tint pictureWindowTint()
{
    return Tint{QColor(116, 150, 196)};
}

static QImage pictureWindowBackground()
{
    QImage img = panel(QSize(329, 98), QString(), pictureWindowTint());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a sunken bed for the gallery box
    drawWell(p, QRectF(2.5, 3.5, 276, 92), pictureWindowTint());
    // the button column: a quiet well, with the captions of its two pairs
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(QColor(0, 0, 0, 22));
    p.drawRoundedRect(QRectF(281.5, 5.5, 44, 87), 4, 4);
    drawCaption(p, QRectF(281, 32, 46, 20), QStringLiteral("图片"), QColor(255, 255, 255), 8.5, true);
    drawCaption(p, QRectF(281, 79, 46, 14), QStringLiteral("透明度"), QColor(255, 255, 255), 7.5, true);
    return img;
}

// The small buttons: a rounded face with a symbol drawn on it.
static QImage smallButton(const QString& item, bool down)
{
    const Tint tint = item == QLatin1String("Picture77") ? Tint{QColor(196, 84, 76)} : tints::classicBlue();
    QImage img = button(QSize(22, 22), QString(), tint, down ? ButtonState::Pressed : ButtonState::Normal);
    Sketch s(img, 22, 22, 1.6);
    if (down)
        s.painter().translate(1, 1);
    if (item == QLatin1String("Picture76")) { // a picture with a plus: add a picture file
        s.shape(box(4, 6, 11, 9, 1), white);
        s.flat(polygon({{5, 14}, {8.5, 9.5}, {11, 12.5}, {12.5, 11}, {14, 14}}), green);
        s.dot(12, 8.5, 1.2, orange);
        s.line(17, 12, 17, 19, white, 2.2);
        s.line(13.5, 15.5, 20.5, 15.5, white, 2.2);
    } else if (item == QLatin1String("Picture77")) { // close
        s.line(7, 7, 15, 15, white, 2.4);
        s.line(15, 7, 7, 15, white, 2.4);
    } else { // transparency: a half-clear square with a plus (more) or a minus (less)
        const bool more = item == QLatin1String("Picture80");
        s.flat(box(4, 4, 10, 10), more ? QColor(255, 255, 255, 90) : white);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                if (more && (x + y) % 2 == 0)
                    s.flat(box(4 + x * 5, 4 + y * 5, 5, 5), QColor(255, 255, 255, 200));
        s.outline(box(4, 4, 10, 10), white, 1);
        s.line(13, 16.5, 19.5, 16.5, white, 2.2);
        if (more)
            s.line(16.25, 13.25, 16.25, 19.75, white, 2.2);
    }
    return img;
}

QImage paintTuPM(const PictureName& name)
{
    if (name.item.startsWith(QLatin1String("Gallery")) && name.state.isEmpty()) {
        bool ok = false;
        const int index = name.item.mid(7).toInt(&ok);
        return ok && name.item.size() == 10 ? galleryPicture(index) : QImage();
    }
    if (name.item == QLatin1String("Background") && name.state.isEmpty())
        return pictureWindowBackground();
    static const QStringList buttons{QStringLiteral("Picture76"), QStringLiteral("Picture77"),
                                     QStringLiteral("Picture79"), QStringLiteral("Picture80")};
    if (buttons.contains(name.item) && (name.state.isEmpty() || name.state == QLatin1String("down")))
        return smallButton(name.item, !name.state.isEmpty());
    return {};
}

} // namespace quillora::art
