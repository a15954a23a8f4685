#include "art/CharacterRig.h"

#include <algorithm>

// The four people among the characters: the walker, the child on the way to school, the juggling clown
// and the girl skipping rope.
namespace quillora::art::rig {

using namespace palette;

namespace {

const QColor Skin(247, 208, 168);

// A walking leg at phase psi: the thigh swings back and forth, the knee bends most while the leg swings
// forward and is nearly straight while it carries the body.
struct Stride
{
    double thigh;
    double shin;
};

Stride stride(double psi, double swing, double maxBend)
{
    const double c = std::max(0.0, std::cos(psi));
    const double thigh = swing * std::sin(psi);
    return {thigh, thigh - (6 + maxBend * c * c)};
}

// The foot lies across the shin: toes down when the leg pushes off, up when the heel comes down.
void foot(Figure& f, const Joint& leg, double shinDegrees, double length, double width, const QColor& shoe)
{
    const QPointF heel = reach(leg.end, shinDegrees - 90, 1.0);
    const QPointF toe = reach(leg.end, shinDegrees + 90, length);
    f.limb(heel, toe, width, shoe);
}

// A head seen from the side, facing right: round, with a small nose, an ear, an eye and a mouth.
void sideHead(Figure& f, QPointF c, double r, const QColor& skin)
{
    QPainterPath head = circle(c.x(), c.y(), r);
    head = head.united(ellipse(c.x() + r * 0.95, c.y() + r * 0.12, r * 0.22, r * 0.2));
    f.shape(head, skin);
    f.shape(ellipse(c.x() - r * 0.15, c.y() + r * 0.12, r * 0.22, r * 0.28), skin);
    f.dot(c + QPointF(r * 0.55, -r * 0.12), std::max(0.8, r * 0.16));
    f.line(c + QPointF(r * 0.45, r * 0.5), c + QPointF(r * 0.72, r * 0.45), 0.9);
}

} // namespace

void paintWalker(Figure& f, double t)
{
    const double phi = 2 * Pi * t;
    const QPointF hip(30, 37.5 - 1.3 * std::cos(2 * phi));
    const QColor shirt(72, 128, 200), trousers(62, 70, 104), shoe(74, 52, 40), hair(96, 62, 40);
    const QPointF shoulder = hip + QPointF(2.2, -14.5);

    const auto arm = [&](double psi, double shade) {
        const double upper = -24 * std::sin(psi);
        const double lower = upper + 14 + 22 * std::max(0.0, -std::sin(psi));
        const Joint j = bend(shoulder, upper, 8.5, lower, 7.5);
        f.limb(j.middle, j.end, 3.4, Skin.darker(shade));
        f.limb(j.root, j.middle, 4.4, shirt.darker(shade));
        f.shape(circle(j.end.x(), j.end.y(), 1.9), Skin.darker(shade));
    };
    const auto leg = [&](double psi, double shade) {
        const Stride s = stride(psi, 27, 55);
        const Joint j = bend(hip, s.thigh, 11, s.shin, 10.5);
        foot(f, j, s.shin, 5.5, 3.6, shoe.darker(shade));
        f.limb(j, 5.6, 4.6, trousers.darker(shade));
    };

    arm(phi + Pi, 125);
    leg(phi + Pi, 125);
    // the body: shirt from the shoulders to the belt, the trousers' seat over the tops of the legs
    f.limb(hip + QPointF(2.6, -18), hip + QPointF(3, -20.5), 3.2, Skin);
    f.shape(box(hip.x() - 3.8, hip.y() - 17.5, 10.6, 16.5, 3.8), shirt);
    f.shape(box(hip.x() - 4.2, hip.y() - 3.2, 10, 5.6, 2.2), trousers);
    leg(phi, 100);
    arm(phi, 100);
    const QPointF head = hip + QPointF(3.6, -24.5);
    sideHead(f, head, 5.6, Skin);
    QPainterPath hairCap;
    hairCap.moveTo(head + QPointF(-5.9, 1.5));
    hairCap.quadTo(head + QPointF(-6.8, -6.8), head + QPointF(0.5, -6.5));
    hairCap.quadTo(head + QPointF(5.6, -6.2), head + QPointF(6.0, -2.2));
    hairCap.quadTo(head + QPointF(1.5, -3.4), head + QPointF(-1.6, -2.6));
    hairCap.quadTo(head + QPointF(-2.6, 0.5), head + QPointF(-5.9, 1.5));
    hairCap.closeSubpath();
    f.shape(hairCap, hair);
}

void paintSchoolChild(Figure& f, double t)
{
    const double phi = 2 * Pi * t;
    // a bouncy step: the child rises higher between steps than a grown-up does
    const QPointF hip(31, 43.5 - 1.8 * std::cos(2 * phi));
    const QColor shirt(250, 250, 246), shorts(58, 92, 168), shoe(196, 60, 52), cap(250, 206, 50),
        pack(214, 64, 58), sock(255, 255, 255);
    const QPointF shoulder = hip + QPointF(1.2, -11);

    const auto arm = [&](double psi, double shade) {
        const double upper = -30 * std::sin(psi);
        const Joint j = bend(shoulder, upper, 6.5, upper + 20, 6);
        f.limb(j.middle, j.end, 3.2, Skin.darker(shade));
        f.limb(j.root, j.middle, 4, shirt.darker(shade));
        f.shape(circle(j.end.x(), j.end.y(), 1.8), Skin.darker(shade));
    };
    const auto leg = [&](double psi, double shade) {
        const Stride s = stride(psi, 30, 60);
        const Joint j = bend(hip, s.thigh, 8, s.shin, 8);
        foot(f, j, s.shin, 4.6, 3.6, shoe.darker(shade));
        f.limb(j.middle, j.end, 3.4, Skin.darker(shade));
        f.limb(reach(j.end, s.shin + 180, 0.4), reach(j.end, s.shin + 180, 1.8), 3.0, sock.darker(shade));
        f.limb(j.root, reach(j.root, s.thigh, 5), 5.2, shorts.darker(shade));
    };

    arm(phi + Pi, 125);
    leg(phi + Pi, 125);
    f.shape(box(hip.x() - 4, hip.y() - 13, 9.5, 12.5, 3.5), shirt);
    f.shape(box(hip.x() - 4.3, hip.y() - 3, 9.8, 5, 2), shorts);
    leg(phi, 100);
    // the satchel on the back, its strap over the shoulder
    f.shape(box(hip.x() - 12.5, hip.y() - 15, 9.5, 13, 2.6), pack);
    f.flat(box(hip.x() - 12.5, hip.y() - 15, 9.5, 4.5, 2.2), pack.darker(120));
    f.stroke(box(hip.x() - 12.5, hip.y() - 15, 9.5, 13, 2.6), 1.4);
    f.dot(hip + QPointF(-7.8, -10.2), 1.1, cap);
    f.line(hip + QPointF(-3.2, -12.6), hip + QPointF(-1.2, -4.2), 1.6, pack.darker(130));
    arm(phi, 100);
    // a big head under a yellow cap with its brim forward
    const QPointF head = hip + QPointF(2.6, -21);
    sideHead(f, head, 7.2, Skin);
    f.dot(head + QPointF(2.4, 2.6), 1.4, QColor(244, 150, 150));
    QPainterPath crown;
    crown.moveTo(head + QPointF(-7.6, -0.6));
    crown.quadTo(head + QPointF(-7.6, -9.2), head + QPointF(0, -9.0));
    crown.quadTo(head + QPointF(7.0, -8.6), head + QPointF(7.2, -2.4));
    crown.lineTo(head + QPointF(-7.6, -0.6));
    crown.closeSubpath();
    f.shape(crown, cap);
    f.limb(head + QPointF(5.2, -2.6), head + QPointF(10.8, -1.6), 1.8, cap.darker(108));
    f.dot(head + QPointF(0, -9.2), 1.2, cap.darker(115));
}

void paintClown(Figure& f, double t)
{
    // Three balls in a shower: each is thrown high from the right hand to the left and passed back low;
    // the hands circle three times in a cycle, once for each throw.
    const double beat = 2 * Pi * 3 * t;
    const QColor left(250, 204, 60), right(80, 136, 220), shoe(226, 72, 62), hair(238, 110, 50),
        face(255, 244, 234), glove(255, 255, 255), hat(78, 170, 104);
    const QPointF rightHand(44 - 2.0 * std::sin(beat), 37.5 + 2.0 * std::cos(beat));
    const QPointF leftHand(20 + 2.0 * std::sin(beat + Pi), 37.5 + 2.0 * std::cos(beat + Pi));

    // shoes and trouser legs
    f.shape(ellipse(24, 59.5, 6.4, 3), shoe);
    f.shape(ellipse(40, 59.5, 6.4, 3), shoe);
    f.shape(polygon({{23, 46}, {31.5, 46}, {30.5, 57.5}, {21, 57.5}}), left);
    f.shape(polygon({{32.5, 46}, {41, 46}, {43, 57.5}, {33.5, 57.5}}), right);
    // the arms: upper arms out to the side, forearms up to the hands
    const auto arm = [&](QPointF shoulder, QPointF elbow, QPointF hand, const QColor& sleeve) {
        f.limb(elbow, hand, 3.6, sleeve);
        f.limb(shoulder, elbow, 4.4, sleeve);
        f.shape(circle(hand.x(), hand.y(), 2.5), glove);
    };
    arm({26, 31.5}, {19, 41}, leftHand, left);
    arm({38, 31.5}, {45, 41}, rightHand, right);
    // the suit in two colours, with pompom buttons
    const QPainterPath suit = svgPath("M 26 29.5 L 38 29.5 Q 42 38 41.5 48 L 22.5 48 Q 22 38 26 29.5 Z");
    f.painter().save();
    f.painter().setClipRect(QRectF(0, 0, 32, 64));
    f.flat(suit, left);
    f.painter().setClipRect(QRectF(32, 0, 32, 64));
    f.flat(suit, right);
    f.painter().restore();
    f.stroke(suit, 1.6);
    f.dot({32, 36}, 1.5, shoe);
    f.dot({32, 41}, 1.5, hat);
    f.dot({32, 46}, 1.5, shoe);
    // the ruff, the hair, the face with its red nose, the pointed hat
    QPolygonF ruff;
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * Pi * i / 16;
        const double r = i % 2 ? 4.4 : 7.4;
        ruff << QPointF(32 + r * std::cos(a), 30 + r * 0.42 * std::sin(a));
    }
    QPainterPath ruffPath;
    ruffPath.addPolygon(ruff);
    ruffPath.closeSubpath();
    f.shape(ruffPath, glove);
    f.shape(circle(25.6, 21.5, 3.3), hair);
    f.shape(circle(38.4, 21.5, 3.3), hair);
    f.shape(circle(32, 22, 6.4), face);
    f.dot({29.6, 20.8}, 0.9);
    f.dot({34.4, 20.8}, 0.9);
    f.stroke(svgPath("M 28.8 24.6 Q 32 27.6 35.2 24.6"), 1.1, QColor(200, 40, 40));
    f.shape(circle(32, 23, 1.9), QColor(232, 52, 52));
    f.shape(polygon({{27, 16.8}, {37, 16.8}, {32.6, 9.2}}), hat);
    f.shape(circle(32.6, 9.2, 1.8), left);

