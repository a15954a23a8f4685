#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

// The small-picture kit of the gallery and the weather icons: flat shapes with an ink outline,
// drawn on a square design grid that is scaled to the picture.
namespace quillora::art {

namespace palette {
inline const QColor ink{72, 54, 46};
inline const QColor red{232, 90, 79};
inline const QColor darkRed{190, 52, 48};
inline const QColor pink{244, 166, 184};
inline const QColor orange{245, 160, 74};
inline const QColor yellow{247, 209, 84};
inline const QColor green{123, 196, 127};
inline const QColor darkGreen{78, 154, 91};
inline const QColor teal{91, 191, 181};
inline const QColor sky{126, 200, 227};
inline const QColor blue{91, 141, 214};
inline const QColor purple{169, 139, 212};
inline const QColor brown{176, 122, 82};
inline const QColor darkBrown{122, 84, 58};
inline const QColor cream{255, 243, 214};
inline const QColor white{255, 255, 255};
inline const QColor grey{184, 184, 192};
inline const QColor darkGrey{110, 112, 124};
inline const QColor black{60, 56, 60};
} // namespace palette

// Absolute path commands M, L, Q, C and Z with blank- or comma-separated numbers:
// svgPath("M 4 20 Q 20 2 36 20 Z").
QPainterPath svgPath(const char* commands);
QPainterPath circle(double cx, double cy, double r);
QPainterPath ellipse(double cx, double cy, double rx, double ry);
QPainterPath box(double x, double y, double w, double h, double radius = 0);
QPainterPath polygon(std::initializer_list<QPointF> points);

class Sketch
{
public:
    // Paints on image, whose whole area shows the design grid of gridWidth x gridHeight units;
    // outlines are stroke units wide.
    Sketch(QImage& image, double gridWidth, double gridHeight, double stroke = 2.0);

    QPainter& painter() { return m_p; }
    double stroke() const { return m_stroke; }

    void shape(const QPainterPath& path, const QColor& fill); // filled, ink outline
    void flat(const QPainterPath& path, const QColor& fill);  // filled, no outline
    void outline(const QPainterPath& path, const QColor& colour = palette::ink, double width = -1);
    void line(double x1, double y1, double x2, double y2, const QColor& colour = palette::ink,
              double width = -1);
    void dot(double x, double y, double r, const QColor& colour = palette::ink);
    void text(const QRectF& rect, const QString& text, const QColor& colour, double pixelSize,
              bool bold = true);
    // Two eyes and a small smile, for faces centred at (cx, cy).
    void face(double cx, double cy, double spread, bool smile = true);

private:
    QPainter m_p;
    double m_stroke;
};

QImage blankPicture(int width, int height);

} // namespace quillora::art
