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
    const double pad = size.height() * 0.14;
    QRectF box(pad, pad, size.height() - 2 * pad, size.height() - 2 * pad);
    box.moveCenter(QRectF(img.rect()).center() + (state == ButtonState::Pressed ? QPointF(1, 1) : QPointF()));
    drawIcon(p, icon, box, QColor(255, 255, 255));
    return img;
}

// The treatments of the eight button schemes.
struct Scheme
{
    Tint tint;
    QColor stroke;
    bool outline;
};

Scheme scheme(int n)
{
    switch (n) {
    case 1:
        return {tints::jade(), Qt::white, false};
    case 2:
        return {tints::amber(), Qt::white, false};
    case 3:
        return {tints::plum(), Qt::white, false};
    case 4:
        return {tints::ink(), QColor(240, 240, 240), false};
    case 5:
        return {Tint{QColor(176, 206, 232), QColor(30, 50, 80)}, QColor(40, 62, 96), false};
    case 6:
        return {Tint{QColor(34, 40, 62), QColor(236, 220, 150)}, QColor(236, 220, 150), false};
    case 7:
        return {Tint{QColor(250, 250, 252), QColor(50, 70, 110)}, QColor(50, 70, 110), true};
    default:
        return {tints::classicBlue(), Qt::white, false};
    }
}

struct ToolIcon
{
    Icon icon;
    const char* caption; // wide icons carry a caption beside the icon
};

const QHash<QString, ToolIcon>& toolIcons()
{
    static const QHash<QString, ToolIcon> table{
        {QStringLiteral("Image1"), {Icon::Letter, nullptr}},
        {QStringLiteral("Image2"), {Icon::Home, nullptr}},
        {QStringLiteral("Image3"), {Icon::Cloud, nullptr}},
        {QStringLiteral("Image4"), {Icon::Calendar, nullptr}},
        {QStringLiteral("Image5"), {Icon::Book, nullptr}},
        {QStringLiteral("Image6"), {Icon::Globe, nullptr}},
        {QStringLiteral("Image7"), {Icon::Folders, "日记类别"}},
        {QStringLiteral("Image8"), {Icon::Note, "音乐点播"}},
        {QStringLiteral("Image36"), {Icon::Notepad, "备用文本"}},
        {QStringLiteral("Image25"), {Icon::Hide, nullptr}},
        {QStringLiteral("Image26"), {Icon::Lock, nullptr}},
        {QStringLiteral("Image27"), {Icon::NewPage, nullptr}},
        {QStringLiteral("Image28"), {Icon::Palette, nullptr}},
    };
    return table;
}

QImage toolIcon(const ToolIcon& t, int schemeNumber, ButtonState state)
{
    const Scheme s = scheme(schemeNumber);
    const QPointF shift = state == ButtonState::Pressed ? QPointF(1, 1) : QPointF();
    if (!t.caption) {
        const int d = sizeTw(555, 555).width();
        QImage img = disc(d, QString(), s.tint, state);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (s.outline) {
            img.fill(Qt::transparent);
            p.setPen(QPen(s.stroke, 1.5));
            p.setBrush(state == ButtonState::Pressed ? QColor(0, 0, 0, 30) : QColor(255, 255, 255, 200));
            p.drawEllipse(QRectF(1, 1, d - 2, d - 2));
        }
        drawIcon(p, t.icon, QRectF(d * 0.2, d * 0.2, d * 0.6, d * 0.6).translated(shift), s.stroke);
        return img;
    }
    const QSize size = sizeTw(1155, 450);
    QImage img = button(size, QString(), s.tint, state);
    QPainter p(&img);
    if (s.outline) {
        img.fill(Qt::transparent);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(s.stroke, 1.5));
        p.setBrush(state == ButtonState::Pressed ? QColor(0, 0, 0, 30) : QColor(255, 255, 255, 200));
        p.drawRoundedRect(QRectF(img.rect()).adjusted(1, 1, -1, -1), 5, 5);
    }
    const double h = size.height();
    drawIcon(p, t.icon, QRectF(5, h * 0.18, h * 0.64, h * 0.64).translated(shift), s.stroke);
    drawCaption(p, QRectF(h * 0.64 + 6, 0, size.width() - h * 0.64 - 9, h).translated(shift),
                QString::fromUtf8(t.caption), s.tint.text, 9.0);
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
    if (const auto it = small.constFind(name.item); it != small.constEnd()) {
        const bool editorSwitch = it.value() == Icon::Feather || it.value() == Icon::Glass;
        const QSize size = editorSwitch ? sizeTw(240, 240) : sizeTw(360, 240);
        return smallIconButton(size, it.value(), editorSwitch ? tints::dusk() : tints::classicBlue(), state);
    }
    return {};
}

// button2FRM: the thirteen tool icons in the eight button schemes, "button2FRM/Image1Scheme0".
QImage paintButton2FRM(const PictureName& name)
{
    const qsizetype at = name.item.indexOf(QLatin1String("Scheme"));
    if (at < 0)
        return {};
    const auto it = toolIcons().constFind(name.item.left(at));
    if (it == toolIcons().constEnd())
        return {};
    // A scheme outside 0..7 (a names file edited by hand) gives the original scheme, so no icon is left
    // without its picture.
    bool ok = false;
    int n = name.item.mid(at + 6).toInt(&ok);
    if (!ok || n < 0 || n > 7)
        n = 0;
    return toolIcon(it.value(), n, stateOf(name));
}

} // namespace quillora::art
