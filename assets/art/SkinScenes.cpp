// The sixteen scenes behind the main window's frames. The body and the button column cover the middle
// and the right of the window, so each scene shows itself in the title strip, in the margins and in the
// lower band around the naming area, the tool icons and the status area; its motif is placed there.
#include "art/SkinScenes.h"
#include "art/Painters.h"
#include "art/SceneKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <array>
#include <cmath>
#include <vector>

namespace quillora::art {

using namespace scene;

namespace {

constexpr double Pi = 3.14159265358979323846;

// The open space between the tool icons' frame and the status area, where a scene's centre piece shows.
constexpr double StageX = 287;

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The colour is taken by value, so the caller's colour is not changed.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The disc stays solid out to `hardness` × radius and then fades to transparent. Capping hardness
// at 0.95 keeps some fade. The painter's pen is left as NoPen and its brush as this gradient.
void softDisc(QPainter& p, QPointF centre, double radius, const QColor& core, double hardness = 0.0)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, core);
    g.setColorAt(std::clamp(hardness, 0.0, 0.95), core);
    g.setColorAt(1, withAlpha(core, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// 01: plain light blue-grey paper with a soft light from the upper left.
void plain(QImage& img)
{
    // The painter lives in its own block so that it has finished with the image before `mottle`
    // and `grain` rewrite pixels directly.
    const QSizeF s = logicalSize(img);
    {
        QPainter p(&img);
        sky(p, QRectF(QPointF(), s), QColor(238, 242, 247), QColor(200, 210, 224));
        // The light's centre lies above the top edge at 12% of the width, so the brightness falls
        // off from the upper left.
        QRadialGradient light(QPointF(s.width() * 0.12, -s.height() * 0.15), s.width() * 0.95);
        light.setColorAt(0, QColor(255, 255, 255, 110));
        light.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(QPointF(), s), light);
        // a fine twill, the weave of a plain cloth cover
        p.setPen(QPen(QColor(255, 255, 255, 34), 1));
        // Each line rises at 45 degrees. Starting at x = -height lets the lines also cover the
        // lower-left corner, with one line every 4 px.
        for (double x = -s.height(); x < s.width(); x += 4)
            p.drawLine(QPointF(x, s.height()), QPointF(x + s.height(), 0));
    }
    // The mottle comes before the grain, so the fine grain sits over the broad patches.
    mottle(img, 170, 4, 11);
    grain(img, 2, 12);
}

// A four-pointed glint with a soft halo.
void glint(QPainter& p, QPointF at, double size, const QColor& colour)
{
    // The halo spans 1.1 × size at low alpha, behind the sharp star.
    softDisc(p, at, size * 1.1, withAlpha(colour, 90));
    QPainterPath star;
    // Four quadratic curves with their control point at the centre pull each side inward, giving
    // four thin points that are size long.
    star.moveTo(at.x(), at.y() - size);
    star.quadTo(at, QPointF(at.x() + size, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() + size));
    star.quadTo(at, QPointF(at.x() - size, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() - size));
    p.fillPath(star, colour);
}

// 02: crystal green, a field of clear green facets with glints.
void crystal(QImage& img)
{
    const QSizeF s = logicalSize(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(QPointF(), s), QColor(190, 236, 206), QColor(104, 186, 148));
    // Each lattice cell is 44 px and splits into two triangles.
    const double cell = 44;
    // Two extra columns and rows make the jittered lattice reach past the right and bottom edges.
    const int cols = int(s.width() / cell) + 2, rows = int(s.height() / cell) + 2;
    const auto point = [&](int c, int r) {
        // Lattice points on the outer border are not jittered, so the tiling's outline stays
        // straight. Inner points move by up to ±0.4 cell. Because a point depends only on (c, r),
        // neighbouring cells share corners and the facets tile without gaps.
        const bool edgeX = c == 0 || c == cols, edgeY = r == 0 || r == rows;
        return QPointF(c * cell + (edgeX ? 0 : (hash2(c, r, 21) - 0.5) * cell * 0.8),
                       r * cell + (edgeY ? 0 : (hash2(c, r, 22) - 0.5) * cell * 0.8));
    };
    const auto facet = [&](QPointF a, QPointF b, QPointF c, int seed) {
        const QPointF centre = (a + b + c) / 3;
        // the facets catch a light band that runs from the upper left to the lower right
        const double band = std::exp(-std::pow((centre.x() * 0.55 - centre.y() + 40) / 150.0, 2));
        const double tilt = hash2(seed, 7, 23);
        const double depth = centre.y() / s.height();
        // Deeper facets and facets with a higher tilt lean toward the darker green.
        QColor base = mix(QColor(206, 244, 220), QColor(70, 166, 122), depth * 0.75 + tilt * 0.35);
        base = mix(base, QColor(236, 255, 244), band * 0.55);
        // The gradient runs from one corner to the middle of the opposite edge, so each triangle
        // is shaded across its full depth.
        QLinearGradient g(a, (b + c) / 2);
        g.setColorAt(0, base.lighter(100 + int(tilt * 12)));
        g.setColorAt(1, base.darker(100 + int((1 - tilt) * 10)));
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        path.lineTo(c);
        path.closeSubpath();
        p.setPen(QPen(QColor(255, 255, 255, 60 + int(band * 80)), 0.8));
        p.setBrush(g);
        p.drawPath(path);
    };
    // The seed grows with every triangle, so each facet gets its own tilt.
    int seed = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QPointF a = point(c, r), b = point(c + 1, r), d = point(c + 1, r + 1), e = point(c, r + 1);
            // The hash picks which diagonal splits the cell, so the triangles do not all lean the
            // same way.
            if (hash2(c, r, 24) < 0.5) {
                facet(a, b, d, ++seed);
                facet(a, d, e, ++seed);
            } else {
                facet(a, b, e, ++seed);
                facet(b, d, e, ++seed);
            }
        }
    }
    QRandomGenerator rng(25);
    for (int i = 0; i < 18; ++i) {
        const QPointF at(rng.bounded(s.width()), rng.bounded(s.height()));
        glint(p, at, 3 + rng.bounded(5.0), QColor(255, 255, 255, 210));
    }
    // These four glints sit at fixed places, including the stage, where the frames leave the scene
    // visible.
    for (const QPointF& at : {QPointF(StageX, 402), QPointF(262, 20), QPointF(590, 300), QPointF(30, 470)})
        glint(p, at, 8, QColor(255, 255, 255, 235));
}

