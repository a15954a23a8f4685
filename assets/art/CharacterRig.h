#pragma once
#include "art/Sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <cmath>

// The drawing kit of the animated characters: limbs as thick rounded strokes with an ink edge, joints
// found from angles, and the cycle's phase. Coordinates are pixels of the 64 x 64 frame.
namespace quillora::art::rig {

inline constexpr double Pi = 3.14159265358979323846;

inline double rad(double degrees)
{
    return degrees * Pi / 180.0;
}

// The point length away from `from`, in the direction `degrees` measured from straight down, positive
// towards +x (forward for a figure facing right).
inline QPointF reach(QPointF from, double degrees, double length)
{
    return from + QPointF(std::sin(rad(degrees)), std::cos(rad(degrees))) * length;
}

// A point turned by `degrees` about the origin and moved to `at`.
inline QPointF turn(QPointF p, double degrees, QPointF at)
{
    const double c = std::cos(rad(degrees)), s = std::sin(rad(degrees));
    return at + QPointF(p.x() * c - p.y() * s, p.x() * s + p.y() * c);
}

// One leg or arm: upper and lower segment and where they end.
struct Joint
{
    QPointF root;
    QPointF middle;
    QPointF end;
};

inline Joint bend(QPointF root, double upperDegrees, double upperLength, double lowerDegrees,
                  double lowerLength)
{
    const QPointF middle = reach(root, upperDegrees, upperLength);
    return {root, middle, reach(middle, lowerDegrees, lowerLength)};
}

class Figure
{
public:
    explicit Figure(QImage& image) : m_p(&image) { m_p.setRenderHint(QPainter::Antialiasing); }

    QPainter& painter() { return m_p; }

    // A filled shape with an ink edge 1.6 px wide.
    void shape(const QPainterPath& path, const QColor& fill)
    {
        m_p.setPen(QPen(palette::ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(fill);
        m_p.drawPath(path);
    }
    void flat(const QPainterPath& path, const QColor& fill)
    {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(fill);
        m_p.drawPath(path);
    }
    void dot(QPointF at, double r, const QColor& colour = palette::ink)
    {
        flat(circle(at.x(), at.y(), r), colour);
    }
    void line(QPointF a, QPointF b, double width, const QColor& colour = palette::ink)
    {
        m_p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawLine(a, b);
    }
    void stroke(const QPainterPath& path, double width, const QColor& colour = palette::ink)
    {
        m_p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawPath(path);
    }
    // A thick stroke along the path with an ink edge: limbs, tails, ropes.
    void limb(const QPainterPath& path, double width, const QColor& colour)
    {
        stroke(path, width + 2.2);
        stroke(path, width, colour);
    }
    void limb(QPointF a, QPointF b, double width, const QColor& colour)
    {
        QPainterPath path(a);
        path.lineTo(b);
        limb(path, width, colour);
    }
    void limb(const Joint& j, double width, const QColor& colour)
    {
        QPainterPath path(j.root);
        path.lineTo(j.middle);
        path.lineTo(j.end);
        limb(path, width, colour);
    }
    // The same joint in two widths: a thicker upper segment (thighs, upper arms).
    void limb(const Joint& j, double upperWidth, double lowerWidth, const QColor& colour)
    {
        limb(j.middle, j.end, lowerWidth, colour);
        limb(j.root, j.middle, upperWidth, colour);
        // the joint again on top, so the upper segment's edge does not cut across the knee
        dot(j.middle, lowerWidth / 2, colour);
    }

private:
    QPainter m_p;
};

// Painters of the ten characters; t is the phase of the cycle, 0 <= t < 1.
void paintWalker(Figure& f, double t);       // 0 行走的人
void paintSwimmingDog(Figure& f, double t);  // 1 小狗游泳
void paintSchoolChild(Figure& f, double t);  // 2 上学
void paintDinosaur(Figure& f, double t);     // 3 恐龙
void paintFrog(Figure& f, double t);         // 4 青蛙
void paintCat(Figure& f, double t);          // 5 猫
void paintDolphin(Figure& f, double t);      // 6 海豚
void paintClown(Figure& f, double t);        // 7 小丑
void paintLion(Figure& f, double t);         // 8 狮子
void paintSkippingGirl(Figure& f, double t); // 9 新增人物

} // namespace quillora::art::rig
