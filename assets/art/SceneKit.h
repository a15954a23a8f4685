#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

// Small painting helpers for the full-window scenes: skies, ridges, stars, glows. Everything is
// deterministic (seeded), so a picture looks the same at every run.
namespace quillora::art::scene {

// A smooth value in 0..1 that wanders along x; the same seed gives the same line.
double wander(double x, int seed, double scale);

void sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);
// A silhouette from the left to the right edge, its top line wandering around baseY, filled down to
// the bottom of the picture.
void ridge(QPainter& p, QSizeF size, double baseY, double amplitude, double scale, int seed,
           const QColor& fill);
void stars(QPainter& p, const QRectF& area, int count, int seed, const QColor& colour,
           double maxRadius = 1.3);
void glow(QPainter& p, QPointF centre, double radius, const QColor& core, const QColor& halo);
void water(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom, int seed);
void fog(QPainter& p, const QRectF& band, const QColor& colour);

} // namespace quillora::art::scene
