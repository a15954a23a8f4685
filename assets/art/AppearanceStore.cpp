#include "art/Painters.h"
#include "art/Skins.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

// zipic, the colour and font panel, and hfPIC, the interface panel of the main window.
//
// zipic is laid out on four rows of 300 twips at y 75, 420, 765 and 1110: the caption 预设背景 and
// the nine presets (585 wide, at x 60, 690, 1320) on the left; the six mix buttons (240 wide from
// x 2010, every 270) and the preview (3660, 95; 1190 x 260) on the first row at the right; below them
// the named sizes with their dots (from x 2010), the numbered sizes (330 wide at x 2850, 3225, 3600)
// and the font button (4035, 420; 815 x 990).
//
// hfPIC: the sixteen skin pictures (600 x 480, two rows of eight from 30, 45, every 612 across and
// 495 down), the caption 按钮方案 and eight scheme buttons (330 square from x 1020, every 390, at
// y 1080) and the save button (4200, 1065; 675 x 360).
namespace quillora::art {

namespace {

const Tint ZipicTint{QColor(232, 238, 246), QColor(24, 44, 84)};
const Tint HfpicTint{QColor(48, 74, 122)};
const QColor CaptionNavy(24, 44, 84);

ButtonState stateOf(const PictureName& name)
{
    return name.state == QLatin1String("down") ? ButtonState::Pressed : ButtonState::Normal;
}

// A light bed under a group of controls, framed a shade darker than the panel.
void groupWell(QPainter& p, const QRectF& r, const Tint& tint, int whiteAlpha)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tint.base.darker(125), 1));
    p.setBrush(QColor(255, 255, 255, whiteAlpha));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.restore();
}

QImage zipicBackground()
{
    QImage img = panel(sizeTw(4935, 1470), QString(), ZipicTint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, rectTwF(75, 75, 1830, 300), QStringLiteral("预设背景方案"), CaptionNavy, 9.0, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    // the presets, and the sizes with the font button, each on a bed of their own
    groupWell(p, rectTwF(30, 390, 1890, 1050), ZipicTint, 150);
    groupWell(p, rectTwF(1965, 390, 2940, 1050), ZipicTint, 190);
    // the preview sits in a recess at the end of the mix row
    p.setPen(QPen(ZipicTint.base.darker(150), 1));
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRoundedRect(rectTwF(3630, 65, 1250, 320), 3, 3);
    return img;
}

// The font button: a large letter over its caption.
QImage fontButton(ButtonState state)
{
    const Tint tint = tints::classicBlue();
    const QSize size = sizeTw(815, 990);
    QImage img = button(size, QString(), tint, state);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift = state == ButtonState::Pressed ? QPointF(1, 1) : QPointF();
    const QRectF r = QRectF(logicalRect(img)).translated(shift);
    QFont letter(QStringLiteral("DejaVu Serif"));
    letter.setPixelSize(int(size.height() * 0.46));
    letter.setBold(true);
    p.setFont(letter);
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(r.adjusted(0, 3, 0, -size.height() * 0.36).translated(0.8, 0.8), Qt::AlignCenter,
               QStringLiteral("A"));
    p.setPen(Qt::white);
    p.drawText(r.adjusted(0, 3, 0, -size.height() * 0.36), Qt::AlignCenter, QStringLiteral("A"));
    // a short pen stroke under the letter
    p.setPen(QPen(QColor(255, 214, 92), 2, Qt::SolidLine, Qt::RoundCap));
    const double y = r.top() + size.height() * 0.62;
    p.drawLine(QPointF(r.center().x() - 12, y), QPointF(r.center().x() + 12, y));
    drawCaption(p, QRectF(r.left(), y + 2, r.width(), r.bottom() - y - 4), QStringLiteral("字体设置"),
                Qt::white, 9.0);
    return img;
}

QImage hfpicBackground()
{
    QImage img = panel(sizeTw(4935, 1470), QString(), HfpicTint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a darker bed under the skins, so the light ones keep their edges
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(rectTwF(15, 30, 4905, 1005), 3, 3);
    drawCaption(p, rectTwF(75, 1080, 900, 330), QStringLiteral("按钮方案"), Qt::white, 9.0, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// A skin button: the main window in that skin, small, in a thin light frame.
QImage skinButton(const QString& code, ButtonState state)
{
    const QSize size = sizeTw(600, 480);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage skin = scaledTo(mainWindowSkin(code), size - QSize(2, 2));
    p.drawImage(1, 1, skin);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    if (state == ButtonState::Pressed) {
        p.fillRect(logicalRect(img), QColor(0, 0, 0, 70));
        p.setPen(QPen(QColor(0, 0, 0, 110), 1.5));
        p.drawRect(QRectF(1.5, 1.5, size.width() - 3.0, size.height() - 3.0));
    }
    return img;
}

// A scheme button: the interface icon as that scheme draws it, small.
QImage schemeButton(int scheme, ButtonState state)
{
    const QString name = QStringLiteral("button2FRM/Image28Scheme%1").arg(scheme) +
                         (state == ButtonState::Pressed ? QStringLiteral("@down") : QString());
    const QImage icon = paintPicture(name);
    if (icon.isNull())
        return {};
    return scaledTo(icon, sizeTw(330, 330), Qt::KeepAspectRatio);
}

} // namespace

QImage paintZipic(const PictureName& name)
{
    if (name.item == QLatin1String("Background") && name.state.isEmpty())
        return zipicBackground();
    if (name.item == QLatin1String("Picture72"))
        return fontButton(stateOf(name));
    return {};
}

QImage paintHfPIC(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    if (name.item == QLatin1String("Background") && name.state.isEmpty())
        return hfpicBackground();
    if (name.item == QLatin1String("Image39"))
        return button(sizeTw(675, 360), QStringLiteral("保存"), tints::jade(), state);
    // Picture51 .. Picture66: the skins 01 .. 16
    if (name.item.startsWith(QLatin1String("Picture"))) {
        const int n = name.item.mid(7).toInt() - 50;
        if (n >= 1 && n <= 16)
            return skinButton(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), state);
        return {};
    }
    static const QHash<QString, int> schemes{
        {QStringLiteral("Image30"), 0}, {QStringLiteral("Image29"), 1}, {QStringLiteral("Image31"), 2},
        {QStringLiteral("Image32"), 3}, {QStringLiteral("Image33"), 4}, {QStringLiteral("Image34"), 5},
        {QStringLiteral("Image35"), 6}, {QStringLiteral("Image40"), 7},
    };
    if (const auto it = schemes.constFind(name.item); it != schemes.constEnd())
        return schemeButton(it.value(), state);
    return {};
}

} // namespace quillora::art