    const QColor balls[] = {QColor(232, 70, 64), QColor(90, 186, 96), QColor(150, 110, 210)};
    for (int i = 0; i < 3; ++i) {
        double s = t + i / 3.0;
        s -= std::floor(s);
        QPointF at;
        if (s < 0.75) {
            const double p = s / 0.75;
            at = QPointF(rightHand.x() + (leftHand.x() - rightHand.x()) * p,
                         rightHand.y() - 3 - 30 * 4 * p * (1 - p));
        } else {
            const double q = (s - 0.75) / 0.25;
            at = QPointF(leftHand.x() + (rightHand.x() - leftHand.x()) * q,
                         leftHand.y() - 3 + 2 * std::sin(Pi * q));
        }
        f.shape(circle(at.x(), at.y(), 3.1), balls[i]);
        f.dot(at + QPointF(-1, -1), 0.9, QColor(255, 255, 255, 200));
    }
}

void paintSkippingGirl(Figure& f, double t)
{
    // Seen from the front: the rope comes over her head, down in front, under her feet while she is in
    // the air, and up behind her again.
    const double a = 2 * Pi * t;
    const double h = 5.5 * (1 - std::cos(a)) / 2;
    const double apex = 33 - 29 * std::cos(a);
    const QColor dress(226, 84, 112), hair(110, 66, 42), shoe(70, 56, 60), rope(250, 190, 60);
    const QPointF leftHand(19.5 + 1.4 * std::cos(a), 38 - h + 1.4 * std::sin(a));
    const QPointF rightHand(44.5 - 1.4 * std::cos(a), 38 - h + 1.4 * std::sin(a));

    const auto drawRope = [&] {
        QPainterPath path(leftHand);
        path.quadTo(QPointF(32, 2 * apex - leftHand.y()), rightHand);
        f.limb(path, 1.8, rope);
    };
    const bool ropeBehind = std::sin(a) < -1e-9;
    if (ropeBehind)
        drawRope();

    // legs: pulled up a little while she is in the air
    const double tuck = h / 5.5 * 2.5;
    for (double side : {-1.0, 1.0}) {
        const QPointF hipAt(32 + side * 3, 45 - h);
        const QPointF ankle(32 + side * 3.6, 57 - h - tuck);
        f.limb(hipAt, ankle, 3.6, Skin);
        f.shape(ellipse(ankle.x() + side * 0.8, ankle.y() + 1.6, 3.2, 1.9), shoe);
    }
    // arms out to the rope's handles
    for (double side : {-1.0, 1.0}) {
        const QPointF shoulder(32 + side * 4.6, 30.5 - h);
        const QPointF hand = side < 0 ? leftHand : rightHand;
        const QPointF elbow(32 + side * 9, 36 - h);
        f.limb(elbow, hand, 3, Skin);
        f.limb(shoulder, elbow, 3.4, Skin);
        f.limb(hand, hand + QPointF(0, 3.2), 2.6, QColor(150, 80, 60));
        f.shape(circle(hand.x(), hand.y(), 1.9), Skin);
    }
    // the dress, flaring out below the waist
    QPainterPath skirt;
    skirt.moveTo(27.5, 28.5 - h);
    skirt.lineTo(36.5, 28.5 - h);
    skirt.lineTo(37.5, 36 - h);
    skirt.quadTo(42.5, 42 - h, 42.5, 46.5 - h);
    skirt.quadTo(32, 48.5 - h, 21.5, 46.5 - h);
    skirt.quadTo(21.5, 42 - h, 26.5, 36 - h);
    skirt.closeSubpath();
    f.shape(skirt, dress);
    f.flat(polygon({{29.5, 28.8 - h}, {34.5, 28.8 - h}, {32, 31.6 - h}}), QColor(255, 255, 255));
    f.line({25.5, 36.5 - h}, {38.5, 36.5 - h}, 1.4, dress.darker(130));
    // pigtails that lift as she comes down and hang as she goes up
    const double lift = 1 + 3.5 * std::sin(a);
    for (double side : {-1.0, 1.0}) {
        QPainterPath tail(QPointF(32 + side * 5.5, 17 - h));
        tail.quadTo(QPointF(32 + side * 9.5, 16 - h), QPointF(32 + side * 11, 19.5 - h + lift));
        f.limb(tail, 3.4, hair);
    }
    f.shape(circle(32, 21 - h, 6.4), Skin);
    QPainterPath fringe;
    fringe.moveTo(25.6, 21 - h);
    fringe.quadTo(25.4, 13.6 - h, 32, 13.8 - h);
    fringe.quadTo(38.6, 13.6 - h, 38.4, 21 - h);
    fringe.quadTo(36.4, 17.6 - h, 32, 17.8 - h);
    fringe.quadTo(27.6, 17.6 - h, 25.6, 21 - h);
    fringe.closeSubpath();
    f.shape(fringe, hair);
    f.dot({29.6, 21.4 - h}, 0.9);
    f.dot({34.4, 21.4 - h}, 0.9);
    f.stroke(svgPath("M 30.4 24.2 Q 32 25.6 33.6 24.2").translated(0, -h), 1.0, QColor(190, 60, 60));
    f.dot({28.2, 23.6 - h}, 1.1, QColor(246, 160, 160));
    f.dot({35.8, 23.6 - h}, 1.1, QColor(246, 160, 160));

    if (!ropeBehind)
        drawRope();
}

} // namespace quillora::art::rig
