// button2FRM: the main window's thirteen tool icons in the eight button schemes. Every scheme draws the
// same flat icons (2 px strokes) and gives them its own material: glossy blue, polished jade, amber glass,
// matte plum, ink on paper, pastel, night and outline. Ten icons are discs, three are bars with a caption.
#include "art/Icons.h"
#include "art/Painters.h"
#include "art/SceneKit.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace quillora::art {

namespace {

constexpr double Pi = 3.14159265358979323846;

enum class Look { Gloss, Jade, Amber, Matte, Ink, Pastel, Night, Outline };

struct ToolIcon
{
    Icon icon;
    const char* caption; // the bars carry a caption beside the icon
    int order;           // the icon's place in the set, for the pastel hues
    bool column = false; // one of the eight wide buttons of the main window's column: a caption alone
};

const QHash<QString, ToolIcon>& toolIcons()
{
    static const QHash<QString, ToolIcon> table{
        {QStringLiteral("Image1"), {Icon::Letter, nullptr, 0}},
        {QStringLiteral("Image2"), {Icon::Home, nullptr, 1}},
        {QStringLiteral("Image3"), {Icon::Cloud, nullptr, 2}},
        {QStringLiteral("Image4"), {Icon::Calendar, nullptr, 3}},
        {QStringLiteral("Image5"), {Icon::Book, nullptr, 4}},
        {QStringLiteral("Image6"), {Icon::Globe, nullptr, 5}},
        {QStringLiteral("Image7"), {Icon::Folders, "日记类别", 6}},
        {QStringLiteral("Image8"), {Icon::Note, "音乐点播", 7}},
        {QStringLiteral("Image36"), {Icon::Notepad, "备用文本", 8}},
        {QStringLiteral("Image28"), {Icon::Palette, nullptr, 9}},
        {QStringLiteral("Image26"), {Icon::Lock, nullptr, 10}},
        {QStringLiteral("Image27"), {Icon::NewPage, nullptr, 11}},
        {QStringLiteral("Image25"), {Icon::Hide, nullptr, 12}},
        // The column of the main window wears the scheme too, so the window keeps one look.
        {QStringLiteral("Picture2"), {Icon::Letter, "输入日记", 13, true}},
        {QStringLiteral("Picture10"), {Icon::Letter, "网上日记", 14, true}},
        {QStringLiteral("Picture3"), {Icon::Letter, "保存日记", 15, true}},
        {QStringLiteral("Picture4"), {Icon::Letter, "日记列表", 16, true}},
        {QStringLiteral("Picture5"), {Icon::Letter, "插入图形", 17, true}},
        {QStringLiteral("Picture6"), {Icon::Letter, "密码设置", 18, true}},
        {QStringLiteral("Picture7"), {Icon::Letter, "使用说明", 19, true}},
        {QStringLiteral("Picture8"), {Icon::Letter, "退出日记", 20, true}},
    };
    return table;
}

// One picture being drawn: its face, its state and where its icon and caption go.
struct Piece
{
    QImage image;
    bool round;
    bool pressed;
    int order;
    QRectF iconBox;
    QRectF captionBox;
    QString caption;

