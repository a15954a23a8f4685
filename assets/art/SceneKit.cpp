/*
 * Supplies the seeded drawing primitives the scene painters build on. Integer hashes feed smoothed
 * value noise: `wander` runs along a line, while `noise2` and `fbm2` cover the plane. That noise
 * shapes the ridge outlines and drives the per-pixel `grain` and `mottle` passes, which go through
 * `eachPixel` and rewrite each pixel as an opaque colour. The painter helpers `ridge`, `stars`,
 * `glow` and `water` save and restore the painter's state around their own settings; `sky` and
 * `fog` only fill. All randomness comes from the seeds passed in, so the same arguments always
 * paint the same picture.
 */
#include "art/SceneKit.h"
#include "art/Painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

namespace quillora::art::scene {

// Unsigned multiplication wraps modulo 2^32 and mixes the index with the seed, then xor-shifts
// spread the high bits down. Dividing by 2^32 - 1 maps the result into 0..1 with both ends
// reachable.
static double hashUnit(int i, int seed)
{
    quint32 h = quint32(i) * 374761393u + quint32(seed) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h ^ (h >> 16)) / 4294967295.0;
}

// Each octave doubles the frequency and scales the amplitude by 0.45. Dividing by the summed
// amplitudes (1 + 0.45 + 0.2025 = 1.6525) keeps the result in 0..1. Example: x = 30 and scale = 20
// give t = 1.5 in the first octave, so i = 1, f = 0.5 and s = 0.5, and that octave is the midpoint
// of the hashes at 1 and 2.
double wander(double x, int seed, double scale)
{
    // Three octaves of smoothed value noise.
    double value = 0, amplitude = 1, total = 0;
    for (int octave = 0; octave < 3; ++octave) {
        const double t = x / scale * (1 << octave);
        // `floor` rather than truncation keeps negative x in the correct lattice cell, so that f
        // stays in 0..1.
        const int i = int(std::floor(t));
        const double f = t - i;
        // The curve 3f² - 2f³ has zero slope at both ends of a cell, so the line has no kinks at
        // lattice points.
        const double s = f * f * (3 - 2 * f);
        // Offsetting the seed by 101 per octave gives each octave its own hash sequence instead of
        // a scaled copy of the first.
        value += amplitude *
                 (hashUnit(i, seed + octave * 101) * (1 - s) + hashUnit(i + 1, seed + octave * 101) * s);
        total += amplitude;
        amplitude *= 0.45;
    }
    return value / total;
}

void sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// The path starts at the bottom-left corner, traces the top line and comes back along the bottom
// edge. `(wander - 0.5) * 2` lies in -1..1, so the top stays within baseY ± amplitude, and a
// larger noise value means a higher ridge because y grows downward.
void ridge(QPainter& p, QSizeF size, double baseY, double amplitude, double scale, int seed,
           const QColor& fill)
{
    QPainterPath path;
    path.moveTo(0, size.height());
    // Sampling every 2 px up to width + 2 puts the last sample at or past the right edge, so no
    // gap opens before the closing corner. For width 600 the samples run 0, 2, …, 602.
    for (double x = 0; x <= size.width() + 2; x += 2)
        path.lineTo(x, baseY - amplitude * (wander(x, seed, scale) - 0.5) * 2);
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, fill);
    p.restore();
}

void stars(QPainter& p, const QRectF& area, int count, int seed, const QColor& colour, double maxRadius)
{
    // A generator seeded from the argument repeats the same sequence on every call, so the star
    // field never changes between runs.
    QRandomGenerator rng{quint32(seed)};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        // Radii lie in 0.3 .. 0.3 + maxRadius, so even the smallest star stays visible.
        const double r = 0.3 + rng.bounded(maxRadius);
        QColor c = colour;
        // Opacity lies in 0.35..1, which scatters faint and bright stars among one another.
        c.setAlphaF(0.35 + rng.bounded(0.65));
        p.setBrush(c);
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

void glow(QPainter& p, QPointF centre, double radius, const QColor& core, const QColor& halo)
{
    // The halo reaches three times the core radius and fades from the halo colour to a transparent
    // copy of it.
    QRadialGradient g(centre, radius * 3);
    QColor clear = halo;
    clear.setAlpha(0);
    g.setColorAt(0, halo);
    g.setColorAt(1, clear);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius * 3, radius * 3);
    // The core is drawn after the halo so that it sits on top of the halo's brightest part.
    p.setBrush(core);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void water(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom, int seed)
{
    // The vertical gradient from `sky` is the water body; the 60 strokes that follow are glints on
    // it.
    sky(p, area, top, bottom);
    QRandomGenerator rng{quint32(seed)};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 60; ++i) {
        const double y = area.top() + rng.bounded(area.height());
        const double x = area.left() + rng.bounded(area.width());
        // Stroke length grows with depth in the band. A stroke at the top is at most 10 px long,
        // while one at the bottom can reach 40 px.
        const double w = 6 + rng.bounded(30.0) * (y - area.top()) / area.height() + 4;
        p.setPen(QPen(QColor(255, 255, 255, 30 + rng.bounded(40)), 1));
        p.drawLine(QPointF(x, y), QPointF(x + w, y));
    }
    p.restore();
}

