// The two stand-alone editors: the font-bar editor's small top-bar buttons and its corner grip (teAfrm1),
// and the transparent editor's face and buttons (FormNEW1).
#include "art/Painters.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace quillora::art {

namespace {

ButtonState stateOf(const PictureName& name)
{
    return name.state == QLatin1String("down") ? ButtonState::Pressed : ButtonState::Normal;
}

// The glyphs of the small buttons, drawn on a 16-unit grid.
enum class Glyph {
    Narrower,
    Wider,
    Shorter,
    Taller,
    Return,
    Maximise,
    Restore,
    Front,
    Back,
    Font,
    Picture,
    Opaque,
    Clear,
};

void arrowHead(QPainterPath& path, QPointF tip, QPointF direction)
{
    const QPointF side(-direction.y(), direction.x());
    path.moveTo(tip - direction * 2.6 + side * 2.4);
    path.lineTo(tip);
    path.lineTo(tip - direction * 2.6 - side * 2.4);
}

void drawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& ink, double weight = 1.0)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / 16.0, box.height() / 16.0);
    const double stroke = std::max(1.25, 16.0 / box.width() * 1.1) * weight;
    p.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (glyph) {
    case Glyph::Narrower: // two heads pointing in, at a bar
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF{QPointF(1.5, 3.5), QPointF(6.5, 8), QPointF(1.5, 12.5)});
        p.drawPolygon(QPolygonF{QPointF(14.5, 3.5), QPointF(9.5, 8), QPointF(14.5, 12.5)});
        p.drawRect(QRectF(7.3, 2, 1.4, 12));
        break;
    case Glyph::Wider: // two heads pointing out
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF{QPointF(6.5, 3.5), QPointF(1.5, 8), QPointF(6.5, 12.5)});
        p.drawPolygon(QPolygonF{QPointF(9.5, 3.5), QPointF(14.5, 8), QPointF(9.5, 12.5)});
        break;
    case Glyph::Shorter:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF{QPointF(3.5, 1.5), QPointF(8, 6.5), QPointF(12.5, 1.5)});
        p.drawPolygon(QPolygonF{QPointF(3.5, 14.5), QPointF(8, 9.5), QPointF(12.5, 14.5)});
        p.drawRect(QRectF(2, 7.3, 12, 1.4));
        break;
    case Glyph::Taller:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF{QPointF(3.5, 6.5), QPointF(8, 1.5), QPointF(12.5, 6.5)});
        p.drawPolygon(QPolygonF{QPointF(3.5, 9.5), QPointF(8, 14.5), QPointF(12.5, 9.5)});
        break;
    case Glyph::Return: // a hook back to the left
        path.moveTo(13, 12.5);
        path.lineTo(13, 8.5);
        path.quadTo(13, 5.5, 10, 5.5);
        path.lineTo(3, 5.5);
        arrowHead(path, {3, 5.5}, {-1, 0});
        break;
    case Glyph::Maximise:
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.drawLine(QPointF(2.5, 4.5), QPointF(13.5, 4.5));
        break;
    case Glyph::Restore:
        p.drawRect(QRectF(5.5, 2.5, 8, 8));
        p.fillRect(QRectF(2, 5, 9, 9), Qt::transparent);
        p.drawRect(QRectF(2.5, 5.5, 8, 8));
        break;
    case Glyph::Front: // an arrow up against the top bar
        path.moveTo(3, 2.5);
        path.lineTo(13, 2.5);
        path.moveTo(8, 14);
        path.lineTo(8, 5.5);
        arrowHead(path, {8, 5.5}, {0, -1});
        break;
    case Glyph::Back: // an arrow down onto the bottom bar
        path.moveTo(3, 13.5);
        path.lineTo(13, 13.5);
        path.moveTo(8, 2);
        path.lineTo(8, 10.5);
        arrowHead(path, {8, 10.5}, {0, 1});
        break;
    case Glyph::Font: { // a bold A
        QFont f = uiFont(9, true);
        f.setPixelSize(14);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case Glyph::Picture: // a framed hill under a sun
        p.drawRoundedRect(QRectF(1.8, 2.8, 12.4, 10.4), 1.2, 1.2);
        path.moveTo(2.5, 12);
        path.lineTo(6.5, 7.5);
        path.lineTo(9, 10);
        path.lineTo(10.5, 8.5);
        path.lineTo(13.5, 12);
        p.setBrush(ink);
        p.drawEllipse(QPointF(10.8, 5.8), 1.3, 1.3);
        p.setBrush(Qt::NoBrush);
        break;
    case Glyph::Opaque: // a full disc: less see-through
        p.setBrush(ink);
        p.drawEllipse(QPointF(8, 8), 5, 5);
        break;
    case Glyph::Clear: // a dashed ring: more see-through
        p.setPen(QPen(ink, stroke, Qt::CustomDashLine, Qt::RoundCap));
        {
            QPen dashed = p.pen();
            dashed.setDashPattern({1.6, 1.9});
            p.setPen(dashed);
        }
        p.drawEllipse(QPointF(8, 8), 5, 5);
        break;
    }
    p.drawPath(path);
    p.restore();
}