// 03: a clear blue sky with soft white clouds.
void clearBlue(QImage& img)
{
    const QSizeF s = logicalSize(img);
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, s.height());
        g.setColorAt(0, QColor(30, 110, 210));
        g.setColorAt(0.55, QColor(84, 162, 236));
        g.setColorAt(1, QColor(176, 220, 250));
        p.fillRect(QRectF(QPointF(), s), g);
        p.setRenderHint(QPainter::Antialiasing);
        // The sun sits just inside the top-right corner, partly above the picture.
        glow(p, QPointF(s.width() - 30, 10), 16, QColor(255, 255, 250, 230), QColor(255, 255, 230, 110));
    }
    // clouds: a threshold of layered noise, denser towards the lower band and a few wisps up high
    eachPixel(img, [&](int x, int y, QColor c) {
        const double yn = y / s.height();
        // The x coordinate is divided by more than y, so the clouds stretch into wide horizontal
        // banks.
        const double n = fbm2(x / 120.0, y / 46.0, 31, 5);
        // The threshold is 0.62 in most of the sky. It drops by up to 0.14 near the bottom to
        // allow more cloud there, and by 0.08 at the very top for the high wisps, an effect that
        // fades out by 12% of the height. This gives 0.54 at yn = 0, 0.62 at yn = 0.3 and 0.48 at
        // yn = 1.
        const double cover =
            0.62 - 0.14 * smoothstep(0.55, 0.95, yn) - 0.08 * (1 - smoothstep(0.0, 0.12, yn));
        // Density rises from 0 to 1 over the 0.16 of noise above the threshold, so cloud edges
        // stay soft.
        const double d = smoothstep(cover, cover + 0.16, n);
        // Returning early leaves pure sky pixels untouched and skips the second noise lookup.
        if (d <= 0)
            return c;
        const double shade = fbm2(x / 40.0, y / 18.0 + 3, 32, 3);
        const QColor cloud = mix(QColor(255, 255, 255), QColor(196, 214, 236), shade * 0.6 + (1 - d) * 0.3);
        // Weighting by d × 0.95 lets at least 5% of the sky show through even the densest cloud.
        return mix(c, cloud, d * 0.95);
    });
    grain(img, 1, 33);
}

// 04: warm yellow, a golden wheat field under a low sun.
void warmYellow(QImage& img)
{
    const QSizeF s = logicalSize(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at y = 380, and the part below it takes its last colour.
    QLinearGradient g(0, 0, 0, 380);
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(0.7, QColor(255, 222, 130));
    g.setColorAt(1, QColor(255, 206, 104));
    p.fillRect(QRectF(QPointF(), s), g);
    glow(p, QPointF(StageX + 40, 352), 20, QColor(255, 252, 226), QColor(255, 232, 150, 170));
    softDisc(p, QPointF(560, 0), 90, QColor(255, 250, 220, 120));
    // Three ridges, each lower, steeper in grain and darker, layer the field from back to front.
    ridge(p, s, 372, 10, 170, 41, QColor(240, 190, 84));
    ridge(p, s, 400, 12, 120, 42, QColor(228, 168, 58));
    ridge(p, s, 436, 10, 90, 43, QColor(214, 150, 44));
    // the wheat: stalks grow taller towards the front, each with its ear
    QRandomGenerator rng(44);
    for (int i = 0; i < 2200; ++i) {
        // Raising a uniform value to the power 0.7 pushes it toward 1, so more stalks stand in the
        // nearer, lower rows.
        const double depth = std::pow(rng.bounded(1.0), 0.7);
        // Depth 0 places a stalk on the far ridge at y = 372. Depth 1 places it at height + 6,
        // just below the picture.
        const double y = 372 + depth * (s.height() - 366);
        // x runs from -5 to width + 5, so leaning stalks also fill the side edges.
        const double x = rng.bounded(s.width() + 10) - 5;
        const double len = 5 + depth * 16 + rng.bounded(4.0);
        // The factor (u - 0.3) ranges over -0.3..0.7, so most stalks lean to the right, by up to
        // 35% of their length.
        const double lean = (rng.bounded(1.0) - 0.3) * len * 0.35;
        const QColor c =
            mix(QColor(255, 226, 140), QColor(176, 112, 24), rng.bounded(1.0) * 0.8 + depth * 0.2);
        p.setPen(QPen(c, 0.6 + depth * 0.6, Qt::SolidLine, Qt::RoundCap));
        const QPointF top(x + lean, y - len);
        p.drawLine(QPointF(x, y), top);
        p.setPen(QPen(c.lighter(108), 1.4 + depth * 1.4, Qt::SolidLine, Qt::RoundCap));
        // The ear is a thicker, lighter and shorter stroke that continues the stalk's lean.
        p.drawLine(top, top + QPointF(lean * 0.15, -2.5 - depth * 3));
    }
    // drifting chaff in the warm air
    stars(p, QRectF(0, 0, s.width(), 360), 70, 45, QColor(255, 255, 235), 1.2);
}

// A cherry petal, notched at its tip, about size long.
QPainterPath petalPath(double size)
{
    // The petal points along +x from the origin, so callers position it with translate and rotate.
    // The tip is notched by two points at ±0.08 × size around an inner point at 0.86 × size.
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(size * 0.45, -size * 0.35, size * 0.95, -size * 0.3, size, -size * 0.08);
    path.lineTo(size * 0.86, 0);
    path.lineTo(size, size * 0.08);
    path.cubicTo(size * 0.95, size * 0.3, size * 0.45, size * 0.35, 0, 0);
    return path;
}

// A cherry blossom: five notched petals around a deep pink heart.
void blossom(QPainter& p, QPointF at, double r, double turn, int alpha)
{
    p.save();
    p.translate(at);
    p.rotate(turn);
    // Rotating 72 degrees after each petal spaces the five petals evenly, and `restore` undoes the
    // rotations afterwards.
    for (int k = 0; k < 5; ++k) {
        QRadialGradient g(QPointF(), r);
        g.setColorAt(0, QColor(236, 128, 160, alpha));
        g.setColorAt(0.45, QColor(255, 206, 222, alpha));
        g.setColorAt(1, QColor(255, 238, 244, alpha));
        p.setPen(QPen(QColor(226, 150, 176, alpha), 0.5));
        p.setBrush(g);
        p.drawPath(petalPath(r));
        p.rotate(72);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 214, 120, alpha));
    for (int k = 0; k < 5; ++k) {
        // The five stamens sit at 0.3 r from the centre, with an offset of 0.3 rad so they fall
        // between petals.
        const double a = k * 2 * Pi / 5 + 0.3;
        p.drawEllipse(QPointF(std::cos(a), std::sin(a)) * r * 0.3, 0.7, 0.7);
    }
    p.restore();
}

// A cherry branch that forks a few times and flowers along its twigs.
void blossomBranch(QPainter& p, QPointF from, double angle, double length, double width, int depth,
                   QRandomGenerator& rng)
{
    const QPointF dir(std::cos(angle), std::sin(angle));
    const QPointF to = from + dir * length;
    // The control point moves sideways by up to ±15% of the length, perpendicular to the branch,
    // so each segment curves slightly.
    const QPointF bend =
        (from + to) / 2 + QPointF(-dir.y(), dir.x()) * (rng.bounded(1.0) - 0.5) * length * 0.3;
    QPainterPath path;
    path.moveTo(from);
    path.quadTo(bend, to);
    p.strokePath(path, QPen(QColor(104, 64, 66), width, Qt::SolidLine, Qt::RoundCap));
    // At depth 0 the twig ends in a cluster of four blossoms scattered within ±7 px of its tip,
    // and recursion stops.
    if (depth == 0) {
        for (int i = 0; i < 4; ++i)
            blossom(p, to + QPointF(rng.bounded(14.0) - 7, rng.bounded(14.0) - 7), 5 + rng.bounded(3.0),
                    rng.bounded(72.0), 235);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        // Two blossoms sit along the segment between 30% and 90% of its length, pushed up to ±7 px
        // sideways.
        const double t = 0.3 + rng.bounded(0.6);
        const QPointF along = path.pointAtPercent(t);
        blossom(p, along + QPointF(-dir.y(), dir.x()) * (rng.bounded(1.0) - 0.5) * 14, 4.5 + rng.bounded(2.5),
                rng.bounded(72.0), 230);
    }
    const int forks = 2 + int(rng.bounded(2));
    for (int i = 0; i < forks; ++i) {
        // Forks fan out symmetrically around the parent's angle, 0.55 rad apart. With three forks
        // the offsets are -0.55, 0 and 0.55, each jittered by up to ±0.15.
        const double turn = (i - (forks - 1) / 2.0) * 0.55 + (rng.bounded(1.0) - 0.5) * 0.3;
        // Every fork is 60–80% as long and 62% as wide as its parent and draws from the same
        // generator, so the draw order fixes the whole bough.
        blossomBranch(p, to, angle + turn, length * (0.6 + rng.bounded(0.2)), width * 0.62, depth - 1, rng);
    }
}

