/*
 * Paints gallery indexes 0 to 24 (plants, sky and weather) and the six framed scenes 97 to 102
 * onto a Sketch, drawing each picture back to front. Helpers build the repeated parts: sunAt lays
 * eight rays and then the disc, cloudPath returns one merged cloud outline scaled to a width, and
 * pineTree stacks a trunk and two tiers. The petals helper, and the blossom, clover and snowflake
 * cases, rotate one part about a centre through the Sketch's own QPainter. Each scene first fills
 * the whole grid with a background and sets everything else on it.
 */
#include "art/Gallery.h"

#include <cmath>

// Gallery pictures of plants, sky and weather, and the small scenes (40 x 40 design grid).
namespace quillora::art {

using namespace palette;

// The eight rays are 45 degrees apart and run outward from r + 3 to r + 3 + rays, leaving a gap of
// 3 round the disc, which is drawn after them; for sunAt(s, 20, 20, 8.5, 5) the ray at angle 0
// runs from x 31.5 to 36.5 at y 20.
static void sunAt(Sketch& s, double cx, double cy, double r, double rays)
{
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        s.line(cx + std::cos(a) * (r + 3), cy + std::sin(a) * (r + 3), cx + std::cos(a) * (r + 3 + rays),
               cy + std::sin(a) * (r + 3 + rays), orange);
    }
    s.shape(circle(cx, cy, r), yellow);
}

// All coordinates scale by k = w / 28; the outer puffs reach from x + 2k to x + 28k, and the
// middle puff tops out at y − 17k. For cloudPath(4, 29, 32), k is about 1.14, so the cloud spans x
// 6.3 to 36 and rises to about y 9.6.
static QPainterPath cloudPath(double x, double y, double w)
{
    // a cloud of three puffs on a flat base, w wide, its base at y
    const double k = w / 28.0;
    QPainterPath p;
    p.setFillRule(Qt::WindingFill); // the puffs merge into one outline
    p.addEllipse(QPointF(x + 8 * k, y - 5 * k), 6 * k, 5 * k);
    p.addEllipse(QPointF(x + 15 * k, y - 9 * k), 8 * k, 8 * k);
    p.addEllipse(QPointF(x + 22 * k, y - 5 * k), 6 * k, 5 * k);
    p.addRoundedRect(QRectF(x + 2 * k, y - 8 * k, 24 * k, 8 * k), 4 * k, 4 * k);
    // simplified() unites the overlapping puffs and the base into one outline; with the winding
    // fill rule set above, overlapped areas stay filled instead of cancelling out as they would
    // under odd-even filling.
    return p.simplified();
}

// Each petal is drawn at (0, −distance) after translating to the centre and rotating by i × 360 /
// count, so the petals are evenly spaced with the first straight above; the sunflower's 12 petals
// fall 30 degrees apart, each 9 units from (20,16). The rotation is set on the painter from
// s.painter(), so it acts on the shape call that paints through it, and save and restore round
// each petal stop the rotations from adding up.
static void petals(Sketch& s, double cx, double cy, int count, double distance, double rx, double ry,
                   const QColor& colour)
{
    for (int i = 0; i < count; ++i) {
        QPainter& p = s.painter();
        p.save();
        p.translate(cx, cy);
        p.rotate(i * 360.0 / count);
        s.shape(ellipse(0, -distance, rx, ry), colour);
        p.restore();
    }
}

// A dark green stalk 2.5 wide; each flower draws it before its head so the head covers the stalk's
// top end.
static void stem(Sketch& s, double x, double top, double bottom)
{
    s.line(x, top, x, bottom, darkGreen, 2.5);
}

// The half-width w is 0.45 h, the trunk stands on base and is 0.22 h tall, and the lower, wider
// tier is drawn after the upper one so it overlaps the upper tier's bottom. For pineTree(s, 20,
// 38, 35) the upper tier runs from y 3 to 18.75 with a half-width of about 11, and the lower from
// 11.75 to 31 with a half-width of 15.75.
static void pineTree(Sketch& s, double cx, double base, double h, const QColor& fill)
{
    const double w = h * 0.45;
    s.shape(box(cx - 2, base - h * 0.22, 4, h * 0.22), brown);
    s.shape(polygon({{cx, base - h}, {cx + w * 0.7, base - h * 0.55}, {cx - w * 0.7, base - h * 0.55}}),
            fill);
    s.shape(polygon({{cx, base - h * 0.75}, {cx + w, base - h * 0.2}, {cx - w, base - h * 0.2}}), fill);
}

