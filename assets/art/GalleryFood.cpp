/*
 * Paints the gallery's food and drink pictures, indexes 45 to 62, each case drawing its parts back
 * to front so later calls cover earlier ones. Handles, stalks and chopsticks are drawn before the
 * body they join, and highlights, seeds and sprinkles come last. Repeated small marks are placed
 * by looping over a list of centres.
 */
#include "art/Gallery.h"

// Gallery pictures of food and drink (40 x 40 design grid).
namespace quillora::art {

using namespace palette;

// Coordinates are on the 40-unit design grid; returns true only for 45 to 62 and false, drawing
// nothing, for any other index.
bool paintGalleryFood(Sketch& s, int index)
{
    switch (index) {
    case 45: // apple
        s.shape(
            svgPath(
                "M 20 12 Q 12 7 7 13 Q 2 22 8 31 Q 13 38 20 35 Q 27 38 32 31 Q 38 22 33 13 Q 28 7 20 12 Z"),
            red);
        s.line(20, 12, 21, 5, darkBrown);
        s.shape(svgPath("M 21 7 Q 27 2 31 5 Q 27 10 21 7 Z"), green);
        // A half-transparent white ellipse at the upper left gives the apple its shine.
        s.flat(ellipse(13, 18, 2, 3.5), QColor(255, 255, 255, 140));
        return true;
    case 46: // cherries
        // Both stalks are one path of two open curves that meet at (26,5), where the leaf is
        // attached; the cherries come afterward so they cover the stalks' lower ends.
        s.outline(svgPath("M 12 27 Q 16 14 26 5 M 28 27 Q 27 15 26 5"), darkGreen, 1.8);
        s.shape(svgPath("M 26 5 Q 33 3 36 8 Q 30 10 26 5 Z"), green);
        s.shape(circle(12, 29, 7), darkRed);
        s.shape(circle(28, 29, 7), red);
        s.dot(9.5, 27, 1.5, QColor(255, 255, 255, 170));
        s.dot(25.5, 27, 1.5, QColor(255, 255, 255, 170));
        return true;
    case 47: // strawberry
        s.shape(svgPath("M 20 37 Q 5 25 7 15 Q 9 10 20 11 Q 31 10 33 15 Q 35 25 20 37 Z"), red);
        s.shape(svgPath("M 11 12 L 16 7 L 20 11 L 24 7 L 29 12 L 20 15 Z"), green);
        // Six seed dots of radius 1 in rows of three, two and one, all inside the red body.
        for (const QPointF& c : {QPointF(14, 19), QPointF(20, 21), QPointF(26, 19), QPointF(17, 27),
                                 QPointF(23, 27), QPointF(20, 32)})
            s.dot(c.x(), c.y(), 1, yellow);
        return true;
    case 48: // watermelon slice
        // Three halves stacked from largest to smallest, each inset so a band of the one below
        // shows: green rind, pale inner rind, then red flesh; the last line retraces the cut edge
        // across all three.
        s.shape(svgPath("M 3 14 L 37 14 Q 35 34 20 34 Q 5 34 3 14 Z"), darkGreen);
        s.flat(svgPath("M 6 14 L 34 14 Q 32 30 20 30 Q 8 30 6 14 Z"), QColor(200, 240, 200));
        s.flat(svgPath("M 8 14 L 32 14 Q 30 28 20 28 Q 10 28 8 14 Z"), red);
        for (const QPointF& c :
             {QPointF(14, 18), QPointF(20, 22), QPointF(26, 18), QPointF(17, 24), QPointF(23, 24)})
            s.flat(ellipse(c.x(), c.y(), 0.9, 1.5), black);
        s.line(3, 14, 37, 14);
        return true;
    case 49: // banana
        s.shape(svgPath("M 8 8 Q 6 28 22 34 Q 32 36 36 30 Q 22 30 16 20 Q 12 13 13 7 Z"), yellow);
        s.shape(box(9, 4, 4, 5, 1), darkBrown);
        s.outline(svgPath("M 12 14 Q 14 26 26 31"), orange, 1.3);
        return true;
    case 50: // pear
        s.shape(
            svgPath(
                "M 20 8 Q 14 8 14 16 Q 14 20 10 25 Q 7 36 20 36 Q 33 36 30 25 Q 26 20 26 16 Q 26 8 20 8 Z"),
            QColor(200, 220, 100));
        s.line(20, 8, 21, 3, darkBrown);
        s.shape(svgPath("M 21 5 Q 27 1 30 4 Q 26 8 21 5 Z"), green);
        return true;
    case 51: // grapes
        s.line(20, 9, 22, 3, darkBrown);
        s.shape(svgPath("M 21 6 Q 28 3 31 7 Q 26 10 21 6 Z"), green);
        // Ten grapes in four rows of 3, 2, 3 and 2, top row first, so each lower row overlaps the
        // one above; the stalk and leaf were drawn before them.
        for (const QPointF& c :
             {QPointF(13, 13), QPointF(20, 13), QPointF(27, 13), QPointF(16.5, 19.5), QPointF(23.5, 19.5),
              QPointF(13, 26), QPointF(20, 26), QPointF(27, 26), QPointF(16.5, 32), QPointF(23.5, 32)})
            s.shape(circle(c.x(), c.y(), 4), purple);
        return true;
    case 52: // orange
        s.shape(circle(20, 22, 14), orange);
        s.shape(svgPath("M 20 8 Q 25 2 31 5 Q 26 10 20 8 Z"), green);
        s.dot(15, 18, 1, QColor(255, 220, 150));
        s.dot(24, 26, 1, QColor(255, 220, 150));
        s.dot(18, 29, 1, QColor(255, 220, 150));
        return true;
    case 53: // slice of cake
        // The cake is a five-point side view whose top slopes up from (4,20) to (32,12); the pink
        // filling band and the pink top triangle are painted over it, and the cherry goes on last.
        s.shape(polygon({{4, 20}, {32, 12}, {36, 20}, {36, 34}, {4, 34}}), cream);
        s.flat(box(5, 26, 30, 3), pink);
        s.shape(svgPath("M 4 20 L 32 12 L 36 20 Z"), QColor(250, 200, 215));
        s.shape(circle(24, 11, 3.5), red);
        s.line(24, 8, 26, 5, darkGreen, 1.3);
        return true;
    case 54: // ice cream cone
        // Cone first, then the scoops left, right and top, so the top scoop overlaps the other
        // two; the red dot sits on the top scoop.
        s.shape(polygon({{11, 19}, {29, 19}, {20, 38}}), QColor(230, 180, 110));
        s.line(14, 24, 24, 24, darkBrown, 1.2);
        s.line(16, 29, 22, 29, darkBrown, 1.2);
        s.shape(circle(15, 15, 6), pink);
        s.shape(circle(25, 15, 6), cream);
        s.shape(circle(20, 9, 6), QColor(150, 100, 70));
        s.shape(circle(20, 3.5, 2), red);
        return true;
    case 55: // cup of tea
        // The handle is stroked before the cup, so the cup covers its ends; the steam is two wavy
        // subpaths in one outline, and a green leaf marks the cup's side.
        s.outline(svgPath("M 29 19 Q 36 19 35 25 Q 34 30 28 29"), ink, 2.2);
        s.shape(svgPath("M 7 16 L 31 16 Q 31 33 19 33 Q 7 33 7 16 Z"), teal);
        s.shape(ellipse(19, 35, 14, 2.5), white);
        s.flat(ellipse(19, 17, 11, 1.5), QColor(190, 140, 80));
        s.outline(svgPath("M 14 12 Q 12 9 14 6 Q 16 3 14 1 M 22 12 Q 20 9 22 6 Q 24 3 22 1"), grey, 1.5);
        s.shape(svgPath("M 15 22 Q 19 19 23 22 Q 19 28 15 22 Z"), green);
        return true;
    case 56: // mug of coffee
        // As with the tea, the handle comes first; the white heart is one closed path through its
        // dip at (17.5,22).
        s.outline(svgPath("M 27 15 Q 36 15 35 22 Q 34 29 27 28"), ink, 2.5);
        s.shape(box(7, 10, 21, 26, 4), red);
        s.flat(ellipse(17.5, 11.5, 9, 1.8), darkBrown);
        s.shape(svgPath("M 17.5 30 Q 11 25 13 21 Q 15 19 17.5 22 Q 20 19 22 21 Q 24 25 17.5 30 Z"), white);
        s.outline(svgPath("M 13 7 Q 15 4 13 1 M 21 7 Q 23 4 21 1"), grey, 1.5);
        return true;
    case 57: // doughnut
        s.shape(circle(20, 20, 15), QColor(220, 170, 110));
        s.shape(
            svgPath("M 7 18 Q 8 7 20 6 Q 32 7 33 18 Q 31 24 27 21 Q 24 27 20 23 Q 15 27 12 22 Q 9 25 7 18 Z"),
            pink);
        s.shape(circle(20, 19, 4.5), white);
        for (const QPointF& c :
             {QPointF(11, 14), QPointF(17, 10), QPointF(26, 11), QPointF(29, 16), QPointF(14, 20)})
            s.line(c.x(), c.y(), c.x() + 1.8, c.y() + 0.8, c.x() > 20 ? blue : yellow, 1.5);
        return true;
    case 58: // wrapped sweet
        // Both twists of the wrapper come before the red ellipse, which hides their inner points
        // at x 12 and 28.
        s.shape(polygon({{12, 20}, {3, 12}, {5, 20}, {3, 28}}), yellow);
        s.shape(polygon({{28, 20}, {37, 12}, {35, 20}, {37, 28}}), yellow);
        s.shape(ellipse(20, 20, 10, 8), red);
        s.outline(svgPath("M 15 14 Q 19 20 15 26 M 22 13 Q 26 20 22 27"), white, 1.8);
        return true;
    case 59: // lollipop
        // The stick is stroked twice along the same line: first a wide cream stroke, then a thin
        // ink one down its middle.
        s.line(20, 22, 20, 38, cream, 3);
        s.line(20, 22, 20, 38, ink, 0.8);
        s.shape(circle(20, 14, 11), pink);
        s.outline(svgPath("M 20 14 Q 24 14 24 11 Q 23 7 19 7 Q 13 8 13 14 Q 14 21 21 21 Q 28 20 29 13"),
                  white, 2);
        return true;
    case 60: // birthday cupcake
        s.shape(polygon({{9, 22}, {31, 22}, {28, 37}, {12, 37}}), sky);
        s.line(15, 23, 16, 36, blue, 1.3);
        s.line(20, 23, 20, 36, blue, 1.3);
        s.line(25, 23, 24, 36, blue, 1.3);
        // The frosting goes on after the cup and its stripes, and the candle and its flame go on
        // last.
        s.shape(svgPath("M 7 23 Q 5 15 13 14 Q 15 8 22 10 Q 30 9 31 16 Q 36 19 33 23 Z"), cream);
        s.shape(box(18.5, 3, 3, 8, 1), red);
        s.shape(svgPath("M 20 3 Q 17.5 0 20 -2 Q 22.5 0 20 3 Z"), yellow);
        return true;
    case 61: // bowl of rice with chopsticks
        // The chopsticks are drawn first, so the rice heap and bowl painted after them cover their
        // lower ends.
        s.line(6, 4, 30, 20, darkBrown, 2.5);
        s.line(12, 2, 32, 18, darkBrown, 2.5);
        s.shape(svgPath("M 7 21 Q 8 13 20 13 Q 32 13 33 21 Z"), white);
        s.shape(svgPath("M 4 21 L 36 21 Q 35 34 20 35 Q 5 34 4 21 Z"), blue);
        s.outline(svgPath("M 10 27 Q 15 24 20 27 Q 25 30 30 27"), white, 1.5);
        s.shape(box(15, 35, 10, 3, 1), blue);
        return true;
    case 62: // fried egg
        s.shape(
            svgPath("M 7 20 Q 3 9 14 7 Q 22 2 29 8 Q 38 12 34 22 Q 36 32 26 33 Q 18 38 11 32 Q 3 28 7 20 Z"),
            white);
        // The yolk is a circle of radius 6.5 at the centre of the white, with a translucent glint
        // at its upper left.
        s.shape(circle(20, 20, 6.5), yellow);
        s.dot(18, 18, 1.6, QColor(255, 255, 255, 170));
        return true;
    default:
        return false;
    }
}

} // namespace quillora::art