// 05: soft pink and nostalgic: a faded photograph's light, a cherry bough, drifting petals, grain and
// a vignette.
void nostalgicPink(QImage& img)
{
    const QSizeF s = logicalSize(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(QPointF(), s), QColor(252, 230, 232), QColor(236, 190, 202));
        // the warm light leak of an old print
        softDisc(p, QPointF(0, 0), 300, QColor(255, 220, 190, 160));
        softDisc(p, QPointF(s.width(), s.height()), 240, QColor(255, 206, 186, 110));
        // This one generator also drives the branches and petals below, so changing any earlier
        // count moves everything drawn after it.
        QRandomGenerator rng(51);
        for (int i = 0; i < 34; ++i) {
            const QPointF at(rng.bounded(s.width()), rng.bounded(s.height()));
            const double r = 8 + rng.bounded(34.0);
            softDisc(p, at, r, QColor(255, 250, 250, 60 + rng.bounded(50)), 0.65);
        }
        // boughs reach in from the upper right and the lower left
        blossomBranch(p, QPointF(s.width() + 6, -4), Pi * 0.94, 110, 6, 3, rng);
        blossomBranch(p, QPointF(s.width() + 4, 120), Pi * 1.02, 60, 4, 2, rng);
        // An angle of -0.42π points up and a little right, so this bough rises from below the
        // bottom edge at the stage.
        blossomBranch(p, QPointF(StageX - 24, s.height() + 6), -Pi * 0.42, 56, 5, 3, rng);
        for (int i = 0; i < 90; ++i) {
            const QPointF at(rng.bounded(s.width()), rng.bounded(s.height()));
            const double size = 5 + rng.bounded(7.0);
            p.save();
            p.translate(at);
            p.rotate(rng.bounded(360.0));
            QLinearGradient g(0, 0, size, 0);
            g.setColorAt(0, QColor(236, 140, 170, 220));
            g.setColorAt(1, QColor(255, 222, 232, 220));
            p.fillPath(petalPath(size), g);
            p.restore();
        }
        // the vignette of the lens and the faded warmth of the print
        QRadialGradient v(QPointF(s.width() / 2, s.height() / 2), s.width() * 0.72);
        // The vignette stays clear out to 55% of its radius and darkens only toward the corners.
        v.setColorAt(0.55, QColor(120, 60, 80, 0));
        v.setColorAt(1, QColor(120, 60, 80, 80));
        p.fillRect(QRectF(QPointF(), s), v);
        p.fillRect(QRectF(QPointF(), s), QColor(255, 226, 200, 30));
    }
    mottle(img, 90, 4, 52);
    grain(img, 6, 53);
}

// 06: fiery red: flames rise from the bottom, embers drift up into a crimson sky.
void fieryRed(QImage& img)
{
    const QSizeF s = logicalSize(img);
    // The old colour is ignored, because this pass paints the whole background.
    eachPixel(img, [&](int x, int y, QColor) {
        const double h = y / s.height();
        const double n = fbm2(x / 34.0, y / 58.0, 61, 4);
        const double tongues = fbm2(x / 16.0, y / 90.0, 62, 3);
        // Heat rises with height in the picture and crosses zero around h = 0.53 when the noise is
        // neutral; at the bottom edge it reaches 0.8. The two noise terms push flame tongues up
        // and cut them back.
        const double heat = h * 1.7 - 0.9 + (n - 0.5) * 1.2 + (tongues - 0.5) * 0.55;
        const QColor sky = mix(QColor(74, 4, 14), QColor(160, 16, 20), h);
        if (heat <= 0)
            return sky;
        const QColor flame = ramp({QColor(160, 16, 20), QColor(214, 36, 18), QColor(240, 84, 22),
                                   QColor(252, 140, 36), QColor(255, 200, 80), QColor(255, 236, 160)},
                                  heat * 1.25);
        // Mixing over the first 0.12 of heat softens the flames' edge against the sky.
        return mix(sky, flame, smoothstep(0, 0.12, heat));
    });
    // The painter opens only after the pixel pass has finished writing the image.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(63);
    for (int i = 0; i < 110; ++i) {
        const QPointF at(rng.bounded(s.width()), rng.bounded(s.height() * 0.8));
        const double r = 0.6 + rng.bounded(1.6);
        softDisc(p, at, r * 3.5, QColor(255, 150, 40, 60));
        p.setBrush(QColor(255, 214, 120, 160 + rng.bounded(90)));
        // This ellipse has no outline because `softDisc` left the pen as NoPen.
        p.drawEllipse(at, r, r);
    }
}

// 07: calm grey: a raked gravel garden with a cairn of smooth stones.
void calmGrey(QImage& img)
{
    const QSizeF s = logicalSize(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(QPointF(), s), QColor(224, 224, 226), QColor(184, 186, 190));
        // the rake's furrows, bending around the stones
        const QPointF stones[] = {{StageX, 452}, {590, 476}};
        for (double y0 = 3; y0 < s.height() + 6; y0 += 6.5) {
            QPainterPath line;
            for (double x = 0; x <= s.width(); x += 3) {
                double y = y0 + std::sin(x / 90.0 + y0 / 40.0) * 1.5;
                for (const QPointF& st : stones) {
                    // Distance is measured from the furrow's rest line y0, so the bend does not
                    // feed back into itself.
                    const double d = std::hypot(x - st.x(), y0 - st.y());
                    if (d < 64)
                        y += (y0 < st.y() ? -1 : 1) * (64 - d) * 0.35;
                }
                // The first sample starts the path, and every later sample extends it.
                x == 0 ? line.moveTo(x, y) : line.lineTo(x, y);
            }
            // A faint dark copy 1 px lower gives each lit ridge its shadow.
            p.strokePath(line.translated(0, 1), QPen(QColor(150, 152, 158, 70), 1));
            p.strokePath(line, QPen(QColor(246, 246, 248, 110), 1));
        }
        for (const QPointF& st : stones) {
            // Rings from 18 to 55 px, flattened to 78%, are raked around each stone over the
            // furrows.
            for (double r = 18; r < 58; r += 6.5) {
                p.setPen(QPen(QColor(246, 246, 248, 90), 1));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(st, r, r * 0.78);
            }
        }
        // the stones: smooth, lit from the upper left, each casting a soft shadow
        const auto stone = [&](QPointF c, double rx, double ry, const QColor& tone) {
            // The shadow is offset down and to the right, which matches light from the upper left.
            softDisc(p, c + QPointF(3, ry * 0.7), rx * 1.25, QColor(60, 60, 66, 60));
            QRadialGradient g(c - QPointF(rx * 0.35, ry * 0.45), rx * 1.3);
            g.setColorAt(0, tone.lighter(135));
            g.setColorAt(0.6, tone);
            g.setColorAt(1, tone.darker(135));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, rx, ry);
        };
        // The cairn is stacked from the largest stone up, each one higher and smaller so that it
        // sits on the one below.
        stone(QPointF(StageX, 468), 24, 10, QColor(118, 120, 126));
        stone(QPointF(StageX - 2, 450), 18, 8.5, QColor(140, 140, 146));
        stone(QPointF(StageX + 1, 435), 13, 7, QColor(104, 106, 112));
        stone(QPointF(StageX, 423), 8, 5, QColor(150, 150, 156));
        stone(QPointF(590, 476), 20, 9, QColor(130, 130, 136));
    }
    grain(img, 3, 71);
}

