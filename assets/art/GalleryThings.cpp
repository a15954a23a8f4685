/*
 * Draws gallery pictures 63 through 96 (household objects, vehicles and festive symbols) on a
 * Sketch sized for a 40 x 40 grid. paintGalleryThings is one link in galleryPicture's chain of
 * painters and the last one tried. It draws and returns true for an index it owns and returns
 * false for any other, so galleryPicture then hands back an empty image. Each case paints back to
 * front, so later shapes cover earlier ones. heartPath is the one shared helper, and cases that
 * turn or shift parts save the painter and restore it before going on.
 */
#include "art/Gallery.h"

// Gallery pictures of everyday things and festive symbols (40 x 40 design grid).
namespace quillora::art {

using namespace palette;

static QPainterPath heartPath(double cx, double cy, double w)
{
    // The fixed outline is 32 units wide (x -16 to 16) and runs from y -16 at the lobes to its tip
    // at (0, 10), with the origin between the lobes; k rescales it so the heart ends up w units
    // wide.
    const double k = w / 32.0;
    QPainterPath p =
        svgPath("M 0 10 Q -16 0 -16 -8 Q -15 -16 -8 -16 Q -2 -16 0 -10 Q 2 -16 8 -16 Q 15 -16 16 -8 "
                "Q 16 0 0 10 Z");
    // translate is set before scale, so each point maps to (cx + k·x, cy + k·y): the centre lands
    // on cx, cy unscaled, and only the outline itself is resized.
    QTransform t;
    t.translate(cx, cy);
    t.scale(k, k);
    return t.map(p);
}

bool paintGalleryThings(Sketch& s, int index)
{
    // Each case number is a global gallery index, the same one galleryPicture receives and the
    // three digits of a tuPM/Gallery### name.
    switch (index) {
    case 63: // open book
        // The two pages are mirror images meeting at the spine x = 20, and the three text rules on
        // each side slope towards it.
        s.shape(svgPath("M 20 11 Q 12 6 3 8 L 3 31 Q 12 29 20 34 Z"), white);
        s.shape(svgPath("M 20 11 Q 28 6 37 8 L 37 31 Q 28 29 20 34 Z"), white);
        for (double y : {14.0, 19.0, 24.0}) {
            s.line(7, y - 1, 16, y + 1, grey, 1.4);
            s.line(24, y + 1, 33, y - 1, grey, 1.4);
        }
        // Left as an open path along the lower page edges so it reads as the cover under the
        // pages.
        s.outline(svgPath("M 3 31 L 3 34 Q 12 32 20 37 Q 28 32 37 34 L 37 31"), blue, 2);
        return true;
    case 64: // pencil
        s.shape(polygon({{30, 4}, {36, 10}, {13, 33}, {7, 27}}), yellow);
        s.shape(polygon({{7, 27}, {13, 33}, {4, 36}}), cream);
        s.flat(polygon({{5.2, 32}, {8, 34.8}, {4, 36}}), black);
        s.shape(polygon({{30, 4}, {36, 10}, {33.5, 12.5}, {27.5, 6.5}}), pink);
        s.line(10, 30, 31.5, 8.5, orange, 1.2);
        return true;
    case 65: // envelope
        s.shape(box(4, 10, 32, 22, 2), cream);
        // The flap lines meet at (20, 23), so the seal at (20, 24) sits on the flap's point; at
        // width 9, k = 0.28125 and the heart spans x 15.5 to 24.5.
        s.outline(svgPath("M 5 11 L 20 23 L 35 11"));
        s.outline(svgPath("M 5 31 L 15 20 M 35 31 L 25 20"), ink, 1.5);
        s.shape(heartPath(20, 24, 9), red);
        return true;
    case 66: // key
        s.shape(circle(12, 14, 8), yellow);
        // A white circle on the yellow one leaves a ring, the key's bow with its hole.
        s.shape(circle(12, 14, 3), white);
        s.shape(svgPath("M 17 19 L 34 36 L 36 34 L 33 31 L 35 29 L 32 26 L 30 28 L 20 18 Z"), yellow);
        return true;
    case 67: // light bulb
        s.shape(svgPath("M 14 26 Q 6 20 8 12 Q 11 3 20 3 Q 29 3 32 12 Q 34 20 26 26 L 26 29 L 14 29 Z"),
                yellow);
        s.shape(box(14, 29, 12, 7, 1.5), grey);
        s.line(14, 32.5, 26, 32.5, ink, 1.2);
        s.outline(svgPath("M 17 26 L 17 19 L 20 16 L 23 19 L 23 26"), orange, 1.4);
        return true;
    case 68: // alarm clock
        // Bells and legs come first so the red body covers their inner ends: the leg start (11,
        // 31) is about 13.5 from the centre, inside the radius of 14. Both hands start at (20,
        // 21), and the dot hides where they meet.
        s.shape(circle(9, 8, 5), red);
        s.shape(circle(31, 8, 5), red);
        s.line(11, 31, 7, 37);
        s.line(29, 31, 33, 37);
        s.shape(circle(20, 21, 14), red);
        s.shape(circle(20, 21, 10.5), white);
        s.line(20, 21, 20, 13.5);
        s.line(20, 21, 25.5, 23.5);
        s.dot(20, 21, 1.5);
        return true;
    case 69: // camera
        // The viewfinder bump spans y 7 to 13, and the body starting at y 11 covers its lower
        // part, leaving 4 units showing.
        s.shape(box(13, 7, 10, 6, 1.5), darkGrey);
        s.shape(box(3, 11, 34, 23, 4), darkGrey);
        s.shape(circle(20, 22.5, 8.5), white);
        s.shape(circle(20, 22.5, 5), sky);
        s.dot(18.5, 21, 1.5, white);
        s.shape(box(29, 14, 5, 3, 1), yellow);
        return true;
    case 70: // spectacles
        s.line(3, 15, 9, 19);
        s.line(37, 15, 31, 19);
        s.outline(svgPath("M 17 21 Q 20 18 23 21"));
        s.shape(circle(12, 23, 6.5), QColor(200, 230, 250));
        s.shape(circle(28, 23, 6.5), QColor(200, 230, 250));
        s.line(9, 21, 11, 19, white, 1.5);
        s.line(25, 21, 27, 19, white, 1.5);
        return true;
    case 71: // house
        // Chimney first, so the roof drawn after it covers its lower part and it seems to rise out
        // of the roof.
        s.shape(box(26, 7, 5, 10), darkBrown);
        s.shape(box(8, 18, 24, 19), cream);
        s.shape(polygon({{3, 20}, {20, 5}, {37, 20}}), red);
        s.shape(box(16, 26, 8, 11, 1), brown);
        s.shape(box(10, 21, 5, 5), sky);
        s.shape(box(25, 21, 5, 5), sky);
        return true;
    case 72: // music notes
        // The beam joins both stems; the noteheads come last so they cover the stems' lower ends
        // at (13, 29) and (31, 25).
        s.shape(svgPath("M 12 9 L 32 4 L 32 9 L 12 14 Z"), black);
        s.line(13, 12, 13, 29, black, 2.5);
        s.line(31, 7, 31, 25, black, 2.5);
        s.shape(ellipse(9.5, 30, 5, 4), blue);
        s.shape(ellipse(27.5, 26, 5, 4), blue);
        return true;
    case 73: // headphones
        s.outline(svgPath("M 7 26 L 7 19 Q 7 5 20 5 Q 33 5 33 19 L 33 26"), darkGrey, 3);
        s.shape(box(4, 22, 9, 13, 3), red);
        s.shape(box(27, 22, 9, 13, 3), red);
        return true;
    case 74: // telephone
        s.shape(svgPath("M 5 17 Q 5 8 20 8 Q 35 8 35 17 L 28 19 L 27 14 L 13 14 L 12 19 Z"), red);
        s.shape(svgPath("M 12 19 L 14 16 L 26 16 L 28 19 L 33 34 L 7 34 Z"), red);
        s.shape(circle(20, 26, 5), white);
        s.dot(20, 26, 1.5);
        return true;
    case 75: // paper plane
        s.shape(polygon({{3, 18}, {37, 5}, {15, 24}}), white);
        s.shape(polygon({{15, 24}, {37, 5}, {24, 34}}), QColor(220, 235, 250));
        s.shape(polygon({{15, 24}, {17, 33}, {20, 27}}), sky);
        s.outline(svgPath("M 3 32 Q 7 28 11 31"), grey, 1.4);
        return true;
    case 76: // bicycle
        // The wheels are outlined, not filled, so the frame shows through. The frame path starts
        // and ends at the rear hub (10, 27), and the dot marks the crank at (20, 27).
        s.outline(circle(10, 27, 7), black, 2.5);
        s.outline(circle(30, 27, 7), black, 2.5);
        s.outline(svgPath("M 10 27 L 16 16 L 27 16 L 30 27 M 16 16 L 20 27 L 27 16 M 20 27 L 10 27"), red,
                  2.2);
        s.line(15, 13, 19, 13, ink, 2.5);
        s.outline(svgPath("M 27 16 L 26 11 L 30 10"), ink, 2);
        s.dot(20, 27, 2);
        return true;
    case 77: // car
        s.shape(
            svgPath("M 3 27 L 3 21 Q 4 18 8 17 L 12 10 Q 13 8 16 8 L 27 8 Q 30 8 31 10 L 34 17 Q 37 18 37 22 "
                    "L 37 27 Z"),
            blue);
        s.shape(svgPath("M 13 17 L 16 11 L 20 11 L 20 17 Z"), QColor(220, 240, 255));
        s.shape(svgPath("M 23 17 L 23 11 L 27 11 L 30 17 Z"), QColor(220, 240, 255));
        s.shape(circle(11, 28, 5), black);
        s.shape(circle(29, 28, 5), black);
        s.dot(11, 28, 2, grey);
        s.dot(29, 28, 2, grey);
        s.dot(35, 21, 1.4, yellow);
        return true;
    case 78: // sailboat
        s.shape(polygon({{19, 4}, {19, 26}, {6, 26}}), white);
        s.shape(polygon({{22, 9}, {33, 26}, {22, 26}}), orange);
        s.line(20.5, 3, 20.5, 28);
        s.shape(svgPath("M 3 28 L 37 28 Q 33 35 28 35 L 11 35 Q 6 35 3 28 Z"), red);
        s.outline(svgPath("M 2 38 Q 6 36 10 38 Q 14 40 18 38 Q 22 36 26 38 Q 30 40 34 38"), sky, 1.6);
        return true;
    case 79: // balloon
        // The string goes first so the balloon body, whose lower point is at (20, 29), covers its
        // top end; the small triangle below is the knot.
        s.outline(svgPath("M 20 29 Q 16 33 21 35 Q 25 37 20 40"), ink, 1.3);
        s.shape(svgPath("M 20 29 Q 7 24 8 14 Q 9 3 20 3 Q 31 3 32 14 Q 33 24 20 29 Z"), red);
        s.shape(polygon({{18, 31}, {22, 31}, {20, 28}}), red);
        s.flat(ellipse(14, 11, 2.2, 4), QColor(255, 255, 255, 150));
        return true;
    case 80: // kite
        s.shape(polygon({{22, 2}, {34, 14}, {22, 28}, {10, 14}}), yellow);
        // The red halves are the upper-right and lower-left quarters of the diamond, split along
        // the spars x = 22 and y = 14; the outline is drawn again over them.
        s.flat(polygon({{22, 2}, {34, 14}, {22, 14}}), red);
        s.flat(polygon({{22, 14}, {22, 28}, {10, 14}}), red);
        s.outline(polygon({{22, 2}, {34, 14}, {22, 28}, {10, 14}}));
        s.outline(svgPath("M 22 28 Q 16 32 20 35 Q 24 38 17 40"), ink, 1.4);
        s.shape(svgPath("M 18 32 L 14 30 L 15 34 Z"), blue);
        return true;
    case 81: // hot-air balloon
        s.shape(svgPath("M 20 26 Q 6 20 6 12 Q 6 2 20 2 Q 34 2 34 12 Q 34 20 20 26 Z"), orange);
        s.outline(svgPath("M 20 2 Q 12 12 20 26 Q 28 12 20 2"), darkRed, 1.5);
        s.line(15, 24, 16, 31, ink, 1.3);
        s.line(25, 24, 24, 31, ink, 1.3);
        s.shape(box(15, 31, 10, 7, 1.5), brown);
        return true;
    case 82: // bell
        s.shape(svgPath("M 20 5 Q 29 5 29 17 Q 29 26 35 30 L 5 30 Q 11 26 11 17 Q 11 5 20 5 Z"), yellow);
        s.shape(circle(20, 33, 3.5), orange);
        s.shape(circle(20, 4, 2.5), orange);
        s.outline(svgPath("M 15 12 Q 15 9 18 8"), white, 1.8);
        return true;
    case 83: // anchor
        s.outline(circle(20, 7, 3.5), darkBrown, 2.5);
        s.line(20, 10.5, 20, 35, darkBrown, 3);
        s.line(13, 15, 27, 15, darkBrown, 3);
        s.outline(svgPath("M 6 24 Q 8 35 20 35 Q 32 35 34 24"), darkBrown, 3);
        s.outline(svgPath("M 3 27 L 6 23 L 9 27 M 31 27 L 34 23 L 37 27"), darkBrown, 2.5);
        return true;
    case 84: // crown
        // Each of the three crown points, at (4, 12), (20, 7) and (36, 12), gets a red jewel
        // centred just above it; the blue jewel sits on the body.
        s.shape(polygon({{5, 31}, {4, 12}, {13, 20}, {20, 7}, {27, 20}, {36, 12}, {35, 31}}), yellow);
        s.shape(box(5, 29, 30, 5, 1), orange);
        s.dot(4, 11, 2.3, red);
        s.dot(20, 6, 2.3, red);
        s.dot(36, 11, 2.3, red);
        s.dot(20, 24, 2.3, blue);
        return true;
    case 85: // diamond
        s.shape(polygon({{11, 8}, {29, 8}, {37, 16}, {20, 35}, {3, 16}}), sky);
        // Facet lines: the girdle across y 16, and strokes from the table corners down to the
        // point at (20, 35).
        s.outline(svgPath("M 3 16 L 37 16 M 11 8 L 15 16 L 20 35 L 25 16 L 29 8 M 15 16 L 20 8 L 25 16"), ink,
                  1.4);
        s.flat(polygon({{11.5, 9.5}, {18, 9.5}, {14.5, 15}}), QColor(255, 255, 255, 170));
        return true;
    case 86: // hourglass
        s.shape(box(8, 3, 24, 4, 1.5), brown);
        s.shape(box(8, 33, 24, 4, 1.5), brown);
        // The glass is pinched to a 2-unit neck between x 19 and 21 at y 20. The sand heaps lie
        // inside it, and the orange line from y 19 to 25 is the stream through the neck.
        s.shape(svgPath("M 11 7 L 29 7 Q 29 16 21 20 Q 29 24 29 33 L 11 33 Q 11 24 19 20 Q 11 16 11 7 Z"),
                QColor(225, 240, 250));
        s.flat(svgPath("M 14 12 L 26 12 Q 24 16 20 18 Q 16 16 14 12 Z"), yellow);
        s.flat(svgPath("M 13 32 Q 14 26 20 25 Q 26 26 27 32 Z"), yellow);
        s.line(20, 19, 20, 25, orange, 1);
        return true;
    case 87: // heart
        // At width 32 the scale is 1, so the heart keeps the outline's own size: lobe tops at y 5,
        // tip at (20, 31), sides at x 4 and 36.
        s.shape(heartPath(20, 21, 32), red);
        s.flat(ellipse(12, 12, 2.5, 3.5), QColor(255, 255, 255, 150));
        return true;
    case 88: // two hearts
        // Two smaller hearts (k = 22/32 = 0.6875) offset diagonally; the red one is drawn second
        // and overlaps the pink one.
        s.shape(heartPath(14, 17, 22), pink);
        s.shape(heartPath(25, 25, 22), red);
        return true;
    case 89: // gift box
        // Body and lid first, then the ribbon over both, then the outlines again so the box edges
        // show over the ribbon; the bow loops meet at (20, 12) on the lid's top edge.
        s.shape(box(5, 17, 30, 20, 2), blue);
        s.shape(box(3, 12, 34, 7, 2), sky);
        s.flat(box(17.5, 12, 5, 25), red);
        s.outline(box(5, 17, 30, 20, 2));
        s.outline(box(3, 12, 34, 7, 2));
        s.shape(svgPath("M 20 12 Q 10 2 9 8 Q 9 12 20 12 Z"), red);
        s.shape(svgPath("M 20 12 Q 30 2 31 8 Q 31 12 20 12 Z"), red);
        return true;
    case 90: // Christmas tree
        // Trunk first: its part from y 32 to 34 is hidden under the tree's base at y 34.
        s.shape(box(17, 32, 6, 6), brown);
        s.shape(polygon({{20, 5},
                         {30, 17},
                         {25, 17},
                         {34, 27},
                         {28, 27},
                         {36, 34},
                         {4, 34},
                         {12, 27},
                         {6, 27},
                         {15, 17},
                         {10, 17}}),
                darkGreen);
        // The star's top point touches the grid's top edge at y 0, and the star overlaps the
        // tree's apex at (20, 5).
        s.shape(
            svgPath(
                "M 20 0 L 21.5 3.5 L 25 4 L 22.5 6.3 L 23 10 L 20 8 L 17 10 L 17.5 6.3 L 15 4 L 18.5 3.5 Z"),
            yellow);
        s.dot(17, 17, 1.8, red);
        s.dot(24, 23, 1.8, yellow);
        s.dot(14, 29, 1.8, sky);
        s.dot(27, 30, 1.8, red);
        return true;
    case 91: // red lantern
        s.line(20, 1, 20, 6, ink, 1.6);
        s.shape(box(14, 5, 12, 4, 1), yellow);
        s.shape(ellipse(20, 19, 15, 11), red);
        s.outline(svgPath("M 20 8 Q 12 19 20 30 M 20 8 Q 28 19 20 30"), darkRed, 1.5);
        s.shape(box(14, 29, 12, 4, 1), yellow);
        s.line(17, 33, 17, 39, orange, 1.5);
        s.line(20, 33, 20, 39, orange, 1.5);
        s.line(23, 33, 23, 39, orange, 1.5);
        return true;
    case 92: // firecrackers
        // Each cracker gets its own frame: origins at x 8, 20 and 32 on y 22, turned -15°, 0° and
        // 15°. The box spans y -11 to 9 about that origin, and the fuse rises from its top.
        // save/restore keeps the turns from adding up across the loop and leaves the grid
        // coordinates in place for the spark dots.
        for (int i = 0; i < 3; ++i) {
            QPainter& p = s.painter();
            p.save();
            p.translate(8 + i * 12, 22);
            p.rotate(-15 + i * 15);
            s.shape(box(-4, -11, 8, 20, 1.5), red);
            s.flat(box(-4, -5, 8, 3), yellow);
            s.outline(svgPath("M 0 -11 Q 2 -14 0 -17"), ink, 1.4);
            p.restore();
        }
        s.dot(30, 5, 2, yellow);
        s.dot(9, 5, 1.5, orange);
        return true;
    // The braces give p its own scope; without them, the case labels after this one would jump
    // past its initialization, which C++ rejects.
    case 93: { // the character 福 on a red diamond
        s.shape(polygon({{20, 1}, {39, 20}, {20, 39}, {1, 20}}), red);
        QPainter& p = s.painter();
        p.save();
        p.translate(20, 20.5);
        p.rotate(180); // hung upside down: the luck has arrived
        // The text box is centred on the rotation origin (20, 20.5), so after the half-turn the
        // character still sits in the middle of the diamond.
        s.text(QRectF(-12, -12, 24, 24), QStringLiteral("福"), yellow, 18);
        p.restore();
        return true;
    }
    case 94: // candle
        s.shape(svgPath("M 20 3 Q 26 10 23 14 Q 20 17 17 14 Q 14 10 20 3 Z"), orange);
        s.flat(svgPath("M 20 8 Q 22.5 11.5 21 13 Q 20 14 19 13 Q 17.5 11.5 20 8 Z"), yellow);
        s.line(20, 15, 20, 18);
        s.shape(box(14, 18, 12, 17, 2), cream);
        s.outline(svgPath("M 14 22 Q 17 24 18 22 Q 18 26 19 27"), ink, 1.3);
        s.shape(ellipse(20, 36, 11, 2.5), yellow);
        return true;
    case 95: // ribbon bow
        s.shape(svgPath("M 20 18 Q 8 6 4 12 Q 2 22 20 20 Z"), pink);
        s.shape(svgPath("M 20 18 Q 32 6 36 12 Q 38 22 20 20 Z"), pink);
        s.shape(svgPath("M 18 20 L 10 34 L 14 33 L 16 36 L 20 21 Z"), pink);
        s.shape(svgPath("M 22 20 L 30 34 L 26 33 L 24 36 L 20 21 Z"), pink);
        s.shape(ellipse(20, 19, 4, 3.5), red);
        return true;
    case 96: // fireworks
        // A dark rounded square fills the whole 40 x 40 grid first, as the night sky the bursts
        // are drawn on.
        s.flat(box(0, 0, 40, 40, 5), QColor(44, 52, 96));
        // Large burst centred at (17, 16): 12 rays at 30° steps cover the full circle, each a line
        // from radius 4 to 12 with a dot at 14. Odd i are yellow and even i pink, so the colours
        // alternate around the burst.
        for (int i = 0; i < 12; ++i) {
            QPainter& p = s.painter();
            p.save();
            p.translate(17, 16);
            p.rotate(i * 30);
            s.line(0, -4, 0, -12, i % 2 ? yellow : pink, 2);
            s.dot(0, -14, 1.3, i % 2 ? yellow : pink);
            p.restore();
        }
        // A smaller burst at (31, 30): 8 sky-blue rays at 45° steps, from radius 2 to 6, with no
        // end dots.
        for (int i = 0; i < 8; ++i) {
            QPainter& p = s.painter();
            p.save();
            p.translate(31, 30);
            p.rotate(i * 45);
            s.line(0, -2, 0, -6, sky, 1.6);
            p.restore();
        }
        return true;
    // Nothing has been drawn for an index outside 63 to 96; false lets galleryPicture return an
    // empty image.
    default:
        return false;
    }
}

} // namespace quillora::art
