/*
 * Paints the gallery's animal pictures, indexes 25 to 44, onto the given Sketch with one switch
 * case per index. Each case makes its drawing calls back to front, so a later call lies over an
 * earlier one. Ears, wings and feet usually come before the head or body that hides their inner
 * ends, and eyes, noses and marks come last. The two helpers place mirrored pairs of dots about a
 * centre line, so one centre and one spread keep both sides level.
 */
#include "art/Gallery.h"

// Gallery pictures of animals (40 x 40 design grid).
namespace quillora::art {

using namespace palette;

// Places two dots at the same height, spread units either side of cx; eyes(s, 20, 23, 6) puts them
// at x 14 and 26. r defaults to 1.6 and no colour is passed, so the dots take the colour
// Sketch::dot uses when none is given.
static void eyes(Sketch& s, double cx, double cy, double spread, double r = 1.6)
{
    s.dot(cx - spread, cy, r);
    s.dot(cx + spread, cy, r);
}

// Two half-transparent pink cheek dots of radius 2, mirrored about cx like eyes; the rabbit's
// blush(s, 20, 30, 8) puts the cheeks at x 12 and 28.
static void blush(Sketch& s, double cx, double cy, double spread)
{
    s.dot(cx - spread, cy, 2, QColor(250, 150, 160, 170));
    s.dot(cx + spread, cy, 2, QColor(250, 150, 160, 170));
}

// Coordinates are on the 40-unit design grid, and most faces are mirrored about x 20; returns true
// only for the indexes it paints.
bool paintGalleryAnimals(Sketch& s, int index)
{
    switch (index) {
    // One closed path makes the head with both ears, rising from (6,30) to the ear tips at (7,6)
    // and (33,6) and rounding off at the chin at y 37; the inner ears and nose come after it so
    // they sit on top.
    case 25: // cat
        s.shape(svgPath("M 6 30 L 7 6 L 15 13 L 25 13 L 33 6 L 34 30 Q 34 37 20 37 Q 6 37 6 30 Z"), orange);
        s.flat(polygon({{9, 10}, {13, 13.5}, {9.5, 15}}), pink);
        s.flat(polygon({{31, 10}, {27, 13.5}, {30.5, 15}}), pink);
        eyes(s, 20, 23, 6);
        s.flat(polygon({{18.5, 27}, {21.5, 27}, {20, 29}}), darkRed);
        // The four whiskers pair up across x 20, with 3 matching 37 and 11 matching 29, each upper
        // one sloping slightly down toward the face and each lower one slightly up.
        s.line(3, 27, 11, 28, ink, 1.2);
        s.line(3, 31, 11, 30, ink, 1.2);
        s.line(37, 27, 29, 28, ink, 1.2);
        s.line(37, 31, 29, 30, ink, 1.2);
        return true;
    case 26: // dog
        s.shape(ellipse(20, 22, 12, 12), cream);
        // Here the ears follow the head, so they lie over its sides; the last flat ellipse is a
        // half-transparent patch around the right eye.
        s.shape(svgPath("M 10 13 Q 3 14 4 26 Q 9 27 11 22 Z"), brown);
        s.shape(svgPath("M 30 13 Q 37 14 36 26 Q 31 27 29 22 Z"), brown);
        eyes(s, 20, 20, 5);
        s.shape(ellipse(20, 26, 3, 2.2), black);
        s.outline(svgPath("M 16 30 Q 20 33 24 30"), ink, 1.5);
        s.flat(ellipse(24, 19, 3.5, 3), QColor(176, 122, 82, 120));
        return true;
    case 27: // rabbit
        // Ears are drawn before the head ellipse so the head covers their lower ends; the pink
        // inner ears are narrower than the ears, leaving a white rim.
        s.shape(ellipse(14.5, 11, 3.5, 10), white);
        s.shape(ellipse(25.5, 11, 3.5, 10), white);
        s.flat(ellipse(14.5, 11, 1.5, 7), pink);
        s.flat(ellipse(25.5, 11, 1.5, 7), pink);
        s.shape(ellipse(20, 27, 12, 10), white);
        eyes(s, 20, 25, 5);
        s.flat(polygon({{18.5, 28}, {21.5, 28}, {20, 30}}), pink);
        blush(s, 20, 30, 8);
        return true;
    case 28: // bear
        s.shape(circle(9, 11, 5), brown);
        s.shape(circle(31, 11, 5), brown);
        s.shape(circle(20, 22, 14), brown);
        s.shape(ellipse(20, 28, 6, 4.5), cream);
        eyes(s, 20, 20, 5.5);
        s.dot(20, 26.5, 2);
        s.outline(svgPath("M 18 29.5 Q 20 31 22 29.5"), ink, 1.3);
        return true;
    case 29: // little bird
        // One path forms head and body with the tail point at (4,27); there is a single eye at
        // (25,16) because the bird faces right toward its beak.
        s.shape(svgPath("M 8 24 Q 8 10 20 10 Q 30 10 31 20 Q 33 30 20 32 Q 10 33 4 27 Q 8 27 8 24 Z"), sky);
        s.shape(svgPath("M 15 22 Q 20 18 25 23 Q 20 28 15 22 Z"), blue);
        s.dot(25, 16, 1.6);
        s.shape(polygon({{30, 16}, {36, 18}, {30.5, 20}}), orange);
        s.line(17, 32, 16, 37, orange, 1.6);
        s.line(23, 32, 24, 37, orange, 1.6);
        return true;
    case 30: // fish
        // Body and tail are one path, with the tail's forks at (36,8) and (36,32) and its notch at
        // (34,20); the hollow circle at the top right is a bubble.
        s.shape(svgPath("M 4 20 Q 14 7 26 14 L 36 8 L 34 20 L 36 32 L 26 26 Q 14 33 4 20 Z"), orange);
        s.outline(svgPath("M 13 14 Q 16 20 13 26"), darkRed, 1.5);
        s.dot(9, 18, 1.6);
        s.outline(circle(30, 5, 1.8), sky, 1.2);
        return true;
    case 31: // butterfly
        s.shape(svgPath("M 20 19 Q 10 4 4 9 Q 2 17 20 21 Z"), purple);
        s.shape(svgPath("M 20 19 Q 30 4 36 9 Q 38 17 20 21 Z"), purple);
        s.shape(svgPath("M 20 21 Q 6 22 8 31 Q 14 35 20 23 Z"), pink);
        s.shape(svgPath("M 20 21 Q 34 22 32 31 Q 26 35 20 23 Z"), pink);
        s.shape(ellipse(20, 21, 2, 9), black);
        s.outline(svgPath("M 19 12 Q 17 7 14 5"), ink, 1.3);
        s.outline(svgPath("M 21 12 Q 23 7 26 5"), ink, 1.3);
        return true;
    case 32: // ladybird
        // Head before body, so the red shell hides the head's lower half; the centre line from y
        // 11 to 36 splits the wings, and the two white dots stay on the visible part of the head.
        s.shape(circle(20, 10, 5), black);
        s.shape(ellipse(20, 23, 13, 13), red);
        s.line(20, 11, 20, 36);
        s.dot(13, 19, 2.3, black);
        s.dot(27, 19, 2.3, black);
        s.dot(14, 28, 2.3, black);
        s.dot(26, 28, 2.3, black);
        s.dot(18, 8.5, 1, white);
        s.dot(22, 8.5, 1, white);
        return true;
    case 33: // bee
        // Wings come first so the body covers their lower parts; after the two stripes the body
        // outline is stroked again, putting the edge back over the stripe ends.
        s.shape(ellipse(13, 12, 6, 5), QColor(220, 240, 255));
        s.shape(ellipse(25, 12, 6, 5), QColor(220, 240, 255));
        s.shape(ellipse(20, 24, 13, 9), yellow);
        s.flat(box(15, 15.5, 3.5, 17), black);
        s.flat(box(23, 15.5, 3.5, 17), black);
        s.outline(ellipse(20, 24, 13, 9));
        s.dot(9.5, 22, 1.5);
        s.shape(polygon({{33, 23}, {37, 24}, {33, 25.5}}), black);
        return true;
    case 34: // snail
        s.shape(svgPath("M 3 34 Q 4 27 12 27 L 30 27 Q 36 27 36 34 Z"), QColor(200, 220, 160));
        s.shape(circle(18, 19, 11), orange);
        s.outline(svgPath("M 18 19 Q 22 19 22 16 Q 21 12 17 12 Q 12 13 12 18 Q 13 25 19 25 Q 25 24 26 18"),
                  darkBrown, 1.6);
        s.line(32, 27, 31, 18, ink, 1.5);
        s.line(35, 28, 37, 19, ink, 1.5);
        s.dot(31, 18, 1.5);
        s.dot(37, 19, 1.5);
        return true;
    case 35: // turtle
        // Head and feet precede the shell so the shell path, from y 10 to 30, hides where they
        // join; the hexagon outline marks the top plate.
        s.shape(circle(33, 23, 4.5), green);
        s.shape(ellipse(10, 31, 3, 3), green);
        s.shape(ellipse(28, 31, 3, 3), green);
        s.shape(svgPath("M 4 30 Q 4 10 19 10 Q 31 10 31 30 Z"), darkGreen);
        s.outline(polygon({{13, 18}, {19, 15}, {25, 18}, {25, 25}, {19, 28}, {13, 25}}),
                  QColor(200, 230, 160), 1.5);
        s.dot(34.5, 22, 1.2);
        return true;
    case 36: // penguin
        // The white belly is a smaller copy of the body outline, inset 5 units at the sides and 8
        // at the top, so a black rim shows all round it.
        s.shape(svgPath("M 20 3 Q 33 3 33 22 Q 33 36 20 36 Q 7 36 7 22 Q 7 3 20 3 Z"), black);
        s.flat(svgPath("M 20 11 Q 28 11 28 23 Q 28 33 20 33 Q 12 33 12 23 Q 12 11 20 11 Z"), white);
        s.dot(16.5, 14, 1.5);
        s.dot(23.5, 14, 1.5);
        s.shape(polygon({{17.5, 17}, {22.5, 17}, {20, 20.5}}), orange);
        s.shape(ellipse(15, 37, 3.5, 1.8), orange);
        s.shape(ellipse(25, 37, 3.5, 1.8), orange);
        return true;
    case 37: // owl
        s.shape(svgPath("M 8 8 L 14 12 L 26 12 L 32 8 L 33 26 Q 32 37 20 37 Q 8 37 7 26 Z"), brown);
        s.flat(ellipse(20, 29, 7, 6), cream);
        s.shape(circle(14, 19, 5), white);
        s.shape(circle(26, 19, 5), white);
        s.dot(14, 19, 2.2);
        s.dot(26, 19, 2.2);
        s.shape(polygon({{18, 23}, {22, 23}, {20, 27}}), orange);
        return true;
    case 38: // chick
        s.shape(circle(20, 23, 13), yellow);
        s.outline(svgPath("M 18 10 Q 17 5 20 4 M 20 10 Q 22 5 25 6"), ink, 1.5);
        eyes(s, 20, 20, 5);
        s.shape(polygon({{17, 24}, {23, 24}, {20, 28}}), orange);
        blush(s, 20, 26, 8);
        return true;
    case 39: // panda
        // Ears, then the white head, then the black eye patches, with a white glint set inside
        // each patch.
        s.shape(circle(9, 10, 5), black);
        s.shape(circle(31, 10, 5), black);
        s.shape(circle(20, 22, 14), white);
        s.flat(ellipse(13.5, 21, 4, 5), black);
        s.flat(ellipse(26.5, 21, 4, 5), black);
        s.dot(14, 20, 1.3, white);
        s.dot(26, 20, 1.3, white);
        s.dot(20, 27, 2);
        s.outline(svgPath("M 17.5 30 Q 20 32 22.5 30"), ink, 1.3);
        return true;
    case 40: // frog
        // The eye bumps come before the body ellipse, which covers their lower halves, while the
        // white eyes and pupils come after it so they stay visible; a blush spread of 11 puts the
        // cheeks at x 9 and 31.
        s.shape(circle(12, 12, 6), green);
        s.shape(circle(28, 12, 6), green);
        s.shape(ellipse(20, 25, 16, 11), green);
        s.shape(circle(12, 12, 3), white);
        s.shape(circle(28, 12, 3), white);
        s.dot(12, 12, 1.5);
        s.dot(28, 12, 1.5);
        s.outline(svgPath("M 11 26 Q 20 33 29 26"), ink, 1.8);
        blush(s, 20, 24, 11);
        return true;
    case 41: // pig
        s.shape(polygon({{8, 6}, {15, 10}, {9, 15}}), pink);
        s.shape(polygon({{32, 6}, {25, 10}, {31, 15}}), pink);
        s.shape(circle(20, 22, 14), pink);
        s.shape(ellipse(20, 26, 6, 4.5), QColor(250, 190, 200));
        s.dot(18, 26, 1.3, darkRed);
        s.dot(22, 26, 1.3, darkRed);
        eyes(s, 20, 18, 6);
        return true;
    case 42: // whale
        // The body path ends in a raised tail at (38,14), the pale belly lies over it, and the
        // spout is two curves that both start at (16,10).
        s.shape(
            svgPath(
                "M 4 22 Q 5 11 19 11 Q 31 11 33 21 Q 36 18 38 14 Q 39 23 33 27 Q 27 34 16 33 Q 4 32 4 22 Z"),
            blue);
        s.flat(svgPath("M 6 25 Q 14 31 28 27 Q 22 33 14 32 Q 8 30 6 25 Z"), QColor(200, 225, 245));
        s.dot(11, 19, 1.6);
        s.outline(svgPath("M 16 10 Q 16 5 12 3 M 16 10 Q 16 5 20 3"), sky, 1.6);
        return true;
    case 43: // mouse
        s.shape(circle(9, 12, 7), grey);
        s.shape(circle(31, 12, 7), grey);
        s.flat(circle(9, 12, 4), pink);
        s.flat(circle(31, 12, 4), pink);
        s.shape(svgPath("M 8 22 Q 8 14 20 14 Q 32 14 32 22 Q 32 30 20 36 Q 8 30 8 22 Z"), grey);
        eyes(s, 20, 22, 4.5);
        s.dot(20, 30, 1.8, pink);
        return true;
    case 44: // duck
        // One path makes head, neck and body; the beak is drawn after it and points left from
        // (12,13) to (5,15).
        s.shape(
            svgPath("M 5 26 Q 5 36 20 36 Q 34 36 35 24 Q 30 28 25 24 Q 29 18 27 12 Q 24 6 18 7 Q 12 9 13 17 "
                    "Q 14 21 17 23 Q 10 24 5 26 Z"),
            yellow);
        s.shape(svgPath("M 12 13 L 5 15 L 12 17 Z"), orange);
        s.dot(18, 13, 1.5);
        s.outline(svgPath("M 14 28 Q 20 32 26 28"), orange, 1.5);
        return true;
    // Any other index, including those the other families paint, returns false with nothing drawn.
    default:
        return false;
    }
}

} // namespace quillora::art