QPainterPath crescent(QPointF centre, double r)
{
    QPainterPath moon;
    moon.addEllipse(centre, r, r);
    QPainterPath bite;
    // Cutting out a larger-offset circle up and to the right leaves a thin crescent along the
    // lower-left rim.
    bite.addEllipse(centre + QPointF(r * 0.45, -r * 0.25), r * 0.9, r * 0.9);
    return moon.subtracted(bite);
}

// 08: a pensive dusk: violet sky, the first stars, a thin moon over dark hills.
void duskViolet(QImage& img)
{
    const QSizeF s = logicalSize(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(40, 30, 84));
    g.setColorAt(0.45, QColor(92, 66, 146));
    g.setColorAt(0.74, QColor(168, 118, 178));
    g.setColorAt(0.88, QColor(232, 170, 184));
    g.setColorAt(1, QColor(246, 200, 188));
    p.fillRect(QRectF(QPointF(), s), g);
    // Stars are drawn only in the darker upper 230 px.
    stars(p, QRectF(0, 0, s.width(), 230), 120, 81, QColor(255, 250, 240), 1.1);
    // long thin clouds lit from below
    QRandomGenerator rng(82);
    for (int i = 0; i < 9; ++i) {
        const double y = 330 + rng.bounded(90.0);
        const double x = rng.bounded(s.width());
        const double w = 80 + rng.bounded(160.0);
        QLinearGradient cg(x - w / 2, 0, x + w / 2, 0);
        cg.setColorAt(0, QColor(255, 190, 200, 0));
        cg.setColorAt(0.5, QColor(255, 196, 206, 90));
        cg.setColorAt(1, QColor(255, 190, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(cg);
        p.drawEllipse(QPointF(x, y), w / 2, 2 + rng.bounded(2.5));
    }
    const QPointF moon(StageX + 6, 392);
    // The core is fully transparent, so this call adds only a small halo around the moon.
    glow(p, moon, 1, QColor(0, 0, 0, 0), QColor(255, 236, 220, 70));
    softDisc(p, moon, 30, QColor(255, 230, 220, 60));
    p.fillPath(crescent(moon, 11), QColor(255, 246, 228));
    // Three ridges, each lower and darker than the last, come forward out of the dusk.
    ridge(p, s, 440, 14, 150, 83, QColor(104, 74, 142));
    ridge(p, s, 458, 10, 100, 84, QColor(70, 48, 108));
    ridge(p, s, 474, 6, 70, 85, QColor(42, 28, 72));
}

// 09: wood grain: warm planks with their rings, fibres, seams and a knot.
void woodGrain(QImage& img)
{
    // Each board row is 54 logical pixels tall.
    const double plank = 54;
    const QColor light(222, 178, 126), dark(150, 98, 54);
    eachPixel(img, [&](int x, int y, QColor) {
        const int row = int(y / plank);
        const double ly = y - row * plank;
        // the boards meet end to end at a different place in every row
        const double joint = 120 + hash2(row, 0, 91) * 360;
        const int piece = x < joint ? 0 : 1;
        // The seed differs for every row and piece, so the two boards of a row have unrelated
        // grain.
        const int seed = 92 + row * 7 + piece;
        const double tone = (hash2(row, piece, 93) - 0.5) * 0.18;
        // The position within the row is warped by noise of about ±23 px, plus a slight per-board
        // slope, so the rings run as long wavy bands.
        double d =
            ly + (fbm2(x / 190.0, y / 38.0, seed, 4) - 0.5) * 46 + x * (hash2(row, piece, 94) - 0.5) * 0.05;
        // a knot pulls the rings around it
        const QPointF knot(60 + hash2(row, piece, 95) * 480, row * plank + 14 + hash2(row, piece, 96) * 26);
        // Dividing the horizontal distance by 2.6 stretches the knot along the grain.
        const double kd = std::hypot((x - knot.x()) / 2.6, y - knot.y());
        // About a third of the boards carry a knot.
        const bool hasKnot = hash2(row, piece, 97) < 0.35;
        if (hasKnot)
            d += 22 * std::exp(-kd / 9.0);
        // Rings repeat every 7 units of d.
        const double ring = 0.5 + 0.5 * std::sin(2 * Pi * d / 7.0);
        const double fibre = fbm2(x / 70.0, y / 1.3, seed + 3, 2);
        // Cubing the ring value keeps the dark lines thin between wide light bands.
        double t = 0.28 + 0.42 * std::pow(ring, 3) + 0.28 * (fibre - 0.5) + tone;
        if (hasKnot)
            t += 0.5 * std::exp(-kd / 3.5);
        QColor c = mix(light, dark, t);
        // seams between the boards: a dark gap with a lit edge below it
        if (ly < 1.0 || std::abs(x - joint) < 0.8)
            c = QColor(96, 60, 30);
        else if (ly < 2.0 || std::abs(x - joint - 1.5) < 0.8)
            c = c.lighter(112);
        return c;
    });
    grain(img, 3, 98);
}

// 10: a playful pattern: confetti of dots, rings, triangles, crosses, waves and stars.
void playful(QImage& img)
{
    const QSizeF s = logicalSize(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(), s), QColor(255, 250, 238));
    // soft diagonal stripes of colour under the confetti
    const QColor stripes[] = {QColor(255, 226, 226), QColor(226, 244, 255), QColor(255, 244, 204),
                              QColor(230, 250, 236)};
    // The stripes slant left by 0.6 × height, so starting at i = -20 lets the bands that begin
    // off-screen still cover the bottom-left.
    for (int i = -20; i < 30; ++i) {
        QPainterPath band;
        const double x = i * 48.0;
        band.moveTo(x, 0);
        band.lineTo(x + 24, 0);
        band.lineTo(x + 24 - s.height() * 0.6, s.height());
        band.lineTo(x - s.height() * 0.6, s.height());
        band.closeSubpath();
        // Adding 40 keeps the index non-negative for i down to -20; for example, i = -20 gives 20
        // % 4 = 0.
        p.fillPath(band, withAlpha(stripes[(i + 40) % 4], 150));
    }
    const QColor candy[] = {QColor(246, 98, 96),  QColor(252, 184, 40),  QColor(48, 184, 140),
                            QColor(64, 150, 236), QColor(158, 112, 226), QColor(244, 116, 178)};
    const double cell = 34;
    for (int r = 0; r * cell < s.height() + cell; ++r) {
        for (int c = 0; c * cell < s.width() + cell; ++c) {
            // Odd rows shift by half a cell, and each piece is jittered by ±7 px.
            const QPointF at(c * cell + (r % 2) * cell / 2 + (hash2(c, r, 101) - 0.5) * 14,
                             r * cell + (hash2(c, r, 102) - 0.5) * 14);
            // The % 6 catches a hash of exactly 1, which would otherwise index 6.
            const QColor colour = candy[int(hash2(c, r, 103) * 6) % 6];
            const double size = 4 + hash2(c, r, 104) * 4;
            p.save();
            p.translate(at);
            p.rotate(hash2(c, r, 105) * 360);
            const QPen pen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            // A hash of exactly 1 gives 6, which falls through to the star.
            switch (int(hash2(c, r, 106) * 6)) {
            case 0:
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawEllipse(QPointF(), size * 0.7, size * 0.7);
                break;
            case 1:
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(), size * 0.8, size * 0.8);
                break;
            case 2: {
                QPainterPath t;
                t.moveTo(0, -size);
                t.lineTo(size * 0.9, size * 0.6);
                t.lineTo(-size * 0.9, size * 0.6);
                t.closeSubpath();
                p.fillPath(t, colour);
                break;
            }
            case 3:
                p.setPen(pen);
                p.drawLine(QPointF(-size * 0.8, 0), QPointF(size * 0.8, 0));
                p.drawLine(QPointF(0, -size * 0.8), QPointF(0, size * 0.8));
                break;
            case 4: {
                QPainterPath wave;
                wave.moveTo(-size * 1.3, 0);
                wave.cubicTo(-size * 0.9, -size, -size * 0.4, -size, 0, 0);
                wave.cubicTo(size * 0.4, size, size * 0.9, size, size * 1.3, 0);
                p.strokePath(wave, pen);
                break;
            }
            default: {
                QPainterPath star;
                for (int k = 0; k < 10; ++k) {
                    const double a = -Pi / 2 + k * Pi / 5;
                    const double rr = k % 2 ? size * 0.45 : size;
                    const QPointF pt(std::cos(a) * rr, std::sin(a) * rr);
                    k == 0 ? star.moveTo(pt) : star.lineTo(pt);
                }
                star.closeSubpath();
                p.fillPath(star, colour);
                break;
            }
            }
            p.restore();
        }
    }
}

