/*
 * Paints the program's interface pictures (buttons, discs, panels, lamps and the hand cursor) and
 * the caption helpers they use. Each picture function asks canvas() for a transparent image sized
 * in logical pixels at the current paint scale, paints on it with QPainter in logical coordinates,
 * and returns it. The scale is per thread and is set only while a PaintScale object lives, which
 * restores the earlier value when it goes. button() measures the contrast of its painted face
 * under the caption and, from that, draws the caption either with a shadow or with an outline.
 */
#include "art/Painters.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>

namespace quillora::art {

namespace {
// Per thread, so a scale set while painting on one thread does not change the pictures another
// thread paints.
thread_local qreal t_paintScale = 1.0;
}

qreal paintScale()
{
    return t_paintScale;
}

// Keeps the scale in force so that nested PaintScale objects restore in reverse order; a zero or
// negative scale falls back to 1.
PaintScale::PaintScale(qreal scale) : m_previous(t_paintScale)
{
    t_paintScale = scale > 0 ? scale : 1.0;
}

PaintScale::~PaintScale()
{
    t_paintScale = m_previous;
}

QImage canvas(QSize size, QImage::Format format)
{
    const qreal scale = paintScale();
    // Device pixels are the logical size times the scale, rounded up: 25 x 27 at scale 1.5 gives
    // 38 x 41 (37.5 and 40.5 rounded up), and the ratio set next keeps painter coordinates
    // logical.
    QImage img(QSize(qCeil(size.width() * scale), qCeil(size.height() * scale)), format);
    img.setDevicePixelRatio(scale);
    // A new QImage's pixels are not initialised, so the fill is what makes the ground transparent.
    img.fill(Qt::transparent);
    return img;
}

QSize logicalSize(const QImage& picture)
{
    // Pixels over the ratio, rounded: 38 x 41 at 1.5 is 25.3 x 27.3, which gives back 25 x 27.
    return picture.deviceIndependentSize().toSize();
}

QRect logicalRect(const QImage& picture)
{
    return QRect(QPoint(0, 0), logicalSize(picture));
}

QImage scaledTo(const QImage& picture, QSize size, Qt::AspectRatioMode mode)
{
    const qreal scale = picture.devicePixelRatio();
    // The logical target is multiplied by the picture's own ratio, so the result keeps both that
    // ratio and the logical size asked for.
    QImage out = picture.scaled(size * scale, mode, Qt::SmoothTransformation);
    out.setDevicePixelRatio(scale);
    return out;
}

void drawCaption(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour, double pointSize,
                 bool bold, int alignment)
{
    p.save();
    p.setFont(uiFont(pointSize, bold));
    // The shadow takes the opposite lightness to the text (translucent dark under light text,
    // translucent light under dark text) and sits 0.8 px down and right.
    const bool lightText = colour.lightness() > 128;
    p.setPen(lightText ? QColor(0, 0, 0, 90) : QColor(255, 255, 255, 110));
    p.drawText(rect.translated(0.8, 0.8), alignment, text);
    p.setPen(colour);
    p.drawText(rect, alignment, text);
    p.restore();
}

void drawOutlinedCaption(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour,
                         const QColor& outline, double pointSize, bool bold, int alignment)
{
    p.save();
    p.setFont(uiFont(pointSize, bold));
    p.setPen(outline);
    // Eight copies, each offset by one pixel in one direction, build the outline; the text itself
    // is drawn over them last.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0)
                p.drawText(rect.translated(dx, dy), alignment, text);
        }
    }
    p.setPen(colour);
    p.drawText(rect, alignment, text);
    p.restore();
}

double lowestContrast(const QImage& image, const QRectF& area, const QColor& ink)
{
    // 21 is the highest contrast ratio there is, so an area with no visible pixel returns 21 and
    // counts as legible.
    double lowest = 21;
    // Clipped to the image's pixels so pixelColor is only asked for points inside it.
    const QRect r = area.toAlignedRect() & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor ground = image.pixelColor(x, y);
            if (ground.alpha() > 0)
                lowest = std::min(lowest, contrastRatio(ink, ground));
        }
    }
    return lowest;
}