// A small square button with a glyph, a pixel of air around it so that neighbours stand apart.
QImage glyphButton(QSize size, Glyph glyph, const Tint& tint, ButtonState state)
{
    QImage img = canvas(size);
    QPainter p(&img);
    const QRect face = logicalRect(img).adjusted(1, 1, -1, -1);
    p.drawImage(face.topLeft(), button(face.size(), QString(), tint, state));
    const double pad = face.height() * 0.2;
    QRectF box(0, 0, face.height() - 2 * pad, face.height() - 2 * pad);
    box.moveCenter(QRectF(face).center() + (state == ButtonState::Pressed ? QPointF(1, 1) : QPointF()));
    drawGlyph(p, glyph, box, Qt::white);
    return img;
}

QImage glyphDisc(int diameter, Glyph glyph, const Tint& tint, ButtonState state)
{
    QImage img = disc(diameter, QString(), tint, state);
    QPainter p(&img);
    QRectF box(0, 0, diameter * 0.6, diameter * 0.6);
    box.moveCenter(QRectF(logicalRect(img)).center() +
                   (state == ButtonState::Pressed ? QPointF(1, 1) : QPointF()));
    drawGlyph(p, glyph, box, Qt::white, 1.5);
    return img;
}

// The corner grip: three ridges across the corner, each a dark line with a light one beside it.
QImage grip(int side)
{
    QImage img = canvas(QSize(side, side));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        const double d = side * (0.28 + 0.24 * i);
        p.setPen(QPen(QColor(255, 255, 255, 220), 1.2));
        p.drawLine(QPointF(side - d + 1, side - 1.5), QPointF(side - 1.5, side - d + 1));
        p.setPen(QPen(QColor(110, 116, 128), 1.2));
        p.drawLine(QPointF(side - d, side - 1.5), QPointF(side - 1.5, side - d));
    }
    return img;
}

// The transparent editor's own colour: a clear, cool teal.
Tint glassTint()
{
    return Tint{QColor(30, 88, 104)};
}

// A feather drawn with its quill down and to the left, inside box.
void drawFeather(QPainter& p, const QRectF& box, const QColor& ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center());
    p.rotate(28);
    const double h = box.height() / 2;
    const double w = h * 0.30;
    QPainterPath vane;
    vane.moveTo(0, -h);
    vane.cubicTo(w * 1.3, -h * 0.55, w * 1.1, h * 0.25, 0, h * 0.62);
    vane.cubicTo(-w * 1.1, h * 0.25, -w * 1.2, -h * 0.55, 0, -h);
    QLinearGradient fill(0, -h, 0, h);
    QColor top = ink;
    top.setAlpha(120);
    QColor bottom = ink;
    bottom.setAlpha(40);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(ink, 1));
    p.setBrush(fill);
    p.drawPath(vane);
    // the barbs: light strokes from the shaft to the edge
    p.setPen(QPen(QColor(ink.red(), ink.green(), ink.blue(), 110), 0.8));
    for (int i = 1; i < 9; ++i) {
        const double y = -h + i * (h * 1.5) / 9.0;
        const double reach = w * 0.95 * std::sin(3.1416 * (i / 9.5));
        p.drawLine(QPointF(0, y + 4), QPointF(reach, y - 2));
        p.drawLine(QPointF(0, y + 4), QPointF(-reach, y - 2));
    }
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -h * 0.9), QPointF(0, h));
    p.restore();
}