// 11: a waterfall: a white fall between mossy cliffs, mist rising from the pool below it.
void waterfall(QImage& img)
{
    const QSizeF s = logicalSize(img);
    // the gorge's edges by row and the skyline of the cliff tops by column
    std::vector<double> leftEdge(size_t(s.height())), rightEdge(size_t(s.height())),
        skyline(size_t(s.width()));
    for (size_t y = 0; y < leftEdge.size(); ++y) {
        // The gorge spans about 90 px around the stage, and each side wanders by up to 14 px.
        leftEdge[y] = StageX - 46 - wander(double(y), 111, 60) * 14;
        rightEdge[y] = StageX + 44 + wander(double(y), 112, 60) * 14;
    }
    const double lip = 30, pool = 452;
    for (size_t x = 0; x < skyline.size(); ++x)
        skyline[x] = lip + (std::abs(double(x) - StageX) < 60 ? 0 : -18 + wander(double(x), 113, 40) * 22);
    eachPixel(img, [&](int x, int y, QColor) {
        // sky behind the gorge
        if (y < skyline[size_t(x)]) {
            return mix(QColor(150, 200, 232), QColor(214, 236, 246), y / lip);
        }
        const double l = leftEdge[size_t(y)], r = rightEdge[size_t(y)];
        // Water fills only the gorge and stops at the pool's surface.
        if (x > l && x < r && y < pool) {
            // the falling water: long streaks that drift slowly
            const double streak = fbm2(x / 2.2, y / 46.0, 114, 3);
            const double foam = fbm2(x / 9.0, y / 12.0, 115, 2);
            const double edge = std::min(x - l, r - x);
            QColor c = mix(QColor(150, 196, 222), QColor(250, 253, 255), streak * 0.9 + foam * 0.4);
            // The water darkens within 6 px of either rock edge, where it meets the cliff.
            c = mix(QColor(96, 130, 140), c, smoothstep(0, 6, edge));
            return c;
        }
        // the cliffs: layered rock with moss on its ledges
        const double rock = fbm2(x / 26.0, y / 11.0, 116, 4);
        const double strata = 0.5 + 0.5 * std::sin(y / 5.0 + fbm2(x / 60.0, y / 30.0, 117, 2) * 6);
        QColor c = mix(QColor(104, 116, 112), QColor(176, 180, 168), rock * 0.8 + strata * 0.25);
        const double moss = smoothstep(0.52, 0.66, fbm2(x / 44.0, y / 30.0, 118, 3));
        c = mix(c, QColor(96, 150, 84), moss * 0.75);
        // the rock darkens into the gorge
        const double toGorge = x < StageX ? l - x : x - r;
        // Rock right at the gorge edge is 40% darker, and the shading fades over about 14 px.
        c = c.darker(100 + int(40 * std::exp(-toGorge / 14.0)));
        return c;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // pines along the cliff tops
    QRandomGenerator rng(119);
    for (int i = 0; i < 46; ++i) {
        double x = rng.bounded(s.width());
        // Trees are kept off the flat lip above the fall.
        if (std::abs(x - StageX) < 58)
            continue;
        // This repeats the skyline formula with the same seed and scale, so each tree stands on
        // the drawn cliff top, sunk in by 6–14 px.
        const double base = lip + 6 - 18 + wander(x, 113, 40) * 22 + rng.bounded(8.0);
        const double h = 12 + rng.bounded(16.0);
        const QColor c = mix(QColor(40, 86, 60), QColor(70, 120, 80), rng.bounded(1.0));
        QPainterPath tree;
        // Three triangles, each lower and wider than the one before, form one pine.
        for (int k = 0; k < 3; ++k) {
            const double ty = base - h + k * h * 0.3;
            const double w = h * (0.22 + k * 0.1);
            tree.moveTo(x, ty);
            tree.lineTo(x + w, ty + h * 0.42);
            tree.lineTo(x - w, ty + h * 0.42);
            tree.closeSubpath();
        }
        p.fillPath(tree, c);
    }
    // a thin second fall down the right-hand cliff
    for (double y = 70; y < s.height(); y += 1) {
        const double x = 588 + wander(y, 120, 50) * 3;
        p.setPen(QPen(QColor(240, 248, 252, 200), 2.5));
        p.drawPoint(QPointF(x, y));
    }
    // the pool and its mist
    water(p, QRectF(0, pool, s.width(), s.height() - pool), QColor(110, 168, 186), QColor(70, 126, 146), 121);
    for (int i = 0; i < 16; ++i) {
        // Mist clouds cluster within ±85 px of the stage, at and just below the pool's surface.
        const QPointF at(StageX + (rng.bounded(1.0) - 0.5) * 170, pool - 4 + rng.bounded(30.0));
        softDisc(p, at, 22 + rng.bounded(26.0), QColor(255, 255, 255, 90 + rng.bounded(60)));
    }
    fog(p, QRectF(0, pool - 40, s.width(), 60), QColor(236, 246, 250, 90));
}

// A profile of pointed peaks for the ink-wash mountains: the highest of a few sharp cones, roughened.
double peaks(double x, int seed, int count, double width, double height)
{
    double top = 0;
    for (int i = 0; i < count; ++i) {
        const double c = hash2(i, seed, 121) * 680 - 40;
        const double h = height * (0.45 + 0.55 * hash2(i, seed, 122));
        const double w = width * (0.6 + 0.8 * hash2(i, seed, 123));
        top = std::max(top, h * std::exp(-std::abs(x - c) / w));
    }
    return top * (0.9 + 0.2 * wander(x, seed, 18));
}

// 12: grey mountains in ink wash: layered peaks fading into mist on a paper ground.
void inkMountains(QImage& img)
{
    const QSizeF s = logicalSize(img);
    struct Layer
    {
        double base;
        double height;
        double width;
        int count;
        QColor ink;
    };
    // Layers go from far to near: lower on the page, darker and narrower in their cones.
    const Layer layers[] = {
        {120, 118, 60, 9, QColor(196, 198, 196)},
        {300, 150, 52, 8, QColor(160, 164, 162)},
        {420, 130, 44, 9, QColor(116, 120, 120)},
        {500, 110, 36, 10, QColor(64, 68, 70)},
    };
    // Peak heights are worked out once per column and layer, since `peaks` loops over every cone
    // on each call.
    std::vector<std::array<double, 4>> tops(size_t(s.width()));
    for (size_t x = 0; x < tops.size(); ++x) {
        for (int index = 0; index < 4; ++index) {
            const Layer& layer = layers[index];
            tops[x][size_t(index)] =
                layer.base - peaks(double(x), 130 + index * 5, layer.count, layer.width, layer.height);
        }
    }
    eachPixel(img, [&](int x, int y, QColor) {
        // the paper: warm off-white with long fibres
        const double fibre = fbm2(x / 90.0, y / 6.0, 124, 3);
        QColor c = mix(QColor(242, 239, 230), QColor(226, 222, 212), fibre * 0.8 + y / s.height() * 0.3);
        int index = 0;
        // Layers are mixed far to near, so a nearer mountain inks over the ones behind it.
        for (const Layer& layer : layers) {
            const double top = tops[size_t(x)][size_t(index)];
            if (y >= top) {
                // ink is densest at the ridge and thins into the mist below; dry-brush strokes run down
                const double depth = (y - top) / 46.0;
                const double brush = fbm2(x / 3.0, y / 26.0, 131 + index, 3);
                // At the ridge with a brush value of 0.5, ink is 1.12 and is clamped to 1.
                // Ninety-two pixels lower it is about 0.29, and the 0.12 floor keeps a faint wash
                // all the way down.
                const double ink = std::exp(-depth * 0.9) * (0.75 + 0.5 * brush) + 0.12;
                c = mix(c, layer.ink, std::clamp(ink, 0.0, 1.0));
            }
            ++index;
        }
        return c;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Fog bands at three heights veil the feet of the three back layers.
    for (const double y : {150.0, 330.0, 448.0})
        fog(p, QRectF(0, y - 34, s.width(), 68), QColor(242, 240, 232, 170));
    // a few birds in ink
    QRandomGenerator rng(132);
    for (int i = 0; i < 6; ++i) {
        const QPointF at(StageX - 30 + rng.bounded(70.0), 392 + rng.bounded(30.0));
        const double w = 3 + rng.bounded(2.5);
        QPainterPath bird;
        bird.moveTo(at + QPointF(-w, -w * 0.4));
        bird.quadTo(at + QPointF(-w * 0.4, -w * 0.6), at);
        bird.quadTo(at + QPointF(w * 0.4, -w * 0.6), at + QPointF(w, -w * 0.4));
        p.strokePath(bird, QPen(QColor(60, 62, 64), 1.1, Qt::SolidLine, Qt::RoundCap));
    }
    // the painter's seal
    const QRectF seal(StageX + 6, 456, 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(186, 46, 40, 220));
    p.drawRoundedRect(seal, 1.5, 1.5);
    p.setPen(QPen(QColor(250, 236, 226), 1.1));
    p.drawLine(QPointF(seal.left() + 3.5, seal.top() + 4), QPointF(seal.left() + 3.5, seal.bottom() - 3));
    p.drawLine(QPointF(seal.center().x(), seal.top() + 3), QPointF(seal.center().x(), seal.bottom() - 3));
    p.drawLine(QPointF(seal.right() - 3.5, seal.top() + 4), QPointF(seal.right() - 3.5, seal.bottom() - 3));
    p.drawLine(QPointF(seal.left() + 3.5, seal.bottom() - 3), QPointF(seal.right() - 3.5, seal.bottom() - 3));
    // The painter must end before `grain` writes pixels directly.
    p.end();
    grain(img, 2, 133);
}

// One large flower: rings of petals shaded from a deep heart to light tips, and a stamened centre.
void bigFlower(QPainter& p, QPointF centre, double radius, int petals, double turn, const QColor& heart,
               const QColor& tip, const QColor& middle)
{
    for (int ring = 0; ring < 2; ++ring) {
        const double r = radius * (ring == 0 ? 1.0 : 0.66);
        // The inner ring sits at 66% of the radius and is turned by half a petal spacing, so its
        // petals fill the gaps of the outer ring.
        const double offset = turn + (ring == 0 ? 0 : 180.0 / petals);
        QRadialGradient g(centre, r);
        g.setColorAt(0, heart);
        g.setColorAt(0.35, ring == 0 ? heart : heart.darker(108));
        g.setColorAt(1, ring == 0 ? tip : mix(tip, heart, 0.35));
        for (int i = 0; i < petals; ++i) {
            // The length wobble is hashed from the petal, the ring and the radius, so a given
            // flower always draws the same petals.
            const double wobble = 0.9 + 0.2 * hash2(i, ring, int(radius));
            p.save();
            p.translate(centre);
            p.rotate(offset + i * 360.0 / petals);
            // Petal width shrinks as the petal count grows, so the rings stay about equally full.
            const double len = r * wobble, w = r * 3.2 / petals;
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(len * 0.3, -w * 1.2, len * 0.9, -w * 1.1, len, -w * 0.1);
            petal.quadTo(len * 1.02, 0, len, w * 0.1);
            petal.cubicTo(len * 0.9, w * 1.1, len * 0.3, w * 1.2, 0, 0);
            // The painter now rotates about centre. A path offset by centre and a gradient centred
            // on centre therefore both stay on the flower's middle.
            p.translate(-centre);
            p.setPen(QPen(tip.darker(118), 1));
            p.setBrush(g);
            p.drawPath(petal.translated(centre));
            // the petal's veins
            p.setPen(QPen(withAlpha(QColor(255, 255, 255), 70), 1));
            // This returns to the petal's own frame, where the veins are laid out along +x.
            p.translate(centre);
            for (const double v : {-0.35, 0.0, 0.35})
                p.drawLine(QPointF(len * 0.2, v * w * 0.3), QPointF(len * 0.85, v * w));
            p.restore();
        }
    }
    QRadialGradient c(centre - QPointF(radius * 0.04, radius * 0.04), radius * 0.2);
    c.setColorAt(0, middle.lighter(130));
    c.setColorAt(1, middle.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, radius * 0.16, radius * 0.16);
    for (int i = 0; i < 26; ++i) {
        // A fixed turn per stamen, with the radius growing as the square root of the index,
        // spreads the 26 dots evenly over the disc.
        const double a = i * 2.39996;
        const double rr = radius * 0.17 * std::sqrt((i + 1) / 26.0);
        p.setBrush(QColor(255, 236, 150));
        p.drawEllipse(centre + QPointF(std::cos(a) * rr, std::sin(a) * rr), radius * 0.012 + 0.8,
                      radius * 0.012 + 0.8);
    }
}

void leaf(QPainter& p, QPointF base, double length, double angle, const QColor& colour)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(0, 0);
    // The leaf points along +x from its base. The gradient runs across its width, and the midrib
    // runs along its length.
    path.cubicTo(length * 0.3, -length * 0.28, length * 0.75, -length * 0.22, length, 0);
    path.cubicTo(length * 0.75, length * 0.22, length * 0.3, length * 0.28, 0, 0);
    QLinearGradient g(0, -length * 0.25, 0, length * 0.25);
    g.setColorAt(0, colour.lighter(118));
    g.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(130), 1));
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(QPen(colour.lighter(140), 1.2));
    p.drawLine(QPointF(length * 0.05, 0), QPointF(length * 0.9, 0));
    p.restore();
}

// 13: large flowers: three blooms far bigger than the window's frames, with their leaves.
void largeFlowers(QImage& img)
{
    const QSizeF s = logicalSize(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(QPointF(), s), QColor(255, 240, 242), QColor(246, 216, 226));
        // The leaves are drawn first so the blooms cover their bases. Several blooms are centred
        // near or beyond the edges, so only parts of them show.
        leaf(p, QPointF(160, 470), 230, -20, QColor(104, 162, 96));
        leaf(p, QPointF(330, 482), 200, -70, QColor(88, 146, 90));
        leaf(p, QPointF(600, 140), 190, 160, QColor(110, 166, 100));
        leaf(p, QPointF(420, 0), 160, 120, QColor(96, 154, 92));
        bigFlower(p, QPointF(96, 430), 250, 11, 8, QColor(206, 46, 100), QColor(255, 196, 214),
                  QColor(236, 150, 40));
        bigFlower(p, QPointF(560, 20), 190, 9, 15, QColor(232, 86, 62), QColor(255, 210, 186),
                  QColor(220, 120, 30));
        bigFlower(p, QPointF(StageX + 24, 388), 96, 8, 30, QColor(246, 196, 86), QColor(255, 252, 240),
                  QColor(210, 130, 40));
        bigFlower(p, QPointF(560, 470), 150, 10, 4, QColor(150, 70, 180), QColor(236, 214, 250),
                  QColor(240, 190, 70));
    }
    grain(img, 2, 141);
}

