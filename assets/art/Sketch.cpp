/*
 * Turns short text path descriptions and simple shape calls into `QPainterPath`s and draws them
 * through `Sketch`. `Sketch` holds a `QPainter` on the image for its whole lifetime. Its
 * constructor turns on antialiasing and scales the painter so that every later coordinate, stroke
 * width and text size is in design-grid units. `shape`, `outline`, `line` and `dot` then set their
 * own pen and brush on each call, so no painter state needs to carry over between calls.
 */
#include "art/Sketch.h"
#include "art/Painters.h"
#include "art/Style.h"

#include <cctype>
#include <cstdlib>

namespace quillora::art {

QPainterPath svgPath(const char* commands)
{
    QPainterPath path;
    const char* s = commands;
    // Starting with 'M' lets a description that opens with bare numbers be read as a move.
    char command = 'M';
    // The lambda skips blanks and commas and then reads one number with `strtod`, moving the
    // cursor to where `strtod` stopped.
    auto number = [&s]() {
        while (*s == ' ' || *s == ',')
            ++s;
        char* end = nullptr;
        const double v = std::strtod(s, &end);
        s = end;
        return v;
    };
    auto point = [&number]() {
        const double x = number();
        const double y = number();
        return QPointF(x, y);
    };
    while (*s) {
        while (*s == ' ' || *s == ',')
            ++s;
        if (!*s)
            break;
        // A letter switches the current command. Numbers that follow without a new letter repeat
        // the previous command.
        if (std::isalpha(static_cast<unsigned char>(*s)))
            command = *s++;
        switch (command) {
        case 'M':
            path.moveTo(point());
            command = 'L'; // numbers after a move continue as lines
            break;
        case 'L':
            path.lineTo(point());
            break;
        case 'Q': {
            // Reading the control point into a local first fixes the order of the two reads. Two
            // `point()` calls inside one argument list could run in either order.
            const QPointF c = point();
            path.quadTo(c, point());
            break;
        }
        case 'C': {
            // The control points are read one per statement for the same reason, so that c1, c2
            // and the end point come in text order.
            const QPointF c1 = point();
            const QPointF c2 = point();
            path.cubicTo(c1, c2, point());
            break;
        }
        // Z consumes no numbers, so the next token must be a letter or a number for whichever
        // command follows.
        case 'Z':
            path.closeSubpath();
            break;
        default:
            // Lowercase relative commands also end up here, and parsing stops at them.
            return path; // not a command of this little language
        }
    }
    return path;
}

QPainterPath circle(double cx, double cy, double r)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath box(double x, double y, double w, double h, double radius)
{
    QPainterPath p;
    // A radius of zero or less gives a plain rectangle.
    if (radius > 0)
        p.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        p.addRect(QRectF(x, y, w, h));
    return p;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Closing the subpath adds the edge from the last point back to the first.
    p.closeSubpath();
    return p;
}

QImage blankPicture(int width, int height)
{
    QImage img = canvas(QSize(width, height));
    return img;
}

Sketch::Sketch(QImage& image, double gridWidth, double gridHeight, double stroke)
    : m_p(&image), m_stroke(stroke)
{
    m_p.setRenderHint(QPainter::Antialiasing);
    m_p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling maps the grid onto the logical size. For a 48 px image on a 24-unit grid the factor
    // is 2, so a 2-unit stroke paints 4 px wide.
    m_p.scale(logicalSize(image).width() / gridWidth, logicalSize(image).height() / gridHeight);
}

void Sketch::shape(const QPainterPath& path, const QColor& fill)
{
    m_p.setPen(QPen(palette::ink, m_stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_p.setBrush(fill);
    m_p.drawPath(path);
}

void Sketch::flat(const QPainterPath& path, const QColor& fill)
{
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(fill);
    m_p.drawPath(path);
}

void Sketch::outline(const QPainterPath& path, const QColor& colour, double width)
{
    // A negative width, which is the header default, stands for the sketch's own stroke width.
    m_p.setPen(QPen(colour, width < 0 ? m_stroke : width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_p.setBrush(Qt::NoBrush);
    m_p.drawPath(path);
}

void Sketch::line(double x1, double y1, double x2, double y2, const QColor& colour, double width)
{
    m_p.setPen(QPen(colour, width < 0 ? m_stroke : width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Sketch::dot(double x, double y, double r, const QColor& colour)
{
    flat(circle(x, y, r), colour);
}

void Sketch::text(const QRectF& rect, const QString& text, const QColor& colour, double pixelSize, bool bold)
{
    QFont f = uiFont(9, bold);
    // The pixel size overrides the size from `uiFont`, and it is held at 1 or more so that a
    // fractional request below 1 still gives a valid font.
    f.setPixelSize(std::max(1, int(pixelSize)));
    m_p.setFont(f);
    m_p.setPen(colour);
    m_p.drawText(rect, Qt::AlignCenter, text);
}

// For cx = 20, cy = 20 and spread = 5, the eyes sit at x = 15 and x = 25. The smile path is "M 17
// 23 Q 20 26.5 23 23", with its end point reusing the start's y through %2. The Latin-1 buffer
// lives until the end of the full expression, so its pointer stays valid while `svgPath` reads it.
void Sketch::face(double cx, double cy, double spread, bool smile)
{
    dot(cx - spread, cy, 1.5);
    dot(cx + spread, cy, 1.5);
    if (smile)
        outline(svgPath(QStringLiteral("M %1 %2 Q %3 %4 %5 %2")
                            .arg(cx - spread * 0.6)
                            .arg(cy + spread * 0.6)
                            .arg(cx)
                            .arg(cy + spread * 1.3)
                            .arg(cx + spread * 0.6)
                            .toLatin1()
                            .constData()),
                palette::ink, 1.5);
}

} // namespace quillora::art