void fog(QPainter& p, const QRectF& band, const QColor& colour)
{
    // The band is transparent at its top and bottom edges and reaches full colour only at its
    // middle, so it blends in without hard edges.
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    QColor clear = colour;
    clear.setAlpha(0);
    g.setColorAt(0, clear);
    g.setColorAt(0.5, colour);
    g.setColorAt(1, clear);
    p.fillRect(band, g);
}

double hash2(int x, int y, int seed)
{
    // This mixes like `hashUnit` but with a third term for y, and it also returns values in 0..1
    // inclusive.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h) / 4294967295.0;
}

// The four corner hashes of the cell are blended bilinearly with smoothstep weights, so the
// surface stays in 0..1 and is smooth across cell borders. Example: x = 2.5 and y = 0 give the
// average of the hashes at (2,0) and (3,0).
double noise2(double x, double y, int seed)
{
    const double fx0 = std::floor(x), fy0 = std::floor(y);
    const int ix = int(fx0), iy = int(fy0);
    double sx = x - fx0, sy = y - fy0;
    sx = sx * sx * (3 - 2 * sx);
    sy = sy * sy * (3 - 2 * sy);
    const double top = hash2(ix, iy, seed) * (1 - sx) + hash2(ix + 1, iy, seed) * sx;
    const double bottom = hash2(ix, iy + 1, seed) * (1 - sx) + hash2(ix + 1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

double fbm2(double x, double y, int seed, int octaves)
{
    double value = 0, amplitude = 1, total = 0, frequency = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave has twice the frequency, half the amplitude and a seed offset by 131.
        // Dividing by the amplitude total keeps the sum in 0..1.
        value += amplitude * noise2(x * frequency, y * frequency, seed + octave * 131);
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
    }
    return value / total;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Clamping t means no value of t can extrapolate past either colour. All four channels, alpha
    // included, are blended in floating point.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor ramp(std::initializer_list<QColor> stops, double t)
{
    const int n = int(stops.size());
    if (n == 1)
        return *stops.begin();
    // Scaling t by the number of segments picks the segment and the position within it. With three
    // stops and t = 0.75, t becomes 1.5, so stops 1 and 2 are mixed at 0.5.
    t = std::clamp(t, 0.0, 1.0) * (n - 1);
    // Capping i at n - 2 makes t = 1 land at the end of the last segment instead of past the final
    // stop. With n = 3 and t = 2, i = 1 and the weight is 1.
    const int i = std::min(int(t), n - 2);
    return mix(stops.begin()[i], stops.begin()[i + 1], t - i);
}

static int clampChannel(double v)
{
    // Rounding before clamping keeps a channel such as 254.6 at 255 rather than truncating it to
    // 254.
    return std::clamp(int(std::lround(v)), 0, 255);
}

void grain(QImage& image, int amount, int seed)
{
    eachPixel(image, [&](int x, int y, QColor c) {
        // The same offset d, within ±amount, goes to all three channels, so only brightness
        // changes and hue is kept. The offset is hashed per logical pixel.
        const double d = (hash2(x, y, seed) - 0.5) * 2 * amount;
        return QColor(clampChannel(c.red() + d), clampChannel(c.green() + d), clampChannel(c.blue() + d));
    });
}

void mottle(QImage& image, double scale, int amount, int seed)
{
    eachPixel(image, [&](int x, int y, QColor c) {
        // Dividing the coordinates by scale makes the noise features roughly scale logical pixels
        // across.
        const double d = (fbm2(x / scale, y / scale, seed, 3) - 0.5) * 2 * amount;
        return QColor(clampChannel(c.red() + d), clampChannel(c.green() + d), clampChannel(c.blue() + d));
    });
}

QImage outOfFocus(const QImage& image, int factor)
{
    // The `max` with 1 keeps the shrunken size from reaching zero when a side is smaller than the
    // factor.
    const QSize small(std::max(1, logicalSize(image).width() / factor),
                      std::max(1, logicalSize(image).height() / factor));
    // Converting back returns the input's pixel format, whatever format the two scalings produced.
    return scaledTo(scaledTo(image, small), logicalSize(image)).convertToFormat(image.format());
}

} // namespace quillora::art::scene