// FormNEW1's face: a cool glass pane with its title, the framed name line and its caption, the wells of
// the command list and the body, a hint line and a feather with a line of verse down the right side.
QImage transparentEditorFace()
{
    const Tint tint = glassTint();
    QImage img = panel(sizeTw(15000, 9285), QStringLiteral("透明界面"), tint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a soft light across the upper left, as on a pane of glass
    QRadialGradient sheen(rectTwF(2000, 0, 1, 1).topLeft(), logicalSize(img).width() * 0.55);
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(logicalRect(img).adjusted(1, 22, -1, -1), sheen);
    drawWordmark(p, QRectF(0, 0, logicalSize(img).width() - 14, 22), uiFont(10.5, true),
                 Qt::AlignRight | Qt::AlignVCenter, QColor(255, 255, 255, 230), QColor(0, 0, 0, 80));

    // the name line: its caption and the light frame the green name sits in
    drawCaption(p, rectTwF(1080, 505, 1170, 285), QStringLiteral("日记名称："), Qt::white, 9.0, true,
                Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(tint.base.darker(160), 1));
    p.setBrush(QColor(250, 252, 248));
    p.drawRoundedRect(rectTwF(2340, 480, 2775, 330), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(rectTwF(1080, 960, 11715, 0).topLeft(), rectTwF(1080, 960, 11715, 0).topRight());

    // the wells of the list and the body
    drawWell(p, rectTwF(1050, 1650, 2430, 6570), tint, 40);
    drawWell(p, rectTwF(3570, 1650, 9255, 6420), tint, 40);
    drawCaption(p, rectTwF(1080, 8250, 11715, 300),
                QStringLiteral("单击左侧的命令即可执行；搜索从上次找到的位置接着往下找。"),
                QColor(255, 255, 255, 225), 9.0, false, Qt::AlignLeft | Qt::AlignVCenter);

    // down the right side: a feather over a line of our own verse
    const QRectF side = rectTwF(13080, 600, 1620, 8300);
    drawFeather(p, QRectF(side.left(), side.top(), side.width(), side.width() * 1.45), QColor(240, 250, 252));
    QFont verse = uiFont(12);
    p.setFont(verse);
    const QString line = QStringLiteral("透过清光写今天");
    const double step = QFontMetricsF(verse).height() * 1.12;
    double y = side.top() + side.width() * 1.55;
    for (const QChar c : line) {
        const QRectF cell(side.left(), y, side.width(), step);
        drawCaption(p, cell, QString(c), QColor(255, 255, 255, 235), 12.0);
        y += step;
    }
    return img;
}

} // namespace

// teAfrm1: the eleven top-bar buttons and the corner grip.
QImage paintTeAfrm1(const PictureName& name)
{
    static const QHash<QString, Glyph> glyphs{
        {QStringLiteral("Picture8"), Glyph::Narrower}, {QStringLiteral("Picture7"), Glyph::Wider},
        {QStringLiteral("Picture9"), Glyph::Shorter},  {QStringLiteral("Picture10"), Glyph::Taller},
        {QStringLiteral("Picture1"), Glyph::Return},   {QStringLiteral("Picture12"), Glyph::Maximise},
        {QStringLiteral("Picture13"), Glyph::Restore}, {QStringLiteral("Picture2"), Glyph::Front},
        {QStringLiteral("Picture3"), Glyph::Back},     {QStringLiteral("Picture4"), Glyph::Font},
        {QStringLiteral("Picture5"), Glyph::Picture},
    };
    if (name.item == QLatin1String("RmcSkinnerIMG"))
        return grip(sizeTw(270, 270).width());
    const auto it = glyphs.constFind(name.item);
    if (it == glyphs.constEnd())
        return {};
    // The return button stands out from the others.
    const Tint tint = it.value() == Glyph::Return ? tints::jade() : tints::classicBlue();
    return glyphButton(sizeTw(240, 240), it.value(), tint, stateOf(name));
}

// FormNEW1: the face, the three round buttons and the two buttons with a caption.
QImage paintFormNEW1(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    if (name.item == QLatin1String("Face"))
        return transparentEditorFace();
    const int round = sizeTw(450, 450).width();
    if (name.item == QLatin1String("Picture1"))
        return glyphDisc(round, Glyph::Return, tints::jade(), state);
    if (name.item == QLatin1String("Picture2"))
        return glyphDisc(round, Glyph::Opaque, tints::classicBlue(), state);
    if (name.item == QLatin1String("Picture3"))
        return glyphDisc(round, Glyph::Clear, tints::classicBlue(), state);
    if (name.item == QLatin1String("Picture4"))
        return button(sizeTw(900, 450), QStringLiteral("搜索"), tints::amber(), state);
    if (name.item == QLatin1String("Picture5"))
        return button(sizeTw(900, 450), QStringLiteral("插入"), tints::amber(), state);
    return {};
}

} // namespace quillora::art