// Coordinates are on the 40-unit design grid; returns true only for 0 to 24 and 97 to 102.
bool paintGalleryNature(Sketch& s, int index)
{
    switch (index) {
    case 0: // tulip
        stem(s, 20, 20, 37);
        s.shape(svgPath("M 20 32 Q 10 30 9 20 Q 17 22 20 30 Z"), green);
        // The tulip's cup is one path whose top zigzags through three petal tips at (11,8), (20,6)
        // and (29,8).
        s.shape(svgPath("M 11 8 L 15.5 13 L 20 6 L 24.5 13 L 29 8 Q 31 22 20 23 Q 9 22 11 8 Z"), red);
        return true;
    case 1: // sunflower
        stem(s, 20, 24, 38);
        s.shape(svgPath("M 20 33 Q 28 26 33 30 Q 28 36 20 33 Z"), green);
        petals(s, 20, 16, 12, 9, 3.2, 5, yellow);
        s.shape(circle(20, 16, 6.5), darkBrown);
        s.dot(18, 14.5, 1, brown);
        s.dot(22, 17, 1, brown);
        s.dot(19, 18.5, 1, brown);
        return true;
    case 2: // daisy
        // The daisy has no stem; ten white petals ring the centre 10 units out, and the yellow
        // middle covers their inner ends.
        petals(s, 20, 20, 10, 10, 4, 7.5, white);
        s.shape(circle(20, 20, 5.5), yellow);
        return true;
    case 3: // rose
        stem(s, 20, 22, 38);
        s.shape(svgPath("M 20 31 Q 12 26 9 30 Q 13 35 20 31 Z"), green);
        s.shape(svgPath("M 9 12 Q 9 25 20 25 Q 31 25 31 12 Q 26 15 20 9 Q 14 15 9 12 Z"), red);
        s.outline(svgPath("M 14 15 Q 20 22 26 15"), darkRed, 1.6);
        s.outline(svgPath("M 17 11 Q 20 16 23 11"), darkRed, 1.6);
        return true;
    case 4: // cherry blossom
        // Five petals 72 degrees apart, each notched at its tip; as in petals, the rotation is on
        // the Sketch's painter and restore undoes each turn before the next.
        for (int i = 0; i < 5; ++i) {
            QPainter& p = s.painter();
            p.save();
            p.translate(20, 20);
            p.rotate(i * 72);
            s.shape(svgPath("M 0 -2 Q -10 -8 -5 -15 L 0 -12.5 L 5 -15 Q 10 -8 0 -2 Z"), pink);
            p.restore();
        }
        s.shape(circle(20, 20, 3), QColor(250, 120, 150));
        return true;
    case 5: // four-leaf clover
        for (int i = 0; i < 4; ++i) {
            QPainter& p = s.painter();
            p.save();
            p.translate(20, 18);
            // The extra 45 degrees puts the four leaves on the diagonals rather than straight up,
            // down and sideways; the stem starts at the same centre (20,18) and is drawn after the
            // leaves.
            p.rotate(45 + i * 90);
            s.shape(svgPath("M 0 0 Q -9 -4 -6 -10 Q -3 -13 0 -9 Q 3 -13 6 -10 Q 9 -4 0 0 Z"), green);
            p.restore();
        }
        s.outline(svgPath("M 20 18 Q 22 30 28 37"), darkGreen, 2.5);
        return true;
    case 6: // maple leaf
        s.shape(
            svgPath("M 20 3 L 23 11 L 29 8 L 27 16 L 36 15 L 31 21 L 34 24 L 24 26 L 21 31 L 19 31 L 16 26 "
                    "L 6 24 L 9 21 L 4 15 L 13 16 L 11 8 L 17 11 Z"),
            orange);
        s.line(20, 30, 20, 38, darkBrown);
        s.line(20, 28, 20, 12, darkRed, 1.3);
        return true;
    case 7: // ginkgo leaf
        s.shape(svgPath("M 20 28 Q 6 22 5 10 Q 12 4 19 8 L 20 14 L 21 8 Q 28 4 35 10 Q 34 22 20 28 Z"),
                yellow);
        s.line(20, 28, 20, 38, darkBrown);
        s.line(20, 26, 13, 12, orange, 1.2);
        s.line(20, 26, 27, 12, orange, 1.2);
        return true;
    case 8: // cactus in a pot
        s.shape(svgPath("M 17 29 L 17 9 Q 20 5 23 9 L 23 29 Z"), green);
        s.shape(svgPath("M 17 22 L 12 22 Q 9 22 9 18 L 9 13 Q 11 11 13 13 L 13 18 L 17 18"), green);
        s.shape(svgPath("M 23 20 L 28 20 Q 31 20 31 16 L 31 12 Q 29 10 27 12 L 27 16 L 23 16"), green);
        s.shape(svgPath("M 11 28 L 29 28 L 27 38 L 13 38 Z"), orange);
        s.line(11, 31, 29, 31, darkBrown, 1.5);
        return true;
    case 9: // seedling in a pot
        s.outline(svgPath("M 20 27 L 20 15"), darkGreen, 2.5);
        s.shape(svgPath("M 20 17 Q 10 18 8 9 Q 17 7 20 17 Z"), green);
        s.shape(svgPath("M 20 14 Q 24 5 33 6 Q 31 15 20 14 Z"), green);
        s.shape(svgPath("M 10 26 L 30 26 L 27 38 L 13 38 Z"), brown);
        s.shape(box(8, 24, 24, 4, 1.5), darkBrown);
        return true;
    case 10: // pine tree
        pineTree(s, 20, 38, 35, darkGreen);
        return true;
    case 11: // round tree
        s.shape(svgPath("M 17 38 L 18 24 L 22 24 L 23 38 Z"), brown);
        s.shape(
            svgPath(
                "M 8 22 Q 3 14 10 10 Q 12 3 20 4 Q 28 3 30 10 Q 37 14 32 22 Q 28 28 20 26 Q 12 28 8 22 Z"),
            green);
        s.dot(14, 15, 1.6, red);
        s.dot(25, 12, 1.6, red);
        s.dot(27, 20, 1.6, red);
        return true;
    case 12: // mushroom
        s.shape(svgPath("M 15 22 L 14 35 Q 20 38 26 35 L 25 22 Z"), cream);
        s.shape(svgPath("M 4 23 Q 4 6 20 6 Q 36 6 36 23 Z"), red);
        s.dot(13, 14, 2.3, white);
        s.dot(22, 11, 2.3, white);
        s.dot(29, 17, 2, white);
        return true;
    case 13: // bamboo
        // Two stalks at x 13 and 25, each with joints at y 14 and 26; the leaves go on after both
        // stalks so they lie over them.
        for (double x : {13.0, 25.0}) {
            s.shape(box(x - 3, 3, 6, 35, 1.5), green);
            s.line(x - 3, 14, x + 3, 14);
            s.line(x - 3, 26, x + 3, 26);
        }
        s.shape(svgPath("M 16 14 Q 20 6 26 5 Q 23 12 16 14 Z"), darkGreen);
        s.shape(svgPath("M 22 26 Q 30 22 36 24 Q 30 30 22 26 Z"), darkGreen);
        return true;
    case 14: // lotus on water
        s.shape(ellipse(20, 33, 16, 4), sky);
        s.shape(svgPath("M 20 30 Q 8 30 6 20 Q 14 20 20 30 Z"), pink);
        s.shape(svgPath("M 20 30 Q 32 30 34 20 Q 26 20 20 30 Z"), pink);
        s.shape(svgPath("M 20 30 Q 12 20 20 8 Q 28 20 20 30 Z"), QColor(250, 190, 205));
        return true;
    case 15: // sun
        sunAt(s, 20, 20, 8.5, 5);
        s.face(20, 19, 3);
        return true;
    case 16: // crescent moon with a star
        // The crescent is one closed path, the outer curve down the left and a shallower inner
        // curve back up, with the star drawn beside it.
        s.shape(svgPath("M 24 5 Q 8 7 8 21 Q 9 35 25 35 Q 14 29 14 20 Q 14 10 24 5 Z"), yellow);
        s.shape(
            svgPath(
                "M 29 12 L 30.5 16 L 34.5 16.5 L 31.5 19 L 32.5 23 L 29 21 L 25.5 23 L 26.5 19 L 23.5 16.5 "
                "L 27.5 16 Z"),
            yellow);
        return true;
    case 17: // cloud
        s.shape(cloudPath(4, 29, 32), white);
        return true;
    case 18: // rainbow
        // Four bands with radii 16, 12.8, 9.6 and 6.4, each stroked 3.2 wide, so neighbouring
        // bands touch without a gap. Each arc starts at 180 degrees, its leftmost point, and
        // sweeps −180 degrees, clockwise over the top to the rightmost point, giving the upper
        // half about (20,26).
        for (int i = 0; i < 4; ++i) {
            const QColor colours[] = {red, orange, yellow, sky};
            const double r = 16 - i * 3.2;
            QPainterPath arc;
            arc.arcMoveTo(QRectF(20 - r, 26 - r, 2 * r, 2 * r), 180);
            arc.arcTo(QRectF(20 - r, 26 - r, 2 * r, 2 * r), 180, -180);
            s.outline(arc, colours[i], 3.2);
        }
        // With k = 0.5 the two clouds reach from y 24.5 to 33 and from x 2 to 15 and 26 to 39, so
        // they hide the arc ends at y 26, which lie between x 4 and 13.6 on the left and 26.4 and
        // 36 on the right.
        s.shape(cloudPath(1, 33, 14), white);
        s.shape(cloudPath(25, 33, 14), white);
        return true;
    case 19: // snowflake
        // Six arms 60 degrees apart, each a spoke 16 units long with a pair of side branches
        // starting 10 units out.
        for (int i = 0; i < 6; ++i) {
            QPainter& p = s.painter();
            p.save();
            p.translate(20, 20);
            p.rotate(i * 60);
            s.line(0, 0, 0, -16, blue, 2.5);
            s.line(0, -10, -4.5, -14, blue, 2);
            s.line(0, -10, 4.5, -14, blue, 2);
            p.restore();
        }
        s.dot(20, 20, 2.5, sky);
        return true;
    case 20: // lightning bolt
        s.shape(polygon({{23, 2}, {9, 22}, {18, 22}, {14, 38}, {31, 15}, {21, 15}, {27, 2}}), yellow);
        return true;
    case 21: // umbrella
        s.outline(svgPath("M 20 20 L 20 33 Q 20 37 24 37 Q 27 37 27 34"), darkBrown, 2.5);
        s.shape(
            svgPath(
                "M 3 21 Q 4 5 20 5 Q 36 5 37 21 Q 34 18 31 21 Q 28 18 25 21 Q 22.5 18 20 21 Q 17.5 18 15 21 "
                "Q 12 18 9 21 Q 6 18 3 21 Z"),
            purple);
        s.line(20, 5, 20, 3);
        return true;
    case 22: // snowman
        s.shape(circle(20, 29, 9), white);
        s.shape(circle(20, 16, 6.5), white);
        s.shape(box(15.5, 2, 9, 7, 1), black);
        s.shape(box(12.5, 8, 15, 2.5, 1), black);
        s.dot(17.5, 15, 1.2);
        s.dot(22.5, 15, 1.2);
        s.shape(polygon({{20, 17}, {26, 18.5}, {20, 19.5}}), orange);
        s.dot(20, 26, 1.3);
        s.dot(20, 31, 1.3);
        s.line(11, 26, 4, 21, darkBrown);
        s.line(29, 26, 36, 21, darkBrown);
        return true;
    case 23: // star
        s.shape(svgPath("M 20 3 L 24.5 14 L 36.5 14.8 L 27.3 22.6 L 30.2 34.5 L 20 28 L 9.8 34.5 L 12.7 22.6 "
                        "L 3.5 14.8 L 15.5 14 Z"),
                yellow);
        s.face(20, 19, 3);
        return true;
    case 24: // shooting star
        s.line(4, 36, 17, 23, orange, 3);
        s.line(4, 28, 14, 18, yellow, 2.5);
        s.line(12, 37, 21, 28, yellow, 2.5);
        s.shape(
            svgPath(
                "M 26 6 L 28.5 12.5 L 35.5 13 L 30 17.5 L 32 24.5 L 26 20.5 L 20 24.5 L 22 17.5 L 16.5 13 "
                "L 23.5 12.5 Z"),
            yellow);
        return true;
    case 97: // house under the sun
        // Each scene starts by filling the whole 40 by 40 grid with its background, and the ground
        // strip goes on next.
        s.flat(box(0, 0, 40, 40, 5), QColor(214, 236, 250));
        s.flat(box(0, 31, 40, 9), green);
        sunAt(s, 31, 9, 4, 2.5);
        s.shape(box(8, 20, 16, 13), cream);
        s.shape(polygon({{5, 21}, {16, 11}, {27, 21}}), red);
        s.shape(box(14, 25, 4, 8), brown);
        s.line(0, 33, 40, 33, darkGreen, 1.5);
        return true;
    case 98: // mountains and sun
        s.flat(box(0, 0, 40, 40, 5), QColor(255, 236, 214));
        sunAt(s, 29, 12, 5, 2.5);
        // The mountains start at x −1 and end at 41, just past the grid's sides, so their bases
        // leave no gap at the edges; the white cap sits on the left peak at (13,12).
        s.shape(polygon({{-1, 36}, {13, 12}, {27, 36}}), QColor(140, 170, 210));
        s.shape(polygon({{13, 36}, {27, 18}, {41, 36}}), QColor(110, 150, 190));
        s.shape(polygon({{13, 12}, {16.5, 18}, {13, 16.5}, {9.6, 18}}), white);
        s.flat(box(0, 35, 40, 5), green);
        return true;
    case 99: // island with a palm tree
        s.flat(box(0, 0, 40, 40, 5), QColor(214, 240, 250));
        s.flat(box(0, 28, 40, 12), sky);
        s.shape(ellipse(20, 31, 14, 4), QColor(240, 214, 150));
        s.outline(svgPath("M 19 30 Q 17 20 22 11"), brown, 3);
        s.shape(svgPath("M 22 11 Q 13 7 8 14 Q 15 11 22 11 Z"), darkGreen);
        s.shape(svgPath("M 22 11 Q 31 6 35 13 Q 28 10 22 11 Z"), darkGreen);
        s.shape(svgPath("M 22 11 Q 20 4 13 4 Q 19 7 22 11 Z"), green);
        s.shape(svgPath("M 22 11 Q 27 3 32 5 Q 26 7 22 11 Z"), green);
        s.outline(svgPath("M 3 36 Q 6 34 9 36"), white, 1.5);
        s.outline(svgPath("M 30 37 Q 33 35 36 37"), white, 1.5);
        return true;
    case 100: // night sky
        s.flat(box(0, 0, 40, 40, 5), QColor(44, 52, 96));
        s.shape(svgPath("M 17 6 Q 6 8 6 18 Q 7 28 18 28 Q 11 24 11 17 Q 11 10 17 6 Z"), yellow);
        // Each star is an eight-point outline with its points 3 units out along the axes and its
        // waist 1 unit out on the diagonals.
        for (const QPointF& c : {QPointF(28, 9), QPointF(33, 22), QPointF(24, 20), QPointF(8, 33)})
            s.flat(polygon({{c.x(), c.y() - 3},
                            {c.x() + 1, c.y() - 1},
                            {c.x() + 3, c.y()},
                            {c.x() + 1, c.y() + 1},
                            {c.x(), c.y() + 3},
                            {c.x() - 1, c.y() + 1},
                            {c.x() - 3, c.y()},
                            {c.x() - 1, c.y() - 1}}),
                   QColor(255, 240, 180));
        s.flat(svgPath("M 0 40 L 0 34 Q 10 29 20 33 Q 30 29 40 32 L 40 40 Z"), QColor(30, 36, 70));
        return true;
    case 101: // flower meadow
        s.flat(box(0, 0, 40, 40, 5), QColor(220, 240, 255));
        s.flat(svgPath("M 0 40 L 0 22 Q 20 16 40 22 L 40 40 Z"), green);
        for (const QPointF& c :
             {QPointF(8, 27), QPointF(20, 32), QPointF(31, 26), QPointF(14, 36), QPointF(33, 35)}) {
            // The colour follows the flower's x: odd x (31, 33) gives pink and even x (8, 20, 14)
            // yellow; each flower is five dots 2.4 units from its centre, 72 degrees apart, with
            // an orange centre on top.
            const QColor colour = int(c.x()) % 2 ? pink : yellow;
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * M_PI / 5;
                s.dot(c.x() + std::cos(a) * 2.4, c.y() + std::sin(a) * 2.4, 1.8, colour);
            }
            s.dot(c.x(), c.y(), 1.3, orange);
        }
        s.shape(cloudPath(14, 12, 14), white);
        return true;
    case 102: // snowy hills with pines
        s.flat(box(0, 0, 40, 40, 5), QColor(200, 222, 240));
        s.flat(svgPath("M 0 40 L 0 28 Q 12 20 24 27 Q 32 23 40 26 L 40 40 Z"), white);
        // The two pines differ in size and in where they stand, the right one larger and lower,
        // and the snow dots are scattered over the sky afterward.
        pineTree(s, 11, 30, 18, darkGreen);
        pineTree(s, 28, 32, 22, QColor(60, 130, 90));
        for (const QPointF& c :
             {QPointF(5, 6), QPointF(16, 4), QPointF(33, 8), QPointF(24, 14), QPointF(36, 17)})
            s.dot(c.x(), c.y(), 1.4, white);
        return true;
    default:
        // Indexes 25 to 96 belong to the other families and fall through here to false.
        return false;
    }
}

} // namespace quillora::art
