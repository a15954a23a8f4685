/*
 * Paints every picture of the antique-style editor window on request, chosen by the item and state
 * of a PictureName. paintNimy1frm dispatches to builders for the window face, the graphics panel
 * face, 24 toolbar buttons, five divider lines, three round lacquer buttons and two labelled
 * buttons, and returns a null image for any other name. Toolbar buttons are built in two passes:
 * tile() paints the paper square, then toolIcon() draws the ink icon over it. Sizes given in twips
 * go through sizeTw and rectTwF. The file-level colours form the shared palette of all builders.
 */
#include "art/Painters.h"
#include "art/SceneKit.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

// nimy1frm: the antique-style anonymous editor. Old paper, brown ink, a vermilion seal and lacquer-red
// accents; the toolbar's buttons are small paper tiles with ink icons.
namespace quillora::art {

namespace {

const QColor Paper(221, 207, 170); // the window's background colour
// Ink draws the main strokes and captions, InkSoft the secondary rules and labels, Lacquer the red
// accents, and Gold the thin rules and seam dots.
const QColor Ink(74, 52, 36);
const QColor InkSoft(120, 92, 64);
const QColor Lacquer(160, 44, 36);
const QColor Gold(176, 138, 62);

// Only the exact state "down" counts as pressed; any other state, the empty one included, gives
// Normal.
ButtonState stateOf(const PictureName& name)
{
    return name.state == QLatin1String("down") ? ButtonState::Pressed : ButtonState::Normal;
}

// Paper with a faint fibre grain, deterministic.
void paperGrain(QImage& img, int seed)
{
    // The noise is sampled at x/38 and y/9, so its features stretch about four times further
    // across than down and read as horizontal fibres. The change is d = round(n*18 + fine*5); for
    // example n = 0.2 and fine = -0.1 give round(3.1) = 3. Blue gets d - 1, which warms the paper
    // slightly, and each channel is clamped to 0..255.
    scene::eachPixel(img, [&](int x, int y, const QColor& old) {
        const double n = scene::fbm2(x / 38.0, y / 9.0, seed, 3) - 0.5;
        const double fine = scene::hash2(x, y, seed + 7) - 0.5;
        const int d = int(std::lround(n * 18 + fine * 5));
        return QColor(std::clamp(old.red() + d, 0, 255), std::clamp(old.green() + d, 0, 255),
                      std::clamp(old.blue() + d - 1, 0, 255));
    });
}

// A small cloud-scroll ornament for the frame's corners, drawn in the given corner's orientation.
void cornerScroll(QPainter& p, QPointF corner, double sx, double sy)
{
    // save/restore keeps the translation, the scale and the pen from leaking into later drawing. A
    // negative sx mirrors the shape, so (-0.7, 0.7) at the top-right corner turns the bracket to
    // hook into that corner.
    p.save();
    p.translate(corner);
    p.scale(sx, sy);
    QPainterPath path;
    path.moveTo(0, 22);
    path.lineTo(0, 4);
    path.quadTo(0, 0, 4, 0);
    path.lineTo(22, 0);
    // A second subpath: the curl inside the bracket, whose arms are 22 units long, about 15 pixels
    // at scale 0.7.
    path.moveTo(6, 16);
    path.cubicTo(6, 8, 16, 6, 16, 12);
    path.cubicTo(16, 16, 10, 16, 10, 12);
    p.setPen(QPen(Lacquer, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// A square vermilion seal with characters in two columns, read right column first.
void seal(QPainter& p, const QRectF& r, const QString& rightColumn, const QString& leftColumn)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The fill is Lacquer at alpha 225; an inset light border 2.5 pixels in follows it.
    p.setBrush(QColor(Lacquer.red(), Lacquer.green(), Lacquer.blue(), 225));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(244, 226, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    QFont f = uiFont(10, true);
    // Characters are 34% of the seal's height, so two stacked characters fill most of a column.
    f.setPixelSize(int(r.height() * 0.34));
    p.setFont(f);
    p.setPen(QColor(250, 236, 214));
    const double half = r.width() / 2;
    // Column 0 is the right half and holds rightColumn; column 1 is the left half. Each character
    // gets an equal share of the column's height. An empty string skips its inner loop, so no
    // division by its zero size takes place.
    for (int column = 0; column < 2; ++column) {
        const QString text = column == 0 ? rightColumn : leftColumn;
        const QRectF c(column == 0 ? r.left() + half : r.left(), r.top() + 3, half, r.height() - 6);
        for (int i = 0; i < text.size(); ++i)
            p.drawText(
                QRectF(c.left(), c.top() + i * c.height() / text.size(), c.width(), c.height() / text.size()),
                Qt::AlignCenter, text.mid(i, 1));
    }
    p.restore();
}

// Draws the caption at the left, then a gold rule at mid-height from 6 pixels past the text's
// width, as measured in uiFont(10.5, true), to the right edge.
void heading(QPainter& p, const QRectF& r, const QString& text)
{
    drawCaption(p, r, text, Ink, 10.5, true, Qt::AlignLeft | Qt::AlignVCenter);
    p.save();
    p.setPen(QPen(Gold, 1));
    const QFontMetricsF m(uiFont(10.5, true));
    const double x = r.left() + m.horizontalAdvance(text) + 6;
    p.drawLine(QPointF(x, r.center().y()), QPointF(r.right(), r.center().y()));
    p.restore();
}

QImage face()
{
    // An opaque RGB32 image, filled and grained before any drawing. Seed 4301 differs from the
    // 4302 of graphicsFace, so the two panels do not share one grain pattern.
    const QSize size = sizeTw(13800, 10215);
    QImage img = canvas(size, QImage::Format_RGB32);
    img.fill(Paper);
    paperGrain(img, 4301);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the double rule of an old book page, kept to the edge (the lists reach within 8 pixels of it),
    // with scrolls in its two top corners
    p.setPen(QPen(Ink, 2));
    // The 2-pixel outer rule is inset one pixel so its whole width stays inside the image. The
    // 1-pixel inner rule sits on half-pixel coordinates so it covers a single pixel row.
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    p.setPen(QPen(InkSoft, 1));
    p.drawRect(QRectF(4.5, 4.5, size.width() - 9, size.height() - 9));
    // The left scroll is unmirrored; the right one is mirrored through sx = -0.7 at the same
    // 9-pixel inset.
    cornerScroll(p, QPointF(9, 9), 0.7, 0.7);
    cornerScroll(p, QPointF(size.width() - 9, 9), -0.7, 0.7);

    // the title across the top strip
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(20);
    // The wordmark is right-aligned in a box ending at 4200 + 2500 = 6700 twips, and the caption
    // starts at 6820. The two sit on either side of a 120-twip gap.
    drawWordmark(p, rectTwF(4200, 90, 2500, 330), serif, Qt::AlignRight | Qt::AlignVCenter, Ink,
                 QColor(255, 255, 255, 90));
    drawCaption(p, rectTwF(6820, 90, 2600, 330), QStringLiteral("古香日记"), Ink, 12, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    // A 660-twip square seal; its first string goes in the right column.
    seal(p, rectTwF(720, 180, 660, 660), QStringLiteral("匿名"), QStringLiteral("日记"));

    // the labels of the header row, and the sheet the body lies on
    drawCaption(p, rectTwF(1560, 600, 700, 255), QStringLiteral("类别"), InkSoft, 9, false,
                Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(InkSoft, 1));
    // The underlines of the header fields, at y 870: from 2280 to 3735 and from 4920 to 9135.
    // Zero-height rectangles supply the two end points.
    p.drawLine(rectTwF(2280, 870, 1455, 0).topLeft(), rectTwF(2280, 870, 1455, 0).topRight());
    p.drawLine(rectTwF(4920, 870, 4215, 0).topLeft(), rectTwF(4920, 870, 4215, 0).topRight());
    // The shadow is drawn first, offset by (2, 2) in faint black, and the sheet is drawn over it,
    // so the shadow shows only along the right and bottom edges.
    const QRectF sheet = rectTwF(540, 900, 9525, 7995);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 26));
    p.drawRect(sheet.translated(2, 2));
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(250, 243, 226));
    p.drawRect(sheet);

    // the right column: commands, the list of entries, the search
    heading(p, rectTwF(10710, 220, 2970, 300), QStringLiteral("功能命令"));
    heading(p, rectTwF(10710, 4470, 2970, 300), QStringLiteral("日记列表"));
    heading(p, rectTwF(10710, 8910, 2970, 300), QStringLiteral("日记搜索"));
    p.setPen(QPen(InkSoft, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rectTwF(10710, 550, 2970, 3630).adjusted(-1.5, -1.5, 1.5, 1.5));
    p.drawRect(rectTwF(10710, 4800, 2970, 3630).adjusted(-1.5, -1.5, 1.5, 1.5));

    // the naming row under the body
    drawCaption(p, rectTwF(600, 9720, 1600, 300), QStringLiteral("存盘方式"), Ink, 9, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// A paper tile for the toolbar, with its ink icon drawn by the caller.
QImage tile(ButtonState state)
{
    // canvas(size) is called without the opaque format, unlike the faces. The half-pixel inset
    // keeps the 1-pixel outline crisp.
    const QSize size = sizeTw(360, 360);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const bool down = state == ButtonState::Pressed;
    // A normal tile runs light to darker from top to bottom. A pressed tile uses a darker pair,
    // plus an inner dark line shifted one pixel down-right, so it looks sunken.
    g.setColorAt(0, down ? QColor(214, 196, 152) : QColor(246, 236, 210));
    g.setColorAt(1, down ? QColor(196, 176, 130) : QColor(222, 204, 162));
    p.setPen(QPen(InkSoft, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    if (down) {
        p.setPen(QPen(QColor(0, 0, 0, 60), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -0.5, -0.5), 3, 3);
    }
    return img;
}

// The font's pixel size equals the rectangle's height. The text takes its colour from the
// painter's current pen, which the callers set.
void glyph(QPainter& p, const QRectF& r, const QString& text, bool bold = false, bool italic = false,
           bool underline = false)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(int(r.height()));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text);
}

// Horizontal text lines, aligned left (0), centred (2) or right (1).
void textLines(QPainter& p, int alignment)
{
    // Four lines of widths 14, 9, 12 and 8 at y 6.5, 10, 13.5 and 17. Alignment 0 starts them at x
    // 5, and 1 ends them at x 19, so width 9 spans 10..19. Any other value centres them on x 12,
    // so width 14 spans 5..19.
    const double widths[] = {14, 9, 12, 8};
    for (int i = 0; i < 4; ++i) {
        const double w = widths[i];
        const double x = alignment == 0 ? 5 : alignment == 1 ? 19 - w : 12 - w / 2;
        p.drawLine(QPointF(x, 6.5 + i * 3.5), QPointF(x + w, 6.5 + i * 3.5));
    }
}

// The head is a triangle 4 units back along the direction and 3 units to each side, filled in the
// pen's colour. The direction is divided by the distance, so from and to must differ.
void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - u * 4 + n * 3 << to - u * 4 - n * 3;
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

// The 24 icons of the toolbar, drawn on a 24-pixel tile.
void toolIcon(QPainter& p, int k)
{
    // Every icon starts from this round-capped 1.6-pixel ink pen with no brush. A case that
    // changes either one affects only its own drawing.
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (k) {
    case 0: // the toolbar moves up: a row of tiles above an arrow
    case 1: // the toolbar goes back down
        // Four 3-pixel squares, 4 pixels apart, at the top for k = 0 or at the bottom for k = 1.
        // The arrow runs up from 19 to 10 for k = 0, or down from 5 to 13 for k = 1.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(4.5 + i * 4, k == 0 ? 4.5 : 15.5, 3, 3));
        arrow(p, QPointF(12, k == 0 ? 19 : 5), QPointF(12, k == 0 ? 10 : 13));
        break;
    case 2: // minimise
        p.drawLine(QPointF(6, 17), QPointF(18, 17));
        p.drawRect(QRectF(7.5, 6.5, 9, 6));
        break;
    case 3: { // pictures: a framed hill under the sun
        p.drawRect(QRectF(4.5, 5.5, 15, 13));
        QPainterPath hill;
        hill.moveTo(5, 18);
        hill.lineTo(10, 11);
        hill.lineTo(13, 15);
        hill.lineTo(15, 13);
        hill.lineTo(19, 18);
        p.drawPath(hill);
        // The sun is filled in lacquer with no outline, after the frame and the open hill line.
        p.setBrush(Lacquer);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(15.5, 9), 1.8, 1.8);
        break;
    }
    case 4: // to the front: the front sheet filled
    case 5: // to the back: the back sheet filled
        // The back sheet is drawn first and the front sheet overlaps it. For k = 4 the front is
        // filled with InkSoft. For k = 5 the back is filled, and the front takes a paper fill so
        // it hides the overlap and reads as empty.
        p.setBrush(k == 5 ? InkSoft : Qt::NoBrush);
        p.drawRect(QRectF(4.5, 4.5, 10, 9));
        p.setBrush(k == 4 ? InkSoft : QColor(240, 228, 200));
        p.drawRect(QRectF(9.5, 10.5, 10, 9));
        break;
    case 6: // larger text
    case 7: // smaller text
        glyph(p, QRectF(2, 5, 14, 16), QStringLiteral("A"), true);
        // The bar at y 7 is the minus sign; k = 6 adds the upright that makes it a plus.
        p.drawLine(QPointF(15.5, 7), QPointF(21.5, 7));
        if (k == 6)
            p.drawLine(QPointF(18.5, 4), QPointF(18.5, 10));
        break;
    case 8: // the font dialog
        // A plain ink pen replaces the 1.6-pixel one; only its colour matters for the text.
        p.setPen(Ink);
        {
            QFont f = uiFont(10, true);
            f.setPixelSize(15);
            p.setFont(f);
            p.drawText(QRectF(0, 1, 24, 22), Qt::AlignCenter, QStringLiteral("字"));
        }
        break;
    case 9: { // the text colour: an ink drop of red
        QPainterPath drop;
        drop.moveTo(12, 4);
        drop.cubicTo(17, 11, 18, 14, 18, 15);
        // The arc is the bottom half of a 12-unit circle centred at (12, 15). It starts at 0
        // degrees, the point (18, 15) where the first curve ends, and sweeps -180 degrees
        // clockwise under the bottom to (6, 15), where the closing curve begins.
        drop.arcTo(QRectF(6, 9, 12, 12), 0, -180);
        drop.cubicTo(6, 14, 7, 11, 12, 4);
        p.setBrush(Lacquer);
        p.drawPath(drop);
        break;
    }
    case 10:
        p.setPen(Ink);
        glyph(p, QRectF(0, 3, 24, 18), QStringLiteral("B"), true);
        break;
    case 11:
        p.setPen(Ink);
        glyph(p, QRectF(0, 3, 24, 18), QStringLiteral("I"), false, true);
        break;
    case 12:
        p.setPen(Ink);
        // The underline is drawn as a separate 1.4-pixel line at y 19.5 instead of through the
        // font's underline flag.
        glyph(p, QRectF(0, 2, 24, 17), QStringLiteral("U"));
        p.setPen(QPen(Ink, 1.4));
        p.drawLine(QPointF(7, 19.5), QPointF(17, 19.5));
        break;
    case 13:
        // Icons 13, 14 and 15 map to textLines codes 0, 2 and 1: left, centred and right.
        textLines(p, 0);
        break;
    case 14:
        textLines(p, 2);
        break;
    case 15:
        textLines(p, 1);
        break;
    case 16: { // an attachment: a paper clip
        QPainterPath clip;
        clip.moveTo(9, 8);
        clip.lineTo(9, 17);
        // Two half-circle arcs of different widths join the three straight runs into the clip's
        // nested loop.
        clip.arcTo(QRectF(9, 14, 6, 6), 180, 180);
        clip.lineTo(15, 6);
        clip.arcTo(QRectF(6, 3, 9, 6), 0, 180);
        clip.lineTo(6, 17);
        p.drawPath(clip);
        break;
    }
    case 17: // a Word document: a page with W
    case 18: // a table
        p.drawRect(QRectF(5.5, 3.5, 13, 17));
        if (k == 17) {
            p.setPen(QPen(Ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{QPointF(7.5, 8), QPointF(9.5, 16), QPointF(12, 10), QPointF(14.5, 16),
                                     QPointF(16.5, 8)});
        } else {
            p.setPen(QPen(Ink, 1));
            // The table has three rules across the page and one column line at x 10.
            for (double y : {8.0, 12.0, 16.0})
                p.drawLine(QPointF(5.5, y), QPointF(18.5, y));
            p.drawLine(QPointF(10, 3.5), QPointF(10, 20.5));
        }
        break;
    case 19: // empty the body: a page crossed out
        p.drawRect(QRectF(5.5, 3.5, 13, 17));
        p.setPen(QPen(Lacquer, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
        break;
    case 20: { // a drawing: a brush over a stroke
        p.setPen(QPen(Lacquer, 2.2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath stroke;
        stroke.moveTo(4, 18);
        stroke.cubicTo(8, 14, 11, 20, 15, 16);
        p.drawPath(stroke);
        p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 13), QPointF(20, 5));
        break;
    }
    case 21: // paste a picture: a clipboard with a small picture
        p.drawRect(QRectF(5.5, 5.5, 13, 15));
        // The clip at the clipboard's top edge is filled; the brush is cleared again before the
        // small lacquer picture frame.
        p.setBrush(InkSoft);
        p.drawRect(QRectF(9.5, 3.5, 5, 3));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Lacquer, 1.3));
        p.drawRect(QRectF(8.5, 10.5, 7, 6));
        break;
    case 22: // the caret to the start
    case 23: // the caret to the end
        // Icon 22 has its rule at the top and an arrow pointing up into it. Icon 23 has the rule
        // at the bottom and an arrow pointing down.
        p.drawLine(QPointF(6, k == 22 ? 4.5 : 19.5), QPointF(18, k == 22 ? 4.5 : 19.5));
        arrow(p, QPointF(12, k == 22 ? 19 : 5), QPointF(12, k == 22 ? 9 : 15));
        break;
    // Any other k leaves the tile blank; paintNimy1frm only passes 0..23.
    default:
        break;
    }
}

QImage toolButton(int k, ButtonState state)
{
    QImage img = tile(state);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The one-pixel shift of a pressed icon matches the sunken look of the pressed tile.
    if (state == ButtonState::Pressed)
        p.translate(1, 1);
    toolIcon(p, k);
    return img;
}

// A round lacquer button with a symbol of ink strokes or a character.
QImage lacquerDisc(int diameterTw, ButtonState state, const std::function<void(QPainter&, double)>& symbol)
{
    // Converts the twip diameter to pixels. The symbol callback gets that pixel diameter, so its
    // shapes scale with the disc.
    const int d = sizeTw(diameterTw, diameterTw).width();
    QImage img = disc(d, QString(), Tint{Lacquer}, state);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (state == ButtonState::Pressed)
        p.translate(1, 1);
    symbol(p, d);
    return img;
}

QImage graphicsFace()
{
    // The same double rule as face on a lighter paper. Its captions are placed in pixels rather
    // than twips.
    const QSize size = sizeTw(3195, 8505);
    QImage img = canvas(size, QImage::Format_RGB32);
    img.fill(QColor(232, 220, 190));
    paperGrain(img, 4302);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 2));
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    p.setPen(QPen(InkSoft, 1));
    p.drawRect(QRectF(4.5, 4.5, size.width() - 9, size.height() - 9));
    drawCaption(p, QRectF(10, 6, 160, 22), QStringLiteral("图形选择加入"), Ink, 10.5, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, QRectF(10, 408, 190, 18), QStringLiteral("分隔线"), InkSoft, 9, false,
                Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// The five line pictures: dividers to put between the parts of an entry.
QImage linePicture(int number)
{
    // An opaque white 192 x 12 strip with mid = 6. Numbers 1 to 5 are drawn; any other number
    // returns a null image.
    const QSize size(192, 12);
    QImage img = canvas(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double mid = size.height() / 2.0;
    switch (number) {
    case 1: // a plain ink rule with square ends
        p.setPen(QPen(Ink, 2));
        p.drawLine(QPointF(6, mid), QPointF(size.width() - 6, mid));
        p.setBrush(Ink);
        p.drawRect(QRectF(1, mid - 2.5, 5, 5));
        p.drawRect(QRectF(size.width() - 6, mid - 2.5, 5, 5));
        break;
    case 2: // a double rule in lacquer red
        p.setPen(QPen(Lacquer, 1.2));
        p.drawLine(QPointF(2, mid - 2), QPointF(size.width() - 2, mid - 2));
        p.drawLine(QPointF(2, mid + 2), QPointF(size.width() - 2, mid + 2));
        break;
    case 3: { // a wave
        QPainterPath wave;
        wave.moveTo(2, mid);
        // Each cubic spans 12 pixels, with one crest above mid and one trough below it. The cubics
        // start at x 2, 14, … 182, sixteen in all.
        for (double x = 2; x < size.width() - 2; x += 12)
            wave.cubicTo(x + 3, mid - 5, x + 9, mid + 5, x + 12, mid);
        p.setPen(QPen(QColor(60, 100, 130), 1.5));
        p.drawPath(wave);
        break;
    }
    case 4: // a row of plum blossoms on a thin branch
        p.setPen(QPen(InkSoft, 1));
        p.drawLine(QPointF(2, mid), QPointF(size.width() - 2, mid));
        p.setPen(Qt::NoPen);
        // Blossoms at x 10, 32, … 186, nine in all. Each has five petals 72 degrees apart,
        // starting straight up (-90 degrees), set 2.4 pixels from the centre, with a small yellow
        // heart drawn last.
        for (double x = 10; x < size.width() - 4; x += 22) {
            p.setBrush(QColor(214, 96, 120));
            for (int petal = 0; petal < 5; ++petal) {
                const double a = petal * 2 * M_PI / 5 - M_PI / 2;
                p.drawEllipse(QPointF(x + std::cos(a) * 2.4, mid + std::sin(a) * 2.4), 2.0, 2.0);
            }
            p.setBrush(QColor(250, 220, 120));
            p.drawEllipse(QPointF(x, mid), 1.1, 1.1);
        }
        break;
    case 5: // dots and dashes, like a seam
        p.setPen(Qt::NoPen);
        p.setBrush(Gold.darker(120));
        // Sixteen pairs, at x 4, 16, … 184: a 6-pixel dash and, 9 pixels along, a dot.
        for (double x = 4; x < size.width() - 4; x += 12) {
            p.drawRoundedRect(QRectF(x, mid - 1, 6, 2), 1, 1);
            p.drawEllipse(QPointF(x + 9, mid), 1.4, 1.4);
        }
        break;
    default:
        return {};
    }
    return img;
}

} // namespace

// Face and GraphicsFace ignore the state. All other names take the pressed look from the state
// "down".
QImage paintNimy1frm(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    const QString& item = name.item;
    if (item == QLatin1String("Face"))
        return face();
    if (item == QLatin1String("GraphicsFace"))
        return graphicsFace();
    // A tool name is "Tool" plus exactly two characters, such as "Tool07" or "Tool23". A
    // non-number or a value outside 0..23 gives a null image. "Tool7" fails the length test, falls
    // through every check and also gives a null image.
    if (item.startsWith(QLatin1String("Tool")) && item.size() == 6) {
        bool ok = false;
        const int k = item.mid(4).toInt(&ok);
        return ok && k >= 0 && k < 24 ? toolButton(k, state) : QImage();
    }
    // A line name is "Line" plus one character, with no state. "Line0", "Line9" or a non-digit
    // (read as 0) reaches the default case of linePicture and gives a null image.
    if (item.startsWith(QLatin1String("Line")) && item.size() == 5 && name.state.isEmpty())
        return linePicture(item.mid(4).toInt());
    if (item == QLatin1String("Search")) {
        return lacquerDisc(480, state, [](QPainter& p, double d) {
            p.setPen(QPen(QColor(250, 236, 214), 2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // The lens is centred at 0.44d with radius 0.18d. Its rim along the diagonal lies at
            // 0.44 + 0.18/√2 ≈ 0.567d, so the handle from 0.57d to 0.72d starts right at the rim.
            p.drawEllipse(QPointF(d * 0.44, d * 0.44), d * 0.18, d * 0.18);
            p.drawLine(QPointF(d * 0.57, d * 0.57), QPointF(d * 0.72, d * 0.72));
        });
    }
    if (item == QLatin1String("Save")) {
        return lacquerDisc(405, state, [](QPainter& p, double d) {
            QFont f = uiFont(9, true);
            f.setPixelSize(int(d * 0.5));
            p.setFont(f);
            p.setPen(QColor(250, 236, 214));
            p.drawText(QRectF(0, 0, d, d), Qt::AlignCenter, QStringLiteral("存"));
        });
    }
    if (item == QLatin1String("Close")) {
        return lacquerDisc(300, state, [](QPainter& p, double d) {
            p.setPen(QPen(QColor(250, 236, 214), 1.6, Qt::SolidLine, Qt::RoundCap));
            // The cross spans 32% to 68% of the diameter on both axes.
            p.drawLine(QPointF(d * 0.32, d * 0.32), QPointF(d * 0.68, d * 0.68));
            p.drawLine(QPointF(d * 0.68, d * 0.32), QPointF(d * 0.32, d * 0.68));
        });
    }
    // Plain labelled buttons, drawn by the shared button builder rather than by the lacquer discs.
    if (item == QLatin1String("Delete"))
        return button(sizeTw(480, 240), QStringLiteral("删除"), Tint{Lacquer}, state);
    if (item == QLatin1String("PictureFile"))
        return button(sizeTw(2700, 330), QStringLiteral("插入图片文件"), Tint{QColor(132, 96, 58)}, state);
    return {};
}

} // namespace quillora::art
