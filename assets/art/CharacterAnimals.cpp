#include "art/CharacterRig.h"

#include <QTransform>
#include <algorithm>

// The six animals among the characters: the swimming dog, the little dinosaur, the frog doing the
// breaststroke, the cat, the leaping dolphin and the lion.
namespace quillora::art::rig {

using namespace palette;

namespace {

double smoothstep(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

// A leg of a four-legged animal walking: each leg swings back and forth; a foreleg bends its wrist back
// while it swings forward, a hind leg keeps its hock pointing back.
Joint walkingLeg(QPointF root, double psi, bool hind, double upper, double lower, double swing)
{
    const double c = std::max(0.0, std::cos(psi));
    const double bendBy = 8 + 48 * c * c;
    const double s = swing * std::sin(psi);
    if (hind)
        return bend(root, s + 26, upper, s - 16 - bendBy * 0.55, lower);
    return bend(root, s - 4, upper, s - 4 - bendBy * 0.8, lower);
}

// The water's surface: small waves that drift to the left, so the swimmer seems to move on.
double waterTop(double x, double level, double phase)
{
    return level + 1.3 * std::sin(0.32 * x + phase);
}

void water(Figure& f, double level, double phase, double left, double right, double bottom, int alpha = 255)
{
    // A patch of water: the waves along the top, a shallow curve below, thin at both ends.
    QPainterPath band;
    band.moveTo(left, waterTop(left, level, phase));
    for (double x = left + 1; x <= right + 0.01; x += 1)
        band.lineTo(x, waterTop(x, level, phase));
    band.quadTo((left + right) / 2, 2 * bottom - level, left, waterTop(left, level, phase));
    band.closeSubpath();
    QPainter& p = f.painter();
    p.setPen(QPen(QColor(46, 102, 168), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(96, 164, 226, alpha));
    p.drawPath(band);
    // light on the crests
    for (double x = left + 7; x < right - 6; x += 8) {
        const double y = waterTop(x, level, phase) + 2.4;
        f.line({x, y}, {x + 3.5, y}, 1.2, QColor(214, 236, 252));
    }
}

// A drop of spray: white, edged in the water's blue.
void drop(Figure& f, QPointF at, double r)
{
    QPainter& p = f.painter();
    p.setPen(QPen(QColor(70, 130, 200), 1.0));
    p.setBrush(QColor(236, 246, 255));
    p.drawEllipse(at, r, r);
}

} // namespace

void paintSwimmingDog(Figure& f, double t)
{
    const double phi = 2 * Pi * t;
    const QColor coat(212, 160, 100), patch(150, 98, 58), muzzle(250, 236, 214);
    const double bob = 0.9 * std::sin(2 * phi);

    // the back and the tail above the water, the body below it
    QPainterPath tail(QPointF(14, 42));
    tail.quadTo(QPointF(9, 41), QPointF(8.5 + 2.2 * std::sin(2 * phi), 34.5));
    f.limb(tail, 3, coat);
    f.shape(ellipse(27, 44.5 + bob * 0.5, 14.5, 6.5), coat);
    f.flat(ellipse(23, 41.2 + bob * 0.5, 5, 2.2), patch);
    // the forelegs paddle in circles, in turn
    const QPointF chest(43, 41 + bob);
    QPointF paws[2];
    for (int i = 0; i < 2; ++i) {
        const double a = phi + i * Pi;
        paws[i] = QPointF(48.5 + 4.5 * std::cos(a), 44.2 + 3.8 * std::sin(a));
        f.limb(chest, paws[i], 3.2, i ? coat : coat.darker(118));
        f.shape(circle(paws[i].x(), paws[i].y(), 2.1), i ? coat : coat.darker(118));
    }
    water(f, 44, phi, 3, 61, 53, 215);
    // splashes where a paw breaks the surface
    for (const QPointF& paw : paws) {
        if (paw.y() < 44.5) {
            drop(f, paw + QPointF(3.8, -3.6), 1.8);
            drop(f, paw + QPointF(-1.4, -5.2), 1.4);
        }
    }
    // the head held up, the ear flapping with the strokes
    const QPointF head(41, 30 + bob);
    f.shape(circle(head.x(), head.y(), 7.6), coat);
    f.shape(ellipse(head.x() + 7.4, head.y() + 3, 5.6, 3.8), muzzle);
    f.dot(head + QPointF(12.6, 1.8), 1.7, QColor(40, 30, 30));
    f.line(head + QPointF(8.2, 5.6), head + QPointF(11.6, 5.2), 1.0);
    f.dot(head + QPointF(3.2, -2), 1.2);
    f.dot(head + QPointF(3.6, -2.4), 0.4, QColor(255, 255, 255));
    f.painter().save();
    f.painter().translate(head + QPointF(-3.6, -4.6));
    f.painter().rotate(18 + 10 * std::sin(phi));
    f.shape(svgPath("M -2 0 Q 1 -2 3 0 Q 5 6 2 11 Q -1 12 -3 9 Q -4 4 -2 0 Z"), patch);
    f.painter().restore();
}

void paintDinosaur(Figure& f, double t)
{
    const double phi = 2 * Pi * t;
    const QPointF hip(27, 38 - 1.2 * std::cos(2 * phi));
    const double hx = hip.x(), hy = hip.y();
    const double sway = 3 * std::sin(phi);
    const QColor skin(110, 188, 98), spike(245, 160, 74), belly(238, 230, 160), claw(250, 246, 230);

    const auto leg = [&](double psi, double shade) {
        const double c = std::max(0.0, std::cos(psi));
        const double thigh = 24 * std::sin(psi);
        const double shin = thigh - 8 - 46 * c * c;
        const Joint j = bend(hip + QPointF(1, 1), thigh, 8.5, shin, 9);
        f.limb(reach(j.end, shin - 90, 1), reach(j.end, shin + 90, 5.4), 3.4, skin.darker(shade));
        f.limb(j.middle, j.end, 4, skin.darker(shade));
        f.painter().save();
        f.painter().translate(lerp(j.root, j.middle, 0.45));
        f.painter().rotate(-thigh);
        f.shape(ellipse(0, 0, 4.6, 6.6), skin.darker(shade));
        f.painter().restore();
    };

    leg(phi + Pi, 122);
    // spikes along the back, under the body's edge
    const QPointF spikes[] = {{hx - 17, hy - 10.5 + sway * 0.5},
                              {hx - 10, hy - 13.5},
                              {hx - 3, hy - 15.2},
                              {hx + 4, hy - 15.2},
                              {hx + 10.5, hy - 18}};
    for (const QPointF& s : spikes)
        f.shape(polygon({s + QPointF(-3.2, 2), s + QPointF(0.4, -5.2), s + QPointF(3.2, 2)}), spike);
    QPainterPath body;
    body.moveTo(hx - 26, hy - 4 + sway);
    body.quadTo(hx - 12, hy - 16, hx + 4, hy - 15);
    body.quadTo(hx + 11, hy - 15, hx + 13, hy - 21);
    body.lineTo(hx + 18, hy - 19);
    body.quadTo(hx + 17, hy - 6, hx + 8, hy + 2);
    body.quadTo(hx - 4, hy + 6, hx - 12, hy - 1);
    body.quadTo(hx - 18, hy - 3, hx - 26, hy - 4 + sway);
    body.closeSubpath();
    f.flat(body, skin);
    f.painter().save();
    f.painter().setClipPath(body);
    f.flat(ellipse(hx + 5, hy - 1, 9, 5), belly);
    f.painter().restore();
    f.stroke(body, 1.6);
    // the little arm
    f.limb(QPointF(hx + 13, hy - 10), QPointF(hx + 17.5, hy - 7 + 0.8 * std::sin(phi)), 2.2,
           skin.darker(108));
    leg(phi, 100);
    // a big head with a grin
    const double nod = 0.8 * std::sin(2 * phi);
    QPainterPath head;
    head.moveTo(hx + 9, hy - 24 + nod);
    head.quadTo(hx + 10.5, hy - 33 + nod, hx + 20, hy - 32.5 + nod);
    head.quadTo(hx + 30, hy - 31.5 + nod, hx + 30, hy - 25 + nod);
    head.lineTo(hx + 29.6, hy - 21.6 + nod);
    head.quadTo(hx + 23, hy - 19.6 + nod, hx + 15, hy - 19.4 + nod);
    head.quadTo(hx + 10, hy - 19.4 + nod, hx + 9, hy - 24 + nod);
    head.closeSubpath();
    f.shape(head, skin);
    f.stroke(svgPath("M 0 0 Q 5 1.6 10.5 0").translated(hx + 19, hy - 23.6 + nod), 1.1);
    f.shape(polygon({{hx + 22, hy - 23.3 + nod}, {hx + 23, hy - 21.6 + nod}, {hx + 24, hy - 23.2 + nod}}),
            claw);
    f.shape(circle(hx + 17.5, hy - 28 + nod, 2.1), QColor(255, 255, 255));
    f.dot(QPointF(hx + 18.2, hy - 28 + nod), 1.1);
    f.dot(QPointF(hx + 27.5, hy - 29 + nod), 0.7);
}

void paintFrog(Figure& f, double t)
{
    // Seen from above: a quick kick back, a glide with the legs together, then the legs fold up again
    // while the arms sweep round.
    double e;
    if (t < 0.1)
        e = 0;
    else if (t < 0.3)
        e = smoothstep((t - 0.1) / 0.2);
    else if (t < 0.5)
        e = 1;
    else
        e = 1 - smoothstep((t - 0.5) / 0.5);
    const double shift = -2.2 * e;
    const QColor skin(116, 190, 88), dark(72, 140, 62), eye(250, 212, 80), ripple(118, 178, 228);

    // rings on the water behind the frog
    for (double r0 : {0.0, 0.5}) {
        double r = t + r0;
        r -= std::floor(r);
        const double radius = 6 + 14 * r;
        QPainterPath ring;
        for (int i = 0; i <= 24; ++i) {
            const double a = rad(25 + 130.0 * i / 24);
            const QPointF at(32 + radius * std::cos(a), 44 + radius * 0.55 * std::sin(a));
            if (i == 0)
                ring.moveTo(at);
            else
                ring.lineTo(at);
        }
        f.stroke(ring, 2.0 - r, ripple);
    }

    for (double side : {-1.0, 1.0}) {
        const auto mirror = [side, shift](QPointF p) {
            return QPointF(32 + side * (p.x() - 32), p.y() + shift);
        };
        // hind leg: folded out to the side, or stretched straight back
        const QPointF hipAt = mirror({27, 39});
        const QPointF knee = mirror(lerp({15, 38}, {26.5, 50}, e));
        const QPointF ankle = mirror(lerp({22.5, 48}, {28.6, 57}, e));
        const QPointF toe = mirror(lerp({13.5, 53.5}, {28, 63}, e));
        const QPointF along = toe - ankle;
        const QPointF across = QPointF(-along.y(), along.x()) * (3.4 / std::hypot(along.x(), along.y()));
        f.shape(polygon({ankle, toe + across, toe + along * 0.08, toe - across}), skin.darker(112));
        f.limb(Joint{hipAt, knee, ankle}, 5.4, 3.8, skin);
        // foreleg: back along the body in the glide, forward and wide as the legs fold
        const double w = 1 - e;
        const QPointF shoulder = mirror({25.5, 27});
        const QPointF elbow = mirror(lerp({23.4, 32}, {18.2, 26.5}, w));
        const QPointF hand = mirror(lerp({24.6, 37}, {18.6, 19.6}, w));
        f.limb(Joint{shoulder, elbow, hand}, 3.2, 2.8, skin);
        f.shape(circle(hand.x(), hand.y(), 1.9), skin.darker(112));
    }
    QPainterPath body = ellipse(32, 32.5 + shift, 10.6, 11);
    body = body.united(ellipse(32, 21.5 + shift, 8.8, 7));
    f.shape(body, skin);
    f.dot({28.4, 31 + shift}, 1.9, dark);
    f.dot({35.8, 34 + shift}, 1.6, dark);
    f.dot({31.2, 38.2 + shift}, 1.4, dark);
    f.line({32, 25 + shift}, {32, 41 + shift}, 1.0, skin.lighter(120));
    for (double side : {-1.0, 1.0}) {
        const QPointF at(32 + side * 5, 16.8 + shift);
        f.shape(circle(at.x(), at.y(), 3.1), eye);
        f.flat(ellipse(at.x(), at.y(), 1.6, 0.8), QColor(30, 30, 30));
    }
}

namespace {

struct Walker4
{
    QPointF hip;
    QPointF shoulder;
    double hindUpper, hindLower, foreUpper, foreLower;
    double upperWidth, lowerWidth;
    double swing;
    QColor coat;
};

// Legs of a four-legged walk: left hind, left fore, right hind, right fore, a quarter cycle apart. The far
// (right) pair is drawn darker, first; the near pair after the body.
void legs(Figure& f, const Walker4& w, double phi, bool nearPair)
{
    const double base = nearPair ? 0 : Pi;
    const double shade = nearPair ? 100 : 124;
    for (bool hind : {true, false}) {
        const double psi = phi + base + (hind ? 0 : Pi / 2);
        const Joint j = hind ? walkingLeg(w.hip, psi, true, w.hindUpper, w.hindLower, w.swing)
                             : walkingLeg(w.shoulder, psi, false, w.foreUpper, w.foreLower, w.swing);
        f.limb(j, w.upperWidth, w.lowerWidth, w.coat.darker(shade));
        f.shape(ellipse(j.end.x() + 1.2, j.end.y() + 0.4, w.lowerWidth * 0.6, w.lowerWidth * 0.42),
                w.coat.darker(shade).lighter(nearPair ? 112 : 100));
    }
}

} // namespace

void paintCat(Figure& f, double t)
{
    const double phi = 2 * Pi * t;
    const double bob = 0.6 * std::cos(4 * phi);
    const QColor coat(150, 152, 164), stripe(98, 100, 114), light(236, 236, 240), nose(238, 140, 150),
        eye(130, 200, 90);
    const Walker4 w{{19, 37 + bob}, {41, 37 + bob}, 8.5, 12, 9, 9.5, 4.4, 3.2, 20, coat};

    legs(f, w, phi, false);
    QPainterPath tail(QPointF(15, 33 + bob));
    tail.cubicTo(QPointF(7, 34), QPointF(2.5, 25), QPointF(7 + 2.4 * std::sin(phi), 14.5));
    f.limb(tail, 3.6, coat);
    const QPainterPath body = box(12.5, 29 + bob, 33, 12.5, 6.2);
    f.flat(body, coat);
    f.painter().save();
    f.painter().setClipPath(body);
    f.flat(ellipse(30, 42.5 + bob, 13, 3.6), light);
    for (double x : {20.0, 26.0, 32.0})
        f.flat(polygon({{x - 1.6, 28 + bob}, {x + 1.6, 28 + bob}, {x + 0.4, 35 + bob}}), stripe);
    f.painter().restore();
    f.stroke(body, 1.6);
    legs(f, w, phi, true);
    // the head, turned a little towards us: two ears, two eyes, a pink nose
    const QPointF head(48.5, 26.5 + bob * 0.5);
    f.shape(polygon({head + QPointF(-6.6, -2.6), head + QPointF(-5, -11), head + QPointF(-0.8, -5.6)}), coat);
    f.shape(polygon({head + QPointF(1.6, -5.6), head + QPointF(6, -11), head + QPointF(7, -2.2)}), coat);
    f.flat(polygon({head + QPointF(-5.2, -4.4), head + QPointF(-4.6, -8.6), head + QPointF(-2.6, -5.6)}),
           nose);
    f.flat(polygon({head + QPointF(3, -5.6), head + QPointF(5.4, -8.6), head + QPointF(5.6, -4)}), nose);
    f.shape(ellipse(head.x(), head.y(), 7.8, 6.8), coat);
    f.flat(ellipse(head.x() + 1.8, head.y() + 3.4, 4.2, 2.8), light);
    for (double dx : {-2.4, 3.6}) {
        f.flat(ellipse(head.x() + dx, head.y() - 0.8, 1.4, 1.6), eye);
        f.flat(ellipse(head.x() + dx, head.y() - 0.8, 0.45, 1.3), QColor(30, 30, 30));
    }
    f.flat(polygon({head + QPointF(0.2, 1.6), head + QPointF(2.6, 1.6), head + QPointF(1.4, 3.0)}), nose);
    f.stroke(svgPath("M 0 0 Q 1.2 1.2 2.4 0 Q 3.6 1.2 4.8 0").translated(head + QPointF(-1, 3.6)), 0.9);
}

void paintLion(Figure& f, double t)
{
    const double phi = 2 * Pi * t;
    const double bob = 0.7 * std::cos(4 * phi);
    const QColor coat(224, 172, 86), mane(172, 92, 40), light(246, 224, 170), tuft(110, 60, 30);
    const Walker4 w{{19, 38 + bob}, {40, 38 + bob}, 9.5, 12.5, 10, 9.5, 6, 4.4, 18, coat};

    legs(f, w, phi, false);
    // the tail hangs and swings, its tuft curling up
    const double swing = 2.2 * std::sin(phi);
    QPainterPath tail(QPointF(13, 32 + bob));
    tail.cubicTo(QPointF(5, 33), QPointF(3.5, 42), QPointF(6 + swing, 46));
    f.limb(tail, 2.4, coat);
    f.shape(ellipse(6.4 + swing, 46.6, 2.6, 3.2), tuft);
    const QPainterPath body = box(11.5, 27 + bob, 36, 15.5, 7.6);
    f.flat(body, coat);
    f.painter().save();
    f.painter().setClipPath(body);
    f.flat(ellipse(28, 44 + bob, 15, 4.4), light);
    f.painter().restore();
    f.stroke(body, 1.6);
    legs(f, w, phi, true);
    // the mane, then the face in it
    const QPointF head(47, 25.5 + bob * 0.5);
    QPolygonF ruff;
    for (int i = 0; i < 22; ++i) {
        const double a = 2 * Pi * i / 22 + 0.08 * std::sin(phi);
        const double r = i % 2 ? 9.4 : 12.4;
        ruff << head + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath manePath;
    manePath.addPolygon(ruff);
    manePath.closeSubpath();
    f.shape(manePath, mane);
    f.shape(circle(head.x() - 4.2, head.y() - 5.6, 2.2), coat);
    f.shape(circle(head.x() + 4.8, head.y() - 5.6, 2.2), coat);
    f.shape(ellipse(head.x() + 0.4, head.y(), 7, 7.4), coat);
    f.flat(ellipse(head.x() + 1.6, head.y() + 3.8, 4.4, 3), light);
    f.dot(head + QPointF(-2, -1.2), 1.0);
    f.dot(head + QPointF(3.6, -1.2), 1.0);
    f.flat(polygon({head + QPointF(0, 1.6), head + QPointF(3.2, 1.6), head + QPointF(1.6, 3.4)}), tuft);
    f.stroke(svgPath("M 0 0 Q 1.4 1.3 2.6 0 Q 3.8 1.3 5.2 0").translated(head + QPointF(-1, 4)), 0.9);
}

void paintDolphin(Figure& f, double t)
{
    // One leap from left to right: out of the water, over the top, and down again.
    const double u = 0.08 + 0.84 * std::min(t / 0.9, 1.0);
    const QPointF centre(8 + 48 * u, 52 - 152 * u * (1 - u));
    const double angle = std::atan2(-152 * (1 - 2 * u), 48) * 180 / Pi;
    const QColor back(84, 134, 190), belly(214, 232, 242);
    const double phase = 2 * Pi * t;

    f.painter().save();
    f.painter().setClipRect(QRectF(0, 0, 64, 56));
    f.painter().translate(centre);
    f.painter().rotate(angle);
    f.shape(svgPath("M -0.5 -5.6 Q 0 -8.8 -5 -10.4 Q -4 -7.2 -6.8 -5.4 Z"), back.darker(110));
    const QPainterPath body = svgPath("M 16 1 Q 14 -1 10 -2 Q 7 -6.4 0 -6.2 Q -8 -6 -13 -2 L -16.5 -5.4 "
                                      "Q -18.4 -6.6 -19.6 -5.4 L -17.2 0 L -19.6 5.4 Q -18.4 6.6 -16.5 5.4 "
                                      "L -13 2 Q -6 5.4 4 4.4 Q 10 4 16 1 Z");
    f.flat(body, back);
    f.painter().save();
    f.painter().setClipPath(body);
    f.flat(ellipse(3, 5, 13.5, 3.6), belly);
    f.painter().restore();
    f.stroke(body, 1.6);
    f.shape(svgPath("M 3 3.2 Q 0.5 8 -2.6 9.4 Q -0.6 5.6 -0.6 3.2 Z"), back.darker(110));
    f.dot({8.6, -1.6}, 1.0);
    f.line({10.5, 1.2}, {15, 1.1}, 0.9);
    f.painter().restore();

    water(f, 52, phase, 2, 62, 60);
    // spray where it left the water and where it is about to go in
    const auto spray = [&](double x, double strength) {
        if (strength <= 0)
            return;
        for (int i = 0; i < 3; ++i) {
            const QPointF at(x - 4 + 4 * i, 49.5 - strength * (3 + 2.5 * (i == 1)));
            drop(f, at, 1.4 + 0.8 * strength);
        }
    };
    spray(12, 1 - u / 0.36);
    spray(53, (u - 0.62) / 0.3);
}

} // namespace quillora::art::rig