// A small five-petalled flower for the bed.
void smallFlower(QPainter& p, QPointF at, double r, double turn, const QColor& petals, const QColor& heart)
{
    p.setPen(QPen(petals.darker(112), 0.6));
    p.setBrush(petals);
    for (int k = 0; k < 5; ++k) {
        const double a = turn + k * 2 * Pi / 5;
        // Five overlapping discs at 0.55 r from the centre make up the petals.
        p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.5, r * 0.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(heart);
    p.drawEllipse(at, r * 0.28, r * 0.28);
}

// 14: a pale green flower bed: rosettes of light leaves under small pale flowers, thickest along the
// bottom and the top edge.
void flowerBed(QImage& img)
{
    const QSizeF s = logicalSize(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(QPointF(), s), QColor(236, 248, 228), QColor(204, 232, 192));
        QRandomGenerator rng(151);
        // thickest along the bottom, in the open space beside the tool icons and along the top edge
        const auto density = [&](QPointF at) {
            const double yn = at.y() / s.height();
            const double stage = std::abs(at.x() - StageX) < 36 && at.y() > 360 ? 0.8 : 0.0;
            // Density is 0.08 in the middle of the picture. It rises by 0.92 toward the bottom and
            // by 0.8 along the top edge, and adds 0.8 in the stage's column. Values above 1 are
            // always accepted.
            return 0.08 + 0.92 * smoothstep(0.62, 0.9, yn) + 0.8 * (1 - smoothstep(0.0, 0.07, yn)) + stage;
        };
        // Rejection sampling keeps drawing until a point passes its density test. Since every
        // point has at least a 0.08 chance, the loop ends.
        const auto place = [&]() {
            for (;;) {
                const QPointF at(rng.bounded(s.width()), rng.bounded(s.height()));
                if (rng.bounded(1.0) < density(at))
                    return at;
            }
        };
        // the leaves, in rosettes
        for (int i = 0; i < 420; ++i) {
            const QPointF at = place();
            const double len = 7 + rng.bounded(8.0);
            const QColor c = mix(QColor(164, 212, 140), QColor(112, 178, 104), rng.bounded(1.0));
            const int leaves = 3 + int(rng.bounded(3));
            const double turn = rng.bounded(360.0);
            for (int k = 0; k < leaves; ++k)
                leaf(p, at, len * (0.8 + rng.bounded(0.4)), turn + k * 360.0 / leaves, c);
        }
        // the flowers: a few kinds, each in its own small drift
        const QColor petals[] = {QColor(255, 255, 250), QColor(255, 242, 170), QColor(255, 212, 224),
                                 QColor(224, 206, 248), QColor(204, 226, 255)};
        for (int i = 0; i < 220; ++i) {
            const QPointF centre = place();
            const QColor colour = petals[rng.bounded(5)];
            const QColor heart = rng.bounded(2) ? QColor(250, 196, 72) : QColor(236, 150, 84);
            // Each drift holds 2–6 flowers of one colour within ±11 by ±8 px.
            const int count = 2 + int(rng.bounded(5));
            for (int k = 0; k < count; ++k) {
                const QPointF at = centre + QPointF(rng.bounded(22.0) - 11, rng.bounded(16.0) - 8);
                // Flowers grow by up to 2 px toward the bottom, which is nearer the viewer.
                smallFlower(p, at, 3.5 + rng.bounded(3.0) + 2.0 * at.y() / s.height(), rng.bounded(6.3),
                            colour, heart);
            }
        }
        // a pale wash keeps the whole bed light
        p.fillRect(QRectF(QPointF(), s), QColor(244, 252, 238, 30));
    }
    grain(img, 2, 152);
}

