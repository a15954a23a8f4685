/*
 * Keeps the application icon as a single list of filled and outlined shapes on a 256-unit square.
 * It renders that list three ways: into a QImage of any size, into SVG text that reuses the same
 * coordinates, and through a QIconEngine that repaints it whenever a pixmap is requested. shapes()
 * rebuilds the list on each call. Its order is the painting order from back to front: shadow,
 * pages, page edges, cover, binding, label, clasp, quill. paintShapes and the SVG writer both walk
 * the list in that order, so the two outputs stack alike.
 */
#include "art/AppIcon.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <vector>

namespace quillora::art {

namespace {

constexpr double Grid = 256.0; // the drawing's own square; every size scales it

// One filled and outlined shape of the drawing. A fill from `top` to `bottom` along the line
// `from`-`to`; a zero outline width draws no outline, a transparent fill none either.
struct Shape
{
    QPainterPath path;
    QColor top;
    QColor bottom;
    // The ends of the fill's gradient line, in grid units. Shapes of one colour pass that colour
    // twice and leave both ends at the origin.
    QPointF from;
    QPointF to;
    QColor outline;
    // At zero the outline colour goes unused and no stroke is drawn or written.
    double outlineWidth = 0;
};

QPainterPath roundedRect(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

std::vector<Shape> shapes()
{
    // A fully transparent colour. A shape whose top and bottom are both this gets no fill when
    // painted and fill "none" in the SVG.
    const QColor none(0, 0, 0, 0);
    std::vector<Shape> out;
    QPainterPath shadow;
    // The shadow ellipse spans x 32..216 and y 218..242, and its gradient runs over the same
    // vertical span.
    shadow.addEllipse(QPointF(124, 230), 92, 12);
    out.push_back({shadow, QColor(0, 0, 0, 60), QColor(0, 0, 0, 30), {0, 218}, {0, 242}, none});
    // The pages, seen at the fore edge behind the cover.
    out.push_back({roundedRect(58, 34, 152, 190, 12),
                   QColor(250, 244, 226),
                   QColor(226, 214, 182),
                   {0, 34},
                   {0, 224},
                   QColor(150, 128, 88),
                   3});
    // Three rules at x 196, 200 and 204, in the strip of pages the cover leaves showing.
    for (int i = 0; i < 3; ++i) {
        QPainterPath edge;
        edge.moveTo(196 + 4 * i, 46);
        edge.lineTo(196 + 4 * i, 212);
        out.push_back({edge, none, none, {}, {}, QColor(196, 180, 140), 1.5});
    }
    // Drawn after the pages, the cover (x 38..192) hides all of them except the 18 units up to x
    // 210 at the fore edge. Its gradient runs corner to corner.
    out.push_back({roundedRect(38, 24, 154, 192, 14),
                   QColor(92, 140, 214),
                   QColor(38, 76, 146),
                   {38, 24},
                   {192, 216},
                   QColor(28, 56, 108),
                   3});
    // The binding and the label of the cover.
    out.push_back(
        {roundedRect(60, 24, 8, 192, 2), QColor(44, 84, 156), QColor(28, 58, 112), {0, 24}, {0, 216}, none});
    // The cover's label, with two short bars drawn over it after it.
    out.push_back({roundedRect(88, 60, 82, 46, 7),
                   QColor(252, 247, 232),
                   QColor(236, 226, 198),
                   {0, 60},
                   {0, 106},
                   QColor(200, 184, 140),
                   2});
    out.push_back(
        {roundedRect(100, 74, 58, 5, 2.5), QColor(120, 104, 74), QColor(120, 104, 74), {}, {}, none});
    out.push_back(
        {roundedRect(100, 87, 40, 5, 2.5), QColor(120, 104, 74), QColor(120, 104, 74), {}, {}, none});
    // The clasp over the fore edge.
    out.push_back({roundedRect(174, 112, 38, 28, 7),
                   QColor(242, 204, 104),
                   QColor(186, 136, 40),
                   {0, 112},
                   {0, 140},
                   QColor(128, 92, 24),
                   2.5});
    // The quill: vane, shaft, nib.
    QPainterPath vane;
    vane.moveTo(116, 202);
    // Two cubics run from the base (116, 202) to the tip (238, 26) and back, enclosing a leaf
    // shape. Its gradient runs from tip to base.
    vane.cubicTo(124, 130, 176, 62, 238, 26);
    vane.cubicTo(226, 96, 178, 168, 116, 202);
    out.push_back(
        {vane, QColor(255, 255, 255), QColor(214, 224, 238), {238, 26}, {116, 202}, QColor(86, 100, 124), 3});
    QPainterPath shaft;
    shaft.moveTo(96, 234);
    shaft.lineTo(214, 66);
    // The shaft is stroke only and is drawn after the vane, so it lies across it.
    out.push_back({shaft, none, none, {}, {}, QColor(86, 100, 124), 3.5});
    QPainterPath nib;
    nib.moveTo(88, 246);
    nib.lineTo(98, 222);
    nib.lineTo(108, 229);
    nib.closeSubpath();
    out.push_back({nib, QColor(52, 52, 60), QColor(52, 52, 60), {}, {}, none});
    return out;
}

// Each shape is filled first and stroked after, so outlines sit on top of the fills. The caller
// sets the scale from grid units.
void paintShapes(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    for (const Shape& s : shapes()) {
        if (s.top.alpha() > 0 || s.bottom.alpha() > 0) {
            QLinearGradient fill(s.from, s.to);
            fill.setColorAt(0, s.top);
            fill.setColorAt(1, s.bottom);
            p.fillPath(s.path, fill);
        }
        if (s.outlineWidth > 0)
            p.strokePath(s.path, QPen(s.outline, s.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

QString number(double v)
{
    // Six significant digits, so 2.5 gives "2.5" and 124 gives "124".
    return QString::number(v, 'g', 6);
}

QString svgColour(const QColor& c)
{
    // The colour's alpha is not included here; the gradient stops carry fill opacity separately.
    return c.name(QColor::HexRgb);
}

// QPainterPath stores a cubic as one CurveToElement, holding the first control point, followed by
// two CurveToDataElements, holding the second control point and the end. The loop reads i + 1 and
// i + 2, then skips past them. The output holds only M, L and C commands.
QString svgPathData(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QStringLiteral("M%1 %2 ").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral("L%1 %2 ").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6 ")
                     .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x), number(end.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    // Drops the space left after the last command.
    return d.trimmed();
}

class PaintedIconEngine final : public QIconEngine
{
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->translate(rect.topLeft());
        // Maps the 256-unit grid onto the rectangle; a non-square rectangle stretches the drawing.
        painter->scale(rect.width() / Grid, rect.height() / Grid);
        paintShapes(*painter);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        // Works in device pixels: a 32 x 32 request at scale 2 paints a 64-pixel image. Its device
        // pixel ratio of 2 makes it show at 32 logical pixels. The side is never below 1.
        const int side = qMax(1, qRound(qMin(size.width(), size.height()) * scale));
        QPixmap out = QPixmap::fromImage(applicationIcon(side));
        out.setDevicePixelRatio(scale);
        return out;
    }
    // The engine holds no state, so a fresh instance is a full copy.
    QIconEngine* clone() const override { return new PaintedIconEngine; }
    QString key() const override { return QStringLiteral("QuilloraPainted"); }
    QString iconName() override { return QStringLiteral("quillora"); }
};

} // namespace

QImage applicationIcon(int size)
{
    // Premultiplied ARGB cleared to transparent, so everything outside the shapes stays
    // see-through. A size of 48 scales the grid by 48/256 = 0.1875.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(size / Grid, size / Grid);
    paintShapes(p);
    return img;
}

QByteArray applicationIconSvg()
{
    // The viewBox is the 256-unit grid itself, so path data is written without scaling.
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                                 "viewBox=\"0 0 256 256\">\n");
    QString defs;
    QString body;
    int gradient = 0;
    for (const Shape& s : shapes()) {
        QString fill = QStringLiteral("none");
        if (s.top.alpha() > 0 || s.bottom.alpha() > 0) {
            // Gradients are numbered g1, g2, … in shape order. userSpaceOnUse puts x1..y2 in the
            // same grid units as the paths. The first arg call fills %1 to %8 and the second fills
            // %9.
            const QString id = QStringLiteral("g%1").arg(++gradient);
            defs += QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" "
                                   "y1=\"%3\" x2=\"%4\" y2=\"%5\">"
                                   "<stop offset=\"0\" stop-color=\"%6\" stop-opacity=\"%7\"/>"
                                   "<stop offset=\"1\" stop-color=\"%8\" stop-opacity=\"%9\"/>"
                                   "</linearGradient>\n")
                        .arg(id, number(s.from.x()), number(s.from.y()), number(s.to.x()), number(s.to.y()),
                             svgColour(s.top), number(s.top.alphaF()), svgColour(s.bottom))
                        .arg(number(s.bottom.alphaF()));
            fill = QStringLiteral("url(#%1)").arg(id);
        }
        QString stroke;
        if (s.outlineWidth > 0)
            stroke = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" "
                                    "stroke-linejoin=\"round\"")
                         .arg(svgColour(s.outline), number(s.outlineWidth));
        // One path element per shape, in list order, which keeps the SVG stacking the same as the
        // painted one. Stroke attributes are left out when the width is zero.
        body += QStringLiteral("<path d=\"%1\" fill=\"%2\"%3/>\n").arg(svgPathData(s.path), fill, stroke);
    }
    // The gradient definitions come before the paths that refer to them.
    svg +=
        QStringLiteral("<defs>\n") + defs + QStringLiteral("</defs>\n") + body + QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QIcon applicationWindowIcon()
{
    return QIcon(new PaintedIconEngine);
}

} // namespace quillora::art