    QRectF rect(double inset = 0.5) const
    {
        return QRectF(logicalRect(image)).adjusted(inset, inset, -inset, -inset);
    }
    QPainterPath shape(double inset = 0.5) const
    {
        QPainterPath path;
        if (round)
            path.addEllipse(rect(inset));
        else
            path.addRoundedRect(rect(inset), 5, 5);
        return path;
    }
    QPointF shift() const { return pressed ? QPointF(1, 1) : QPointF(); }
};

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The icon and, on the bars, the caption: in ink, with an optional second pass behind them (a shadow,
// an engraving's light edge or a glow).
void drawMark(QPainter& p, const Piece& piece, Icon icon, const QColor& ink, const QColor& under = QColor(),
              QPointF underOffset = QPointF(0, 1), double underWidth = 1.0)
{
    const QRectF box = piece.iconBox.translated(piece.shift());
    if (!box.isEmpty()) {
        if (under.isValid())
            drawIcon(p, icon, box.translated(underOffset), under, underWidth);
        drawIcon(p, icon, box, ink);
    }
    if (piece.caption.isEmpty())
        return;
    const QRectF text = piece.captionBox.translated(piece.shift());
    p.save();
    p.setFont(uiFont(9));
    if (under.isValid() && underWidth == 1.0) {
        p.setPen(under);
        p.drawText(text.translated(underOffset), Qt::AlignCenter, piece.caption);
    }
    p.setPen(ink);
    p.drawText(text, Qt::AlignCenter, piece.caption);
    p.restore();
}

// The faint inner shadow of a pressed face, along its top and left.
void innerShadow(QPainter& p, const Piece& piece, int alpha = 70)
{
    if (!piece.pressed)
        return;
    p.save();
    p.setClipPath(piece.shape());
    p.setPen(QPen(QColor(0, 0, 0, alpha), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(piece.shape(0.5).translated(1, 1));
    p.restore();
}

// A soft white lens over the upper part of a face.
void glossLens(QPainter& p, const Piece& piece, int alpha)
{
    const QRectF r = piece.rect();
    const QRectF lens = piece.round ? QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.07,
                                             r.width() * 0.6, r.height() * 0.4)
                                    : QRectF(r.left() + 2, r.top() + 1.5, r.width() - 4, r.height() * 0.3);
    QLinearGradient g(lens.topLeft(), lens.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath path;
    if (piece.round)
        path.addEllipse(lens);
    else
        path.addRoundedRect(lens, 4, 4);
    p.fillPath(path, g);
}

// 0: classic glossy blue, white icons with a soft shadow. The bars are a shade deeper and their lens
// stays above the caption, so the white caption keeps its contrast.
void gloss(QPainter& p, const Piece& piece, Icon icon)
{
    const QRectF r = piece.rect();
    QColor base = piece.round ? QColor(46, 92, 170) : QColor(38, 78, 150);
    if (piece.pressed)
        base = base.darker(122);
    if (piece.round) {
        QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.25),
                          std::max(r.width(), r.height()) * 0.8);
        g.setColorAt(0, base.lighter(150));
        g.setColorAt(0.55, base);
        g.setColorAt(1, base.darker(150));
        p.setBrush(g);
    } else {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, base.lighter(125));
        g.setColorAt(0.5, base);
        g.setColorAt(1, base.darker(130));
        p.setBrush(g);
    }
    p.setPen(QPen(base.darker(170), 1));
    p.drawPath(piece.shape());
    if (!piece.pressed)
        glossLens(p, piece, piece.round ? 150 : 80);
    innerShadow(p, piece);
    drawMark(p, piece, icon, QColor(255, 255, 255), QColor(0, 20, 60, 110));
}

// 1: polished jade: a green stone with pale veins and a soft shine; the icons are engraved in it. The
// bars are cut from the deeper green of the stone so their pale caption reads.
void jade(QPainter& p, const Piece& piece, Icon icon)
{
    const QRectF r = piece.rect();
    const int shade = piece.pressed ? 118 : 100;
    if (piece.round) {
        QRadialGradient g(r.center() - QPointF(r.width() * 0.12, r.height() * 0.2),
                          std::max(r.width(), r.height()) * 0.75);
        g.setColorAt(0, QColor(156, 212, 176).darker(shade));
        g.setColorAt(0.55, QColor(72, 150, 108).darker(shade));
        g.setColorAt(1, QColor(30, 92, 64).darker(shade));
        p.setBrush(g);
    } else {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(42, 106, 76).darker(shade));
        g.setColorAt(1, QColor(24, 76, 54).darker(shade));
        p.setBrush(g);
    }
    p.setPen(Qt::NoPen);
    p.drawPath(piece.shape());
    // the veins: pale clouds that run through the stone
    QImage veins(logicalSize(piece.image), QImage::Format_ARGB32_Premultiplied);
    veins.fill(Qt::transparent);
    for (int y = 0; y < veins.height(); ++y) {
        for (int x = 0; x < veins.width(); ++x) {
            const double n = scene::fbm2(x / 12.0, y / 9.0, 181 + piece.order, 3);
            const double vein = std::pow(1 - std::abs(std::sin((x * 0.3 + y * 0.8) / 6.0 + n * 6)), 8);
            const int alpha = int(std::clamp(vein * 70 + (n - 0.5) * 90, 0.0, piece.round ? 90.0 : 28.0));
            veins.setPixelColor(x, y, QColor(226, 248, 232, alpha));
        }
    }
    p.save();
    p.setClipPath(piece.shape());
    p.drawImage(0, 0, veins);
    p.restore();
    const QPointF shineAt = piece.round ? r.topLeft() + QPointF(r.width() * 0.3, r.height() * 0.26)
                                        : r.topLeft() + QPointF(r.height() * 0.5, r.height() * 0.3);
    QRadialGradient shine(shineAt, r.height() * 0.3);
    shine.setColorAt(0, QColor(255, 255, 255, piece.pressed || !piece.round ? 60 : 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(piece.shape(), shine);
    p.setPen(QPen(QColor(24, 76, 52), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(piece.shape());
    innerShadow(p, piece, 80);
    // engraved: a dark cut with its lit lower edge
    drawMark(p, piece, icon, QColor(236, 250, 240), QColor(10, 54, 34, 170), QPointF(0, 1));
}

// 2: amber: warm resin lit from behind, a few trapped bubbles, dark brown icons.
void amber(QPainter& p, const Piece& piece, Icon icon)
{
    const QRectF r = piece.rect();
    const int shade = piece.pressed ? 116 : 100;
    if (piece.round) {
        QRadialGradient g(QPointF(r.center().x(), r.bottom() - r.height() * 0.12), r.height() * 0.95);
        g.setColorAt(0, QColor(255, 222, 130).darker(shade));
        g.setColorAt(0.5, QColor(236, 156, 44).darker(shade));
        g.setColorAt(1, QColor(160, 80, 12).darker(shade));
        p.setBrush(g);
    } else {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(250, 200, 100).darker(shade));
        g.setColorAt(0.5, QColor(238, 164, 56).darker(shade));
        g.setColorAt(1, QColor(250, 196, 96).darker(shade));
        p.setBrush(g);
    }
    p.setPen(QPen(QColor(120, 60, 8), 1));
    p.drawPath(piece.shape());
    for (int i = 0; i < 3; ++i) {
        const QPointF at(r.left() + r.width() * (0.2 + 0.6 * scene::hash2(i, piece.order, 191)),
                         r.top() + r.height() * (0.55 + 0.3 * scene::hash2(i, piece.order, 192)));
        if (!piece.shape(4).contains(at) || piece.iconBox.adjusted(-2, -2, 2, 2).contains(at))
            continue;
        p.setPen(QPen(QColor(255, 246, 210, 150), 0.6));
        p.setBrush(QColor(255, 240, 200, 60));
        p.drawEllipse(at, 0.9 + scene::hash2(i, piece.order, 193), 0.9 + scene::hash2(i, piece.order, 193));
    }
    if (!piece.pressed)
        glossLens(p, piece, 130);
    innerShadow(p, piece);
    drawMark(p, piece, icon, QColor(78, 36, 4), QColor(255, 236, 180, 150));
}

// 3: matte plum: a flat fruit-coloured face with a fine inset ring, cream icons.
void matte(QPainter& p, const Piece& piece, Icon icon)
{
    const QRectF r = piece.rect();
    const int shade = piece.pressed ? 118 : 100;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(134, 64, 126).darker(shade));
    g.setColorAt(1, QColor(110, 48, 102).darker(shade));
    p.setPen(QPen(QColor(80, 30, 74), 1));
    p.setBrush(g);
    p.drawPath(piece.shape());
    p.setPen(QPen(QColor(255, 230, 246, piece.pressed ? 40 : 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(piece.shape(3));
    innerShadow(p, piece);
    drawMark(p, piece, icon, QColor(255, 238, 250));
}

// The paper of the ink scheme: warm white with fibres.
void paper(QPainter& p, const Piece& piece)
{
    const QColor ground = piece.pressed ? QColor(224, 218, 204) : QColor(248, 244, 234);
    QImage sheet(logicalSize(piece.image), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const double f =
                scene::fbm2(x / 14.0, y / 2.0, 201, 2) - 0.5 + (scene::hash2(x, y, 202) - 0.5) * 0.4;
            sheet.setPixelColor(x, y, ground.darker(100 + int(f * 10)));
        }
    }
    p.save();
    p.setClipPath(piece.shape());
    p.drawImage(0, 0, sheet);
    p.restore();
}

// 4: ink: black brush strokes on paper: a brushed ring round the discs, a brushed frame round the bars.
void ink(QPainter& p, const Piece& piece, Icon icon)
{
    const QColor black(26, 26, 28);
    paper(p, piece);
    const QRectF r = piece.rect();
    if (piece.round) {
        // the ring swells where the brush lands and thins to a dry tail, leaving a small gap
        const QPointF c = r.center();
        const double outer = r.width() / 2;
        const double start = -Pi * 0.62 + scene::hash2(piece.order, 0, 203) * 0.5;
        const double sweep = Pi * 1.86;
        QPainterPath ring;
        const int steps = 90;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            const double a = start + sweep * t;
            ring.lineTo(c + QPointF(std::cos(a), std::sin(a)) * outer);
            if (i == 0)
                ring.moveTo(c + QPointF(std::cos(a), std::sin(a)) * outer);
        }
        for (int i = steps; i >= 0; --i) {
            const double t = double(i) / steps;
            const double a = start + sweep * t;
            const double width = 1.0 + 2.6 * std::sin(Pi * std::pow(t, 0.6)) * (1.1 - t * 0.5);
            ring.lineTo(c + QPointF(std::cos(a), std::sin(a)) * (outer - width));
        }
        ring.closeSubpath();
        p.fillPath(ring, black);
        // dry streaks where the brush ran out
        p.setPen(QPen(QColor(248, 244, 234, 150), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - outer + 1.2, c.y() - outer + 1.2, 2 * outer - 2.4, 2 * outer - 2.4),
                  int((-(start + sweep * 0.55)) * 180 / Pi * 16), int(-sweep * 0.4 * 180 / Pi * 16));
    } else {
        QPainterPath frame;
        frame.addRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
        p.strokePath(frame, QPen(black, 1.6));
        // the heavier stroke along the bottom, where the brush pressed
        p.setPen(QPen(black, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + 4, r.bottom() - 1.5), QPointF(r.right() - 10, r.bottom() - 1.5));
    }
    innerShadow(p, piece, 50);
    drawMark(p, piece, icon, black);
}

// 5: pastel: each icon in its own soft hue, with the icon in a deep shade of it.
void pastel(QPainter& p, const Piece& piece, Icon icon)
{
    const int hue = (piece.order * 360 / 13 + 12) % 360;
    const QColor face = QColor::fromHslF(hue / 360.0, 0.62, piece.pressed ? 0.78 : 0.86);
    const QColor rim = QColor::fromHslF(hue / 360.0, 0.45, 0.66);
    const QColor deep = QColor::fromHslF(hue / 360.0, 0.5, 0.27);
    // a soft shadow under a face a little smaller than the picture
    const QPainterPath body = piece.shape(1.5);
    p.fillPath(body.translated(0, 1.2), withAlpha(rim.darker(120), 70));
    const QRectF r = piece.rect(1.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, face.lighter(106));
    g.setColorAt(1, face.darker(104));
    p.setPen(QPen(rim, 1));
    p.setBrush(g);
    p.drawPath(body);
    innerShadow(p, piece, 40);
    drawMark(p, piece, icon, deep);
}

// 6: night: a dark sky face with a few stars, a thin moonlit rim and glowing icons.
void night(QPainter& p, const Piece& piece, Icon icon)
{
    const QRectF r = piece.rect();
    const int shade = piece.pressed ? 125 : 100;
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.3),
                      std::max(r.width(), r.height()) * 0.9);
    g.setColorAt(0, QColor(50, 62, 106).darker(shade));
    g.setColorAt(1, QColor(14, 18, 38).darker(shade));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(piece.shape());
    for (int i = 0; i < 5; ++i) {
        const QPointF at(r.left() + r.width() * scene::hash2(i, piece.order, 211),
                         r.top() + r.height() * scene::hash2(i, piece.order, 212));
        if (!piece.shape(3).contains(at) || piece.iconBox.adjusted(-1, -1, 1, 1).contains(at) ||
            piece.captionBox.contains(at))
            continue;
        p.setBrush(QColor(255, 250, 220, 120 + int(scene::hash2(i, piece.order, 213) * 120)));
        p.drawEllipse(at, 0.55, 0.55);
    }
    p.setPen(QPen(QColor(140, 170, 240, piece.pressed ? 110 : 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(piece.shape());
    innerShadow(p, piece, 90);
    drawMark(p, piece, icon, QColor(255, 236, 170), QColor(255, 214, 110, piece.pressed ? 40 : 60), QPointF(),
             2.6);
}

// 7: outline: line drawings on a clear pane, the frame and the icon in one slate line.
void outline(QPainter& p, const Piece& piece, Icon icon)
{
    const QColor slate(52, 66, 96);
    p.setPen(QPen(slate, piece.pressed ? 2.0 : 1.5));
    p.setBrush(piece.pressed ? QColor(214, 222, 236, 210) : QColor(255, 255, 255, 180));
    p.drawPath(piece.shape(1));
    innerShadow(p, piece, 50);
    drawMark(p, piece, icon, slate);
}

QImage toolIcon(const ToolIcon& t, Look look, bool pressed)
{
    Piece piece;
    piece.round = !t.caption;
    piece.pressed = pressed;
    piece.order = t.order;
    if (t.column) {
        const QSize size = sizeTw(1965, 480);
        piece.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        piece.captionBox = QRectF(4, 0, size.width() - 8, size.height());
        piece.caption = QString::fromUtf8(t.caption);
    } else if (piece.round) {
        const int d = sizeTw(555, 555).width();
        piece.image = canvas(QSize(d, d));
        piece.iconBox = QRectF(d * 0.2, d * 0.2, d * 0.6, d * 0.6);
    } else {
        const QSize size = sizeTw(1155, 450);
        piece.image = canvas(size);
        const double h = size.height();
        piece.iconBox = QRectF(6, h * 0.18, h * 0.64, h * 0.64);
        piece.captionBox = QRectF(h * 0.64 + 7, 0, size.width() - h * 0.64 - 10, h);
        piece.caption = QString::fromUtf8(t.caption);
    }
    piece.image.fill(Qt::transparent);
    QPainter p(&piece.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (look) {
    case Look::Gloss:
        gloss(p, piece, t.icon);
        break;
    case Look::Jade:
        jade(p, piece, t.icon);
        break;
    case Look::Amber:
        amber(p, piece, t.icon);
        break;
    case Look::Matte:
        matte(p, piece, t.icon);
        break;
    case Look::Ink:
        ink(p, piece, t.icon);
        break;
    case Look::Pastel:
        pastel(p, piece, t.icon);
        break;
    case Look::Night:
        night(p, piece, t.icon);
        break;
    case Look::Outline:
        outline(p, piece, t.icon);
        break;
    }
    p.end();
    return piece.image;
}

} // namespace

// button2FRM: the thirteen tool icons and the eight column buttons in the eight button schemes,
// "button2FRM/Image1Scheme0" and its pressed picture "button2FRM/Image1Scheme0@down".
QImage paintButton2FRM(const PictureName& name)
{
    const qsizetype at = name.item.indexOf(QLatin1String("Scheme"));
    if (at < 0 || (!name.state.isEmpty() && name.state != QLatin1String("down")))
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
    return toolIcon(it.value(), Look(n), name.state == QLatin1String("down"));
}

} // namespace quillora::art