// 15: hazy green: leaves and light seen out of focus through a soft green haze.
void hazyGreen(QImage& img)
{
    const QSizeF s = logicalSize(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p, QRectF(QPointF(), s), QColor(166, 206, 150), QColor(206, 232, 190));
        QRandomGenerator rng(161);
        // large leaves close to the lens, darker at the edges of the picture
        for (int i = 0; i < 70; ++i) {
            const QPointF at(rng.bounded(s.width()), rng.bounded(s.height()));
            // Distance to the nearest edge makes leaves near the border darker.
            const double edge = std::min({at.x(), s.width() - at.x(), at.y(), s.height() - at.y()});
            const QColor c = mix(QColor(58, 116, 62), QColor(132, 184, 110),
                                 smoothstep(0, 160, edge) * 0.8 + rng.bounded(0.3));
            leaf(p, at, 40 + rng.bounded(90.0), rng.bounded(360.0), c);
        }
    }
    // The first painter has ended by this point, and the blurred copy replaces the image before
    // the sharp highlights are painted over it.
    img = outOfFocus(img, 12);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRandomGenerator rng(162);
        for (int i = 0; i < 60; ++i) {
            const QPointF at(rng.bounded(s.width()), rng.bounded(s.height()));
            const double r = 5 + rng.bounded(20.0);
            const QColor c = mix(QColor(236, 255, 200), QColor(255, 255, 236), rng.bounded(1.0));
            softDisc(p, at, r, withAlpha(c, 70 + rng.bounded(80)), 0.75);
        }
        // light falling in through the leaves from the upper left
        for (int i = 0; i < 6; ++i) {
            // Six narrow wedges fan out from just beyond the top-left corner at rising angles,
            // each 900 px long, and fade out by 700 px.
            const double a = 0.35 + i * 0.13 + rng.bounded(0.05);
            const double w = 0.02 + rng.bounded(0.03);
            QPainterPath ray;
            ray.moveTo(-20, -20);
            ray.lineTo(-20 + std::cos(a - w) * 900, -20 + std::sin(a - w) * 900);
            ray.lineTo(-20 + std::cos(a + w) * 900, -20 + std::sin(a + w) * 900);
            ray.closeSubpath();
            QRadialGradient g(QPointF(-20, -20), 700);
            g.setColorAt(0, QColor(255, 255, 230, 60));
            g.setColorAt(1, QColor(255, 255, 230, 0));
            p.fillPath(ray, g);
        }
    }
    // the haze itself
    eachPixel(img, [&](int x, int y, QColor c) {
        // The haze covers 18–48% of each pixel, varying slowly across the picture.
        const double h = fbm2(x / 150.0, y / 110.0, 163, 3);
        return mix(c, QColor(226, 242, 220), 0.18 + 0.3 * h);
    });
    grain(img, 2, 164);
}

