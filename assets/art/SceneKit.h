#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <initializer_list>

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

// A fixed pseudo-random value in 0..1 for a lattice point.
double hash2(int x, int y, int seed);
// Smooth value noise in 0..1 over the plane, and its sum over octaves (each twice as fine, half as
// strong), for grain, wood, haze and clouds.
double noise2(double x, double y, int seed);
double fbm2(double x, double y, int seed, int octaves = 4);

// Linear mixes of two colours (alpha included), t clamped to 0..1.
QColor mix(const QColor& a, const QColor& b, double t);
// A colour ramp through evenly spaced stops, t in 0..1.
QColor ramp(std::initializer_list<QColor> stops, double t);

// Per-pixel passes over an opaque picture: f(x, y) gives the new colour from the old. x and y are the
// logical pixel the device pixel lies in, so a pass gives the same picture at every scale.
template <class F> void eachPixel(QImage& image, F f)
{
    const qreal scale = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int ly = int(y / scale);
        for (int x = 0; x < image.width(); ++x)
            line[x] = f(int(x / scale), ly, QColor::fromRgb(line[x])).rgb();
    }
}
// Fine per-pixel grain of +-amount levels, and a soft large-scale mottle of +-amount levels.
void grain(QImage& image, int amount, int seed);
void mottle(QImage& image, double scale, int amount, int seed);
// A soft blur of the whole picture, as if seen out of focus: it is shrunk by the factor and smoothly
// enlarged again.
QImage outOfFocus(const QImage& image, int factor);

} // namespace quillora::art::scene
