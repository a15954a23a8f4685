#include "art/Characters.h"
#include "art/Icons.h"
#include "art/Painters.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

// The pictures of the characters and the hide modes: the frame store vryifua, the character chooser
// Picture73 and the transfer settings panel CQpic.
namespace quillora::art {

namespace {

ButtonState stateOf(const PictureName& name)
{
    return name.state == QLatin1String("down") ? ButtonState::Pressed : ButtonState::Normal;
}

// A number after the prefix, or -1: "Still3" -> 3 for prefix "Still".
int numberAfter(const QString& item, const QString& prefix)
{
    if (!item.startsWith(prefix))
        return -1;
    bool ok = false;
    const int n = item.mid(prefix.size()).toInt(&ok);
    return ok && n >= 0 && QString::number(n) == item.mid(prefix.size()) ? n : -1;
}

// The figure alone on a clear ground: the key colour taken out, for pictures that lie on buttons.
QImage figureOnly(const QImage& keyed)
{
    QImage out = keyed.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = CharacterKey.rgb();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const Tint& chooserTint()
{
    static const Tint tint{QColor(64, 120, 150)};
    return tint;
}

// A chooser button: a light rounded tile with the character standing on it.
QImage chooserTile(int character, ButtonState state)
{
    const QSize size = sizeTw(1080, 1080);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(logicalRect(img)).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool down = state == ButtonState::Pressed;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, down ? QColor(206, 222, 230) : QColor(250, 252, 252));
    g.setColorAt(1, down ? QColor(168, 192, 204) : QColor(214, 230, 236));
    p.setPen(QPen(chooserTint().border(), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    if (down) {
        p.setPen(QPen(QColor(0, 0, 0, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.2, 1.2, -0.6, -0.6), 6, 6);
    }
    const QImage figure = figureOnly(characterStill(character));
    const QPointF at((size.width() - figure.width()) / 2.0 + (down ? 1 : 0),
                     (size.height() - figure.height()) / 2.0 + (down ? 1 : 0));
    p.drawImage(at, figure);
    return img;
}

// The marks beside the two options: the chosen one a green disc with a tick, the other an empty ring.
QImage mark(bool chosen)
{
    const QSize size = sizeTw(240, 240);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(logicalRect(img)).adjusted(1, 1, -1, -1);
    if (chosen) {
        QRadialGradient g(r.center() - QPointF(2, 2), r.width() * 0.7);
        g.setColorAt(0, QColor(120, 220, 120));
        g.setColorAt(1, QColor(30, 140, 60));
        p.setPen(QPen(QColor(20, 96, 40), 1));
        p.setBrush(g);
        p.drawEllipse(r);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(r.left() + r.width() * 0.26, r.top() + r.height() * 0.52);
        tick.lineTo(r.left() + r.width() * 0.44, r.top() + r.height() * 0.70);
        tick.lineTo(r.left() + r.width() * 0.76, r.top() + r.height() * 0.32);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.6));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    }
    return img;
}

// The note beside the options that says what the chosen mode does.
QImage modeNote(Icon icon, const QString& first, const QString& second)
{
    const QSize size = sizeTw(2340, 690);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(logicalRect(img)).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(chooserTint().base.darker(140), 1));
    p.setBrush(QColor(255, 255, 255, 46));
    p.drawRoundedRect(r, 4, 4);
    drawIcon(p, icon, QRectF(5, (size.height() - 22) / 2.0, 22, 22), QColor(255, 255, 255));
    drawCaption(p, QRectF(31, 3, size.width() - 34, size.height() / 2.0 - 3), first, Qt::white, 9.0, false,
                Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, QRectF(31, size.height() / 2.0, size.width() - 34, size.height() / 2.0 - 3), second,
                Qt::white, 9.0, false, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

void leftCaption(QPainter& p, const QRectF& r, const QString& text)
{
    drawCaption(p, r, text, Qt::white, 9.0, false, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

// vryifua: the animation frames of the ten characters, their still pictures and the face of the window
// that shows them all.
QImage paintVryifua(const PictureName& name)
{
    if (const int still = numberAfter(name.item, QStringLiteral("Still")); still >= 0 && name.state.isEmpty())
        return characterStill(still);
    static const QRegularExpression frameName(QStringLiteral("^Character(\\d)Frame(\\d\\d)$"));
    if (const auto m = frameName.match(name.item); m.hasMatch() && name.state.isEmpty())
        return characterFrame(m.captured(1).toInt(), m.captured(2).toInt());
    if (name.item == QLatin1String("Close"))
        return disc(sizeTw(270, 270).width(), QStringLiteral("×"), tints::plum(), stateOf(name));
    if (name.item == QLatin1String("Face") && name.state.isEmpty()) {
        QImage img = panel(sizeTw(FrameStoreWidthTw, FrameStoreHeightTw), QStringLiteral("动态转移窗口"),
                           chooserTint());
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF grid = rectTwF(FrameStoreGridLeftTw, FrameStoreGridTopTw, 0, 0).topLeft();
        const double cell = double(FrameStoreCellTw) / TwipsPerPixel;
        for (int c = 0; c < CharacterCount; ++c)
            leftCaption(p, QRectF(12, grid.y() + c * cell, grid.x() - 16, cell), characterName(c));
        for (int f = 0; f < CharacterFrameCount; ++f) {
            drawCaption(p, QRectF(grid.x() + f * cell, grid.y() - 18, cell, 16), QString::number(f + 1),
                        Qt::white, 9.0);
        }
        // the well the frames lie in
        drawWell(
            p, QRectF(grid.x() - 3, grid.y() - 3, CharacterFrameCount * cell + 6, CharacterCount * cell + 6),
            chooserTint(), 200);
        return img;
    }
    return {};
}

// Picture73: the character chooser, its ten buttons and its button back to the normal window.
QImage paintPicture73(const PictureName& name)
{
    if (const int c = numberAfter(name.item, QStringLiteral("jspic")); c >= 0 && c < CharacterCount)
        return chooserTile(c, stateOf(name));
    if (name.item == QLatin1String("Picture74"))
        return button(sizeTw(1530, 330), QStringLiteral("回到正常窗口"), tints::jade(), stateOf(name));
    if (name.item == QLatin1String("Face") && name.state.isEmpty()) {
        QImage img = panel(sizeTw(6180, 3435), QStringLiteral("人物选择器"), chooserTint());
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        leftCaption(p, rectTwF(210, 2760, 1100, 300), QStringLiteral("所选人物："));
        leftCaption(p, rectTwF(210, 3045, 4200, 300), QStringLiteral("转移时，它将代替窗口留在桌面上"));
        // the sunken field of the name
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 46));
        p.drawRoundedRect(rectTwF(1260, 2760, 2250, 300), 3, 3);
        return img;
    }
    return {};
}

// CQpic: the transfer settings panel, its three buttons, the two marks and the notes of modes 1 and 3.
QImage paintCQpic(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    if (name.item == QLatin1String("Picture82[0]"))
        return button(sizeTw(1500, 330), QStringLiteral("回到正常窗口"), tints::jade(), state);
    if (name.item == QLatin1String("Picture82[1]"))
        return button(sizeTw(1800, 360), QStringLiteral("隐藏在任务栏下方"), tints::classicBlue(), state);
    if (name.item == QLatin1String("Picture82[2]"))
        return button(sizeTw(1800, 360), QStringLiteral("超级编辑浏览"), tints::classicBlue(), state);
    if (!name.state.isEmpty())
        return {};
    if (name.item == QLatin1String("FirstMark"))
        return mark(true);
    if (name.item == QLatin1String("SecondMark"))
        return mark(false);
    if (name.item == QLatin1String("Mode1Note"))
        return modeNote(Icon::Taskbar, QStringLiteral("窗口藏到任务栏下方"),
                        QStringLiteral("双击边缘即可恢复"));
    if (name.item == QLatin1String("Mode3Note"))
        return modeNote(Icon::Book, QStringLiteral("转入超级编辑浏览"),
                        QStringLiteral("退出时内容返回主窗口"));
    if (name.item == QLatin1String("Face"))
        return panel(sizeTw(4980, 1575), QStringLiteral("转移方式设置"), chooserTint());
    return {};
}

} // namespace quillora::art