void drawWell(QPainter& p, const QRectF& rect, const Tint& panelTint, int whiteAlpha)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(panelTint.base.darker(140), 1));
    p.setBrush(QColor(255, 255, 255, whiteAlpha));
    p.drawRoundedRect(rect, 3, 3);
    p.restore();
}

void drawWordmark(QPainter& p, const QRectF& rect, QFont font, int alignment, const QColor& ink,
                  const QColor& shadow, double shadowOffset)
{
    p.save();
    font.setItalic(true);
    p.setFont(font);
    p.setPen(shadow);
    p.drawText(rect.translated(shadowOffset, shadowOffset), alignment, QStringLiteral("Quillora"));
    p.setPen(ink);
    p.drawText(rect, alignment, QStringLiteral("Quillora"));
    p.restore();
}

QImage button(QSize size, const QString& caption, const Tint& tint, ButtonState state)
{
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px pen on pixel centres so the border stays crisp.
    const QRectF r = QRectF(logicalRect(img)).adjusted(0.5, 0.5, -0.5, -0.5);
    // A quarter of the shorter side, held to 2..5: a 65 x 17 button has a 16 px inner height,
    // giving a radius of 4.
    const double radius = std::clamp(std::min(r.width(), r.height()) / 4.0, 2.0, 5.0);
    QColor top = tint.light(), bottom = tint.dark();
    if (state == ButtonState::Pressed) {
        top = top.darker(118);
        bottom = bottom.darker(118);
    } else if (state == ButtonState::Hover) {
        top = top.lighter(112);
        bottom = bottom.lighter(112);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(0.48, tint.base.darker(state == ButtonState::Pressed ? 118 : 100));
    g.setColorAt(1, bottom);
    p.setPen(QPen(tint.border(), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    if (state == ButtonState::Pressed) {
        // a faint inner shadow along the top and left edges
        p.setPen(QPen(QColor(0, 0, 0, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.2, 1.2, -0.6, -0.6), radius, radius);
    } else {
        // a highlight across the upper half
        QPainterPath gloss;
        // The bottom edge is pulled up by half the height, so the gloss covers only the upper
        // half.
        gloss.addRoundedRect(r.adjusted(1.5, 1.5, -1.5, -r.height() / 2), radius - 1, radius - 1);
        p.fillPath(gloss, QColor(255, 255, 255, 46));
    }
    const QPointF shift = state == ButtonState::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    // Half the height, held to 6..9 pt: 17 px gives 8.5 pt, and 14 px gives 7 pt.
    const double pt = std::clamp(size.height() * 0.5, 6.0, 9.0);
    // With no caption, the face is returned as painted and no measuring takes place.
    if (caption.isEmpty())
        return img;
    // Where the face under the letters is too light for them (an amber face under white letters), the
    // caption gets an outline in a deep shade of the face.
    const QRectF letters =
        QFontMetricsF(uiFont(pt)).boundingRect(r.translated(shift), Qt::AlignCenter, caption);
    // The contrast is read from the face already painted, under the caption's bounding box and
    // before any text is drawn; when it is too low, the outline is the base colour darkened
    // threefold.
    if (lowestContrast(img, letters, tint.text) < MinimumTextContrast)
        drawOutlinedCaption(p, r.translated(shift), caption, tint.text, tint.base.darker(300), pt);
    else
        drawCaption(p, r.translated(shift), caption, tint.text, pt);
    return img;
}

QImage disc(int diameter, const QString& symbol, const Tint& tint, ButtonState state)
{
    QImage img = canvas(QSize(diameter, diameter));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, diameter - 1.0, diameter - 1.0);
    // The centre sits up and to the left of the middle (18% and 22% of the diameter), with a
    // radius of 0.75 diameter, so the bright spot falls upper left.
    QRadialGradient g(r.center() - QPointF(diameter * 0.18, diameter * 0.22), diameter * 0.75);
    const QColor base = state == ButtonState::Pressed ? tint.base.darker(120) : tint.base;
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(150));
    p.setPen(QPen(tint.border(), 1));
    p.setBrush(g);
    p.drawEllipse(r);
    // the gloss: a soft white lens on the upper part
    QRectF lens(r.left() + diameter * 0.2, r.top() + diameter * 0.08, diameter * 0.6, diameter * 0.38);
    QLinearGradient lg(lens.topLeft(), lens.bottomLeft());
    lg.setColorAt(0, QColor(255, 255, 255, 150));
    lg.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(lg);
    p.drawEllipse(lens);
    const QPointF shift = state == ButtonState::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    // The symbol is 30% of the diameter, at least 6 pt: a 24 px disc gives 7.2 pt, bold.
    drawCaption(p, r.translated(shift), symbol, tint.text, std::max(6.0, diameter * 0.3), true);
    return img;
}

QImage panel(QSize size, const QString& title, const Tint& tint)
{
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, tint.base.lighter(135));
    g.setColorAt(1, tint.base.darker(105));
    p.fillRect(logicalRect(img), g);
    // a quiet diagonal texture so large faces do not look flat
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    for (int x = -size.height(); x < size.width(); x += 6)
        p.drawLine(x, size.height(), x + size.height(), 0);
    // The 22 px title strip is painted only when there is a title.
    const int strip = title.isEmpty() ? 0 : 22;
    if (strip) {
        QLinearGradient sg(0, 0, 0, strip);
        sg.setColorAt(0, tint.base.darker(115));
        sg.setColorAt(1, tint.base.darker(135));
        p.fillRect(QRect(0, 0, size.width(), strip), sg);
        drawCaption(p, QRectF(10, 0, size.width() - 20, strip), title, QColor(255, 255, 255), 10.5, true,
                    Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The lighter inner frame is inset 3 px, and the outer border follows in the tint's border
    // colour.
    p.setPen(QPen(tint.base.lighter(170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3.5, 3.5, size.width() - 7.0, size.height() - 7.0));
    p.setPen(QPen(tint.border(), 1));
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    return img;
}

QImage lamp(int diameter, const QColor& colour)
{
    QImage img = canvas(QSize(diameter, diameter));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(0.5, 0.5, diameter - 1.0, diameter - 1.0));
    return img;
}

QImage handCursor()
{
    // Drawn pixel by pixel, as a cursor is: 'X' outline, '.' fill, blank transparent.
    // The index finger points up; its tip is the hot spot at column 5, row 0.
    static const char* const rows[] = {
        "     XX",           "    X..X",          "    X..X",          "    X..X",
        "    X..X",          "    X..XXX",        "    X..X..XXX",     "    X..X..X..XX",
        "    X..X..X..X.X",  " XX X..X..X..X..X", "X..XX...........X", "X...X...........X",
        " X..............X", "  X.............X", "  X............X",  "   X...........X",
        "   X..........X",   "    X.........X",   "    X.........X",   "     X.......X",
        "     X.......X",    "     XXXXXXXXX",
    };
    // At a scale each pixel of the drawing is a square of device pixels, so it stays a crisp pointer.
    QImage img = canvas(QSize(32, 32));
    QPainter p(&img);
    int y = 0;
    for (const char* row : rows) {
        // Rows have different lengths and the loop stops at each terminator, so columns past a
        // row's end stay transparent, as do the rows below the 22 drawn.
        for (int x = 0; row[x] != 0; ++x) {
            if (row[x] == 'X')
                p.fillRect(QRect(x, y, 1, 1), QColor(0, 0, 0));
            else if (row[x] == '.')
                p.fillRect(QRect(x, y, 1, 1), QColor(255, 255, 255));
        }
        ++y;
    }
    // Ends painting before the image is returned.
    p.end();
    return img;
}

} // namespace quillora::art