void snowflake(QPainter& p, QPointF at, double r, double turn, const QColor& colour)
{
    // Line width follows the size but never drops below 0.8.
    p.setPen(QPen(colour, std::max(0.8, r * 0.16), Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 6; ++k) {
        const double a = turn + k * Pi / 3;
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(at, at + dir * r);
        const QPointF mid = at + dir * r * 0.55;
        // Each arm carries two side branches at ±45 degrees, starting 55% of the way out.
        for (const double side : {-1.0, 1.0}) {
            const double b = a + side * Pi / 4;
            p.drawLine(mid, mid + QPointF(std::cos(b), std::sin(b)) * r * 0.32);
        }
    }
}

// An iceberg: a lit top face, a shaded side and its pale body under the water line.
void iceberg(QPainter& p, double x, double waterline, double w, double h, int seed)
{
    QPainterPath above;
    above.moveTo(x, waterline);
    const int n = 5;
    QList<QPointF> tops;
    // Six points along the top follow a sine arch, each lifted by a hashed 70–120% of h.
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const double lift = std::sin(t * Pi) * h * (0.7 + 0.5 * hash2(i, seed, 171));
        tops << QPointF(x + t * w, waterline - lift);
    }
    for (const QPointF& pt : tops)
        above.lineTo(pt);
    above.closeSubpath();
    QPainterPath below;
    below.moveTo(x + w * 0.05, waterline);
    below.lineTo(x + w * 0.95, waterline);
    below.lineTo(x + w * 0.8, waterline + h * 0.7);
    below.lineTo(x + w * 0.25, waterline + h * 0.8);
    below.closeSubpath();
    // The submerged body is drawn first and semi-transparent, so the part above the water overlaps
    // it.
    p.fillPath(below, QColor(170, 226, 236, 110));
    QLinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0, QColor(250, 254, 255));
    g.setColorAt(0.55, QColor(226, 244, 252));
    g.setColorAt(1, QColor(150, 200, 226));
    p.setPen(QPen(QColor(140, 190, 214), 0.8));
    p.setBrush(g);
    p.drawPath(above);
    // the shaded facets
    p.setPen(QPen(QColor(168, 210, 230), 1));
    // The facet lines start only from the inner top points and slant down to the waterline.
    for (int i = 1; i < n; ++i)
        p.drawLine(tops[i], QPointF(tops[i].x() + w * 0.06, waterline));
}

// 16: cool ice blue: a glacier over a still polar sea with icebergs, frost and falling snow.
void iceBlue(QImage& img)
{
    const QSizeF s = logicalSize(img);
    const double horizon = 392;
    // One extra entry lets the slope lookup at x + 1 stay in range for the last column.
    std::vector<double> profile(size_t(s.width()) + 1);
    for (size_t x = 0; x < profile.size(); ++x)
        profile[x] = peaks(double(x), 173, 10, 40, 110);
    eachPixel(img, [&](int x, int y, QColor) {
        if (y >= horizon) {
            const double t = (y - horizon) / (s.height() - horizon);
            QColor c = mix(QColor(122, 184, 214), QColor(176, 220, 238), t);
            const double ripple = fbm2(x / 60.0, y / 2.0, 172, 2);
            return mix(c, QColor(236, 248, 252), smoothstep(0.6, 0.8, ripple) * 0.6);
        }
        QColor c = mix(QColor(188, 226, 244), QColor(234, 247, 252), y / horizon);
        // the glacier: pointed peaks, their left faces lit and right faces in blue shade
        const double top = horizon - 20 - profile[size_t(x)];
        if (y >= top) {
            // A rising profile marks a left-facing slope, which is lit. A falling one shades
            // toward blue in proportion to its steepness, at least 30%.
            const double slope = profile[size_t(x) + 1] - profile[size_t(x)];
            const QColor lit(246, 251, 253), shade(170, 206, 228);
            c = slope >= 0 ? lit : mix(lit, shade, std::clamp(-slope * 1.4, 0.3, 1.0));
            c = mix(c, QColor(214, 236, 246), smoothstep(0, 60, y - top) * 0.5);
        }
        // frost creeping in from the corners
        const double corner = std::min(std::hypot(x, y), std::hypot(s.width() - x, s.height() - y));
        // Frost is full within 30 px of those corners and gone by 140 px, broken up by fine noise.
        const double frost = (1 - smoothstep(30, 140, corner)) * fbm2(x / 8.0, y / 8.0, 174, 3);
        return mix(c, QColor(255, 255, 255), frost * 0.8);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The first iceberg floats at the stage, and the others spread across the sea at various
    // distances.
    iceberg(p, StageX - 26, horizon + 46, 54, 34, 1);
    iceberg(p, 20, horizon + 30, 120, 40, 2);
    iceberg(p, 470, horizon + 24, 100, 30, 3);
    iceberg(p, 360, horizon + 6, 50, 14, 4);
    QRandomGenerator rng(175);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.bounded(s.width()), rng.bounded(s.height()));
        snowflake(p, at, 2 + rng.bounded(4.0), rng.bounded(1.0),
                  QColor(255, 255, 255, 150 + rng.bounded(100)));
    }
    p.end();
    grain(img, 1, 176);
}

} // namespace

// Indexes 0..15 select scenes 01..16 in order; out-of-range indexes are clamped to the first or
// last scene. Each painter works on the image in place.
void paintSkinScene(int index, QImage& image)
{
    using Painter = void (*)(QImage&);
    static const Painter painters[16] = {
        plain,     crystal, clearBlue, warmYellow,   nostalgicPink, fieryRed,  calmGrey,  duskViolet,
        woodGrain, playful, waterfall, inkMountains, largeFlowers,  flowerBed, hazyGreen, iceBlue};
    painters[std::clamp(index, 0, 15)](image);
}

} // namespace quillora::art
