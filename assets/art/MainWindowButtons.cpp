/*
 * Paints the main window's button pictures by name. paintButton1frm tries, in order, the eight
 * captioned column buttons, a chosen-character button named by one trailing digit, and four small
 * icon buttons, and returns a null image for anything else. Each picture starts from the shared
 * button face in the state read from the name. The helpers draw their content on top and shift it
 * one pixel right and down when pressed.
 */
#include "art/Characters.h"
#include "art/Icons.h"
#include "art/Painters.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QHash>
#include <QPainter>
#include <cmath>

namespace quillora::art {

namespace {

ButtonState stateOf(const PictureName& name)
{
    // Any state text other than down or hover, an empty one included, gives the normal face.
    if (name.state == QLatin1String("down"))
        return ButtonState::Pressed;
    if (name.state == QLatin1String("hover"))
        return ButtonState::Hover;
    return ButtonState::Normal;
}

// A small square picture with an icon: the two editor switches and the two hide-mode buttons.
QImage smallIconButton(QSize size, Icon icon, const Tint& tint, ButtonState state)
{
    QImage img = button(size, QString(), tint, state);
    QPainter p(&img);
    // The icon box is a square of the height less 14% on each side: height 16 gives pad 2.24 and
    // an 11.52 square. It is centred even on a wider button.
    const double pad = size.height() * 0.14;
    QRectF box(pad, pad, size.height() - 2 * pad, size.height() - 2 * pad);
    box.moveCenter(QRectF(logicalRect(img)).center() +
                   (state == ButtonState::Pressed ? QPointF(1, 1) : QPointF()));
    drawIcon(p, icon, box, QColor(255, 255, 255));
    return img;
}

// The character button after a character has been chosen: the character's still picture, cut to the
// figure and made small enough to stand on the button.
QImage characterButton(QSize size, int character, ButtonState state)
{
    QImage img = button(size, QString(), tints::classicBlue(), state);
    const QImage still = characterStill(character);
    // With no still for this character number, the whole button is dropped rather than drawn
    // blank.
    if (still.isNull())
        return {};
    QImage figure = still.convertToFormat(QImage::Format_ARGB32);
    QRect used;
    for (int y = 0; y < figure.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(figure.scanLine(y));
        for (int x = 0; x < figure.width(); ++x) {
            // Alpha is forced opaque before the comparison, so a key-coloured pixel is cleared
            // whatever its alpha. Every other pixel widens used, the figure's bounding box.
            if ((line[x] | 0xff000000u) == CharacterKey.rgb())
                line[x] = 0;
            else
                used |= QRect(x, y, 1, 1);
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF room = QRectF(logicalRect(img)).adjusted(1.5, 1.5, -1.5, -1.5);
    // The figure's bounds are fitted into the face less 1.5 on each side, keeping their
    // proportions. Only that part of the still is drawn, so its empty margins do not make the
    // figure smaller.
    QSizeF shown = QSizeF(used.size()).scaled(room.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), shown);
    target.moveCenter(room.center() + (state == ButtonState::Pressed ? QPointF(1, 1) : QPointF()));
    p.drawImage(target, figure, used);
    return img;
}

} // namespace

// button1frm: the eight buttons of the main window's column and its four small picture buttons.
QImage paintButton1frm(const PictureName& name)
{
    static const QHash<QString, const char*> column{
        {QStringLiteral("Picture2"), "输入日记"}, {QStringLiteral("Picture10"), "网上日记"},
        {QStringLiteral("Picture3"), "保存日记"}, {QStringLiteral("Picture4"), "日记列表"},
        {QStringLiteral("Picture5"), "插入图形"}, {QStringLiteral("Picture6"), "密码设置"},
        {QStringLiteral("Picture7"), "使用说明"}, {QStringLiteral("Picture8"), "退出日记"},
    };
    const ButtonState state = stateOf(name);
    if (const auto it = column.constFind(name.item); it != column.constEnd())
        return button(sizeTw(1965, 480), QString::fromUtf8(it.value()), tints::classicBlue(), state);
    static const QHash<QString, Icon> small{
        {QStringLiteral("Picture75"), Icon::Feather},
        {QStringLiteral("Picture78"), Icon::Glass},
        {QStringLiteral("Picture12"), Icon::Taskbar},
        {QStringLiteral("Picture9"), Icon::Figure},
    };
    static const QString chosen = QStringLiteral("Picture9Character");
    // Exactly one digit must follow the prefix. Picture9Character3 picks character 3, while
    // Picture9Character12 and plain Picture9 fall through to the small icons.
    if (name.item.startsWith(chosen) && name.item.size() == chosen.size() + 1 && name.item.back().isDigit())
        return characterButton(sizeTw(360, 240), name.item.back().digitValue(), state);
    if (const auto it = small.constFind(name.item); it != small.constEnd()) {
        // The two editor switches are square and dusk-tinted, while the taskbar and figure buttons
        // are wider and classic blue.
        const bool editorSwitch = it.value() == Icon::Feather || it.value() == Icon::Glass;
        const QSize size = editorSwitch ? sizeTw(240, 240) : sizeTw(360, 240);
        return smallIconButton(size, it.value(), editorSwitch ? tints::dusk() : tints::classicBlue(), state);
    }
    return {};
}

} // namespace quillora::art
