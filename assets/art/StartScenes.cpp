/*
 * Paints the scenes that fill the start pictures: fourteen numbered start scenes and twelve zodiac
 * scenes, each onto a painter the caller owns. paintStartScene dispatches a picture number to one
 * private scene function, and paintZodiacScene picks a sign from a fixed table; both save and
 * restore the painter around their work, because the caller draws its own furniture on the same
 * painter afterwards. Each scene builds on the shared scene helpers (sky, ridge, glow, stars, fog,
 * water, wander) and adds its own paths. The coordinates are written for a 500 x 356 canvas, and
 * the size argument only sets the extent given to the helpers. Random generators are seeded with
 * constants, so each scene comes out the same on every run.
 */
#include "art/StartScenes.h"
#include "art/Painters.h"
#include "art/SceneKit.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

namespace quillora::art {

using namespace scene;

namespace {

QSizeF sz(QSize s)
{
    // The scene helpers take floating sizes, and this keeps each call short.
    return QSizeF(s);
}

void standard(QPainter& p, QSize s)
{
    // The three ridges go from far to near: each lies lower (250, 285, 320) and is darker than the
    // last, so the nearer one overlaps the one behind it.
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(58, 92, 160), QColor(150, 176, 220));
    glow(p, QPointF(400, 120), 26, QColor(255, 246, 220, 230), QColor(255, 230, 190, 90));
    ridge(p, sz(s), 250, 30, 160, 11, QColor(92, 118, 170));
    ridge(p, sz(s), 285, 22, 110, 12, QColor(66, 90, 142));
    ridge(p, sz(s), 320, 14, 70, 13, QColor(44, 62, 104));
}

void quietDots(QPainter& p, QSize s)
{
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(16, 52, 66), QColor(40, 104, 112));
    stars(p, QRectF(0, 0, s.width(), 220), 60, 21, QColor(220, 255, 240), 0.9);
    // One low, dark ridge under a field of stars that covers only the top 220 pixels of the sky.
    ridge(p, sz(s), 300, 10, 200, 22, QColor(18, 60, 68));
}

void dinosaurs(QPainter& p, QSize s)
{
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(120, 46, 26), QColor(236, 150, 70));
    glow(p, QPointF(120, 170), 34, QColor(255, 214, 140), QColor(255, 180, 90, 120));
    // a smoking volcano
    QPainterPath volcano;
    // The cone's crater is the flat top from x 380 to 410 at y 150, and the smoke fog sits just
    // above it.
    volcano.moveTo(300, 260);
    volcano.lineTo(380, 150);
    volcano.lineTo(410, 150);
    volcano.lineTo(500, 250);
    volcano.lineTo(500, 356);
    volcano.lineTo(300, 356);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(volcano, QColor(80, 36, 30));
    fog(p, QRectF(330, 90, 130, 70), QColor(90, 70, 70, 120));
    ridge(p, sz(s), 275, 16, 90, 31, QColor(70, 40, 28));
    // a long-necked dinosaur walking left
    QPainterPath dino;
    // Traced clockwise from the front of the body: back, tail tip at x 312, belly with two pairs
    // of legs down to y 290, then up the neck to the head near (100, 188) and back down to the
    // start.
    dino.moveTo(150, 262);
    dino.cubicTo(160, 232, 220, 228, 240, 250); // back
    dino.cubicTo(262, 262, 290, 268, 312, 270); // tail
    dino.cubicTo(288, 272, 262, 270, 242, 266);
    dino.lineTo(240, 290);
    dino.lineTo(230, 290);
    dino.lineTo(226, 270);
    dino.lineTo(176, 270);
    dino.lineTo(172, 290);
    dino.lineTo(162, 290);
    dino.lineTo(160, 266);
    dino.cubicTo(140, 250, 128, 200, 110, 186); // neck
    dino.cubicTo(104, 182, 96, 186, 100, 190);  // head
    dino.cubicTo(116, 198, 130, 236, 150, 262);
    p.fillPath(dino, QColor(46, 24, 18));
    // ferns
    for (int i = 0; i < 7; ++i) {
        // Seven fern stems sit 44 apart, from x 12 to 276. Each stem has seven fronds from its
        // root at (x, 300): the middle one reaches 276, and the outer ones (leaf ±3) end 21 pixels
        // to the side at y 291.
        const double x = 12 + i * 44;
        p.setPen(QPen(QColor(40, 24, 16), 2));
        for (int leaf = -3; leaf <= 3; ++leaf)
            p.drawLine(QPointF(x, 300), QPointF(x + leaf * 7, 276 + std::abs(leaf) * 5));
    }
}

void predators(QPainter& p, QSize s)
{
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(250, 170, 90), QColor(190, 70, 50));
    glow(p, QPointF(250, 215), 52, QColor(255, 236, 190), QColor(255, 200, 120, 110));
    ridge(p, sz(s), 268, 6, 200, 41, QColor(60, 30, 26));
    p.setRenderHint(QPainter::Antialiasing);
    // an acacia tree
    p.setPen(QPen(QColor(40, 20, 18), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(90, 268), QPointF(100, 205));
    p.drawLine(QPointF(100, 215), QPointF(70, 190));
    p.drawLine(QPointF(100, 212), QPointF(130, 188));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 18));
    p.drawEllipse(QRectF(30, 170, 140, 28));
    // a hawk stooping on its prey
    const auto bird = [&p](QPointF c, double w) {
        QPainterPath wing;
        wing.moveTo(c);
        wing.quadTo(c + QPointF(-w * 0.5, -w * 0.45), c + QPointF(-w, -w * 0.1));
        wing.quadTo(c + QPointF(-w * 0.45, -w * 0.2), c + QPointF(0, w * 0.12));
        wing.quadTo(c + QPointF(w * 0.45, -w * 0.2), c + QPointF(w, -w * 0.1));
        wing.quadTo(c + QPointF(w * 0.5, -w * 0.45), c);
        p.fillPath(wing, QColor(50, 22, 20));
    };
    // The wider bird reads as nearer and the two small ones as farther off.
    bird(QPointF(300, 150), 40);
    bird(QPointF(420, 60), 16);
    bird(QPointF(190, 110), 12);
}

void dominion(QPainter& p, QSize s)
{
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(170, 120, 40), QColor(250, 214, 140));
    ridge(p, sz(s), 200, 70, 120, 51, QColor(150, 110, 80));
    ridge(p, sz(s), 250, 50, 90, 52, QColor(112, 76, 56));
    // a wall with towers running over the near ridge
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath wall;
    wall.moveTo(0, 300);
    for (double x = 0; x <= 500; x += 4) {
        // Wall top at x. The tower loop below repeats this same expression, so each tower stands
        // on the wall's top at its own x even though towers (40, 150, 260, ...) are not on the
        // wall's 4-pixel steps.
        const double y = 290 - 40 * (wander(x, 53, 140) - 0.5) * 2;
        wall.lineTo(x, y);
    }
    wall.lineTo(500, 356);
    wall.lineTo(0, 356);
    p.fillPath(wall, QColor(76, 50, 36));
    for (double x = 40; x < 500; x += 110) {
        const double y = 290 - 40 * (wander(x, 53, 140) - 0.5) * 2;
        // A 16-wide tower body rises 22 above the wall top. The three merlons are 4 wide at
        // offsets 0, 6 and 12, so the last one ends flush with the tower's right side.
        p.fillRect(QRectF(x - 8, y - 22, 16, 24), QColor(76, 50, 36));
        for (int k = 0; k < 3; ++k)
            p.fillRect(QRectF(x - 8 + k * 6, y - 27, 4, 5), QColor(76, 50, 36));
    }
}

void galaxy(QPainter& p, QSize s)
{
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(10, 8, 30), QColor(40, 20, 70));
    stars(p, QRectF(0, 0, s.width(), s.height()), 260, 61, QColor(230, 230, 255), 1.1);
    p.setRenderHint(QPainter::Antialiasing);
    // A fixed seed gives the same spiral every time.
    QRandomGenerator rng(62);
    const QPointF c(200, 170);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 1400; ++i) {
        // Even and odd points alternate between two arms half a turn apart.
        const int arm = i % 2;
        const double t = rng.bounded(1.0);
        // t sets both the angle and the radius, so each arm winds outward. For example t = 0.5
        // gives angle 3.5 rad, radius 83, spread up to ±9.5 and alpha 180 * 0.65 = 117.
        const double angle = t * 7.0 + arm * M_PI;
        const double r = 8 + t * 150;
        const double spread = (rng.bounded(1.0) - 0.5) * (6 + t * 26);
        // Multiplying the vertical offset by 0.45 flattens the disc into a tilted ellipse.
        const QPointF at = c + QPointF(std::cos(angle) * r + spread, (std::sin(angle) * r + spread) * 0.45);
        // int(t * 60) stays below 60, so the hue runs from 250 to 309.
        QColor col = QColor::fromHsv(250 + int(t * 60) % 360, 90, 255);
        col.setAlpha(int(180 * (1 - t * 0.7)));
        p.setBrush(col);
        const double d = 0.5 + rng.bounded(1.2);
        p.drawEllipse(at, d, d);
    }
    // The bright core goes last so it sits on top of the arm points.
    glow(p, c, 10, QColor(255, 240, 255), QColor(200, 160, 255, 140));
}

void waterWorld(QPainter& p, QSize s)
{
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(40, 150, 190), QColor(6, 40, 80));
    p.setRenderHint(QPainter::Antialiasing);
    // light falling through the surface
    for (int i = 0; i < 6; ++i) {
        QPainterPath ray;
        // Each ray starts 30 wide at the surface and ends 50 wide at the bottom, shifted 40 to 60
        // right, so all the shafts slant the same way. At alpha 18 they only brighten the water
        // slightly.
        const double x = 40 + i * 85;
        ray.moveTo(x, 0);
        ray.lineTo(x + 30, 0);
        ray.lineTo(x + 90, 356);
        ray.lineTo(x + 40, 356);
        p.fillPath(ray, QColor(255, 255, 255, 18));
    }
    // The sea grass below draws from the same generator after the 40 bubbles. Changing the bubble
    // count or draw order therefore changes every blade's shape too.
    QRandomGenerator rng(71);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 40; ++i) {
        const double r = 1 + rng.bounded(5.0);
        p.setPen(QPen(QColor(220, 250, 255, 120), 1));
        p.drawEllipse(QPointF(rng.bounded(500.0), rng.bounded(330.0)), r, r);
    }
    // sea grass
    for (int i = 0; i < 14; ++i) {
        const double x = 8 + i * 37 + rng.bounded(10.0);
        QPainterPath blade;
        blade.moveTo(x, 356);
        // Each blade bends left then right and ends between y 250 and 290, up to 10 pixels either
        // side of its root.
        blade.cubicTo(x - 14, 320, x + 16, 300, x + rng.bounded(20.0) - 10, 250 + rng.bounded(40.0));
        p.setPen(QPen(QColor(20, 110, 90, 200), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(blade);
    }
}

void starSea(QPainter& p, QSize s)
{
    // The sky stops at 230, where the water band takes over down to the bottom edge.
    sky(p, QRectF(0, 0, s.width(), 230), QColor(8, 14, 46), QColor(40, 60, 120));
    stars(p, QRectF(0, 0, s.width(), 220), 220, 81, QColor(255, 255, 240), 1.2);
    glow(p, QPointF(120, 80), 16, QColor(255, 252, 230), QColor(230, 230, 255, 90));
    water(p, QRectF(0, 230, s.width(), s.height() - 230), QColor(30, 50, 100), QColor(6, 12, 40), 82);
    p.setRenderHint(QPainter::Antialiasing);
    // The moon's reflection: 12 strokes at y 236 to 335, centred on x 120 under the glow. They
    // widen from 16 to 49 pixels and fade from alpha 140 to 30.
    for (int i = 0; i < 12; ++i) {
        const double y = 236 + i * 9;
        p.setPen(QPen(QColor(255, 250, 220, 140 - i * 10), 1.5));
        p.drawLine(QPointF(112 - i * 1.5, y), QPointF(128 + i * 1.5, y));
    }
}

void sketchbook(QPainter& p, QSize s)
{
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(236, 214, 170), QColor(200, 168, 118));
    p.setRenderHint(QPainter::Antialiasing);
    // A semi-transparent brown ink is shared by every stroke below, like pen lines on paper.
    const QColor ink(100, 66, 36, 170);
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    // a proportion study: a circle and a square around a standing figure
    const QPointF c(140, 150);
    p.drawEllipse(c, 70, 70);
    p.drawRect(QRectF(c.x() - 58, c.y() - 52, 116, 116));
    p.drawEllipse(QPointF(c.x(), c.y() - 40), 9, 9);
    p.drawLine(QPointF(c.x(), c.y() - 31), QPointF(c.x(), c.y() + 20));
    p.drawLine(QPointF(c.x() - 66, c.y() - 22), QPointF(c.x() + 66, c.y() - 22));
    p.drawLine(QPointF(c.x() - 60, c.y() - 52), QPointF(c.x() + 60, c.y() - 52 + 40));
    p.drawLine(QPointF(c.x(), c.y() + 20), QPointF(c.x() - 30, c.y() + 64));
    p.drawLine(QPointF(c.x(), c.y() + 20), QPointF(c.x() + 30, c.y() + 64));
    // gears and a flying machine
    for (const auto& [centre, r] : {std::pair{QPointF(420, 170), 26.0}, std::pair{QPointF(460, 130), 14.0}}) {
        p.drawEllipse(centre, r, r);
        for (int k = 0; k < 12; ++k) {
            // Twelve teeth, one every 30 degrees, each 5 pixels long outward from the rim.
            const double a = k * M_PI / 6;
            p.drawLine(centre + QPointF(std::cos(a) * r, std::sin(a) * r),
                       centre + QPointF(std::cos(a) * (r + 5), std::sin(a) * (r + 5)));
        }
    }
    QPainterPath wing;
    wing.moveTo(260, 70);
    wing.quadTo(320, 20, 400, 50);
    wing.quadTo(330, 50, 260, 70);
    p.drawPath(wing);
    // lines of mirror writing
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(250, 110 + i * 9), QPointF(350 - (i % 3) * 14, 110 + i * 9));
    // A faint warm wash over the finished drawing tints the ink lines and the paper together.
    p.fillRect(QRectF(QPointF(0, 0), sz(s)), QColor(120, 80, 30, 20));
}

void coldStone(QPainter& p, QSize s)
{
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(150, 170, 190), QColor(214, 226, 236));
    ridge(p, sz(s), 230, 40, 140, 101, QColor(120, 136, 156));
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(102);
    // a cairn of stones with frost on their tops
    double y = 330;
    for (int i = 0; i < 5; ++i) {
        const double w = 90 - i * 14;
        const double h = 26 - i * 2;
        // The stone is centred on x 250, plus a random shift of up to 6 pixels.
        const QRectF stone(250 - w / 2 + rng.bounded(6.0), y - h, w, h);
        QLinearGradient g(stone.topLeft(), stone.bottomLeft());
        // The light band in the top quarter of each gradient is the frost.
        g.setColorAt(0, QColor(236, 242, 248));
        g.setColorAt(0.25, QColor(120, 130, 144));
        g.setColorAt(1, QColor(70, 78, 92));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(stone);
        y -= h - 4;
    }
    ridge(p, sz(s), 330, 10, 60, 103, QColor(226, 234, 242));
    // Stars are drawn last, over the stones and the ground as well as the sky.
    stars(p, QRectF(0, 0, s.width(), s.height()), 90, 104, QColor(255, 255, 255), 1.6);
}

void beach(QPainter& p, QSize s)
{
    sky(p, QRectF(0, 0, s.width(), 200), QColor(70, 160, 230), QColor(190, 228, 250));
    glow(p, QPointF(80, 60), 22, QColor(255, 250, 210), QColor(255, 240, 170, 110));
    water(p, QRectF(0, 200, s.width(), 70), QColor(40, 150, 200), QColor(30, 120, 170), 111);
    QPainterPath sand;
    sand.moveTo(0, 356);
    sand.lineTo(0, 280);
    // The shoreline rises from y 280 at the left to 250 at the right, covering the lower part of
    // the water band (200 to 270).
    sand.cubicTo(160, 262, 330, 268, 500, 250);
    sand.lineTo(500, 356);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(sand, QColor(240, 214, 160));
    // a palm leaning over the water
    QPainterPath trunk;
    trunk.moveTo(440, 270);
    trunk.cubicTo(436, 220, 420, 170, 390, 140);
    p.setPen(QPen(QColor(110, 76, 44), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(trunk);
    p.setPen(QPen(QColor(40, 120, 60), 4, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 7; ++k) {
        // The seven fronds fan from −0.95π to about −0.03π, from pointing left, through up, to
        // nearly right.
        const double a = -M_PI * 0.95 + k * M_PI / 6.5;
        QPainterPath frond;
        frond.moveTo(390, 140);
        // The end point uses a shorter vertical reach (40) plus 14, so each frond droops below its
        // control point.
        frond.quadTo(390 + std::cos(a) * 30, 140 + std::sin(a) * 30 - 10, 390 + std::cos(a) * 55,
                     140 + std::sin(a) * 40 + 14);
        p.drawPath(frond);
    }
}

void greenHills(QPainter& p, QSize s)
{
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(214, 232, 220), QColor(240, 246, 236));
    ridge(p, sz(s), 170, 60, 110, 121, QColor(150, 190, 160));
    // Fog bands between the ridges wash out the farther hills and give depth.
    fog(p, QRectF(0, 170, s.width(), 40), QColor(255, 255, 255, 150));
    ridge(p, sz(s), 220, 50, 90, 122, QColor(90, 150, 110));
    fog(p, QRectF(0, 220, s.width(), 36), QColor(255, 255, 255, 130));
    ridge(p, sz(s), 270, 30, 70, 123, QColor(50, 110, 76));
    // a river winding out of the hills
    QPainterPath river;
    // The river is 14 wide where it leaves the hills at y 262 and 100 wide (200 to 300) at the
    // bottom edge.
    river.moveTo(230, 262);
    river.cubicTo(250, 290, 150, 310, 200, 356);
    river.lineTo(300, 356);
    river.cubicTo(240, 320, 300, 290, 244, 262);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(river, QColor(170, 210, 230));
}

void dreamland(QPainter& p, QSize s)
{
    sky(p, QRectF(QPointF(0, 0), sz(s)), QColor(60, 40, 110), QColor(230, 150, 190));
    p.setRenderHint(QPainter::Antialiasing);
    // aurora curtains
    for (int band = 0; band < 3; ++band) {
        QPainterPath curtain;
        // The top edge is a sine wave. The return path runs 60 pixels lower with a wander term
        // added, and closing the subpath makes a wavy band.
        curtain.moveTo(0, 40 + band * 30);
        for (double x = 0; x <= 500; x += 5)
            curtain.lineTo(x, 40 + band * 30 + 30 * std::sin(x / 60.0 + band));
        for (double x = 500; x >= 0; x -= 5)
            curtain.lineTo(x,
                           100 + band * 30 + 30 * std::sin(x / 60.0 + band) + 20 * wander(x, 131 + band, 50));
        curtain.closeSubpath();
        // The gradient fades to fully transparent by y 180, so the lower parts of the curtains
        // disappear.
        QLinearGradient g(0, 40, 0, 180);
        g.setColorAt(0, QColor(120, 255, 200, 90));
        g.setColorAt(1, QColor(180, 120, 255, 0));
        p.fillPath(curtain, g);
    }
    stars(p, QRectF(0, 0, s.width(), 200), 120, 132, QColor(255, 255, 255), 1.1);
    // floating islands
    for (const auto& [c, w] : {std::pair{QPointF(110, 180), 80.0}, std::pair{QPointF(410, 150), 54.0}}) {
        QPainterPath island;
        // A lens-shaped island: a shallow curve across the top and a deeper one underneath. A thin
        // stalk and an elliptical crown stand on it.
        island.moveTo(c + QPointF(-w / 2, 0));
        island.quadTo(c + QPointF(0, -w * 0.25), c + QPointF(w / 2, 0));
        island.quadTo(c + QPointF(w * 0.1, w * 0.6), c + QPointF(-w / 2, 0));
        p.fillPath(island, QColor(80, 60, 120, 220));
        p.fillRect(QRectF(c.x() - 2, c.y() - w * 0.35, 4, w * 0.25), QColor(80, 60, 120, 220));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 230, 190, 220));
        p.drawEllipse(c + QPointF(0, -w * 0.38), w * 0.16, w * 0.12);
    }
    // Fog over the lowest 106 pixels blurs the bottom of the scene.
    fog(p, QRectF(0, 250, s.width(), 106), QColor(255, 220, 240, 120));
}

} // namespace

void paintStartScene(QPainter& p, QSize size, int number)
{
    // Saving here undoes every render hint, pen and brush a scene sets before the caller paints
    // its furniture.
    p.save();
    switch (number) {
    case 1:
        standard(p, size);
        break;
    case 2:
        quietDots(p, size);
        break;
    case 4:
        dinosaurs(p, size);
        break;
    case 5:
        predators(p, size);
        break;
    case 6:
        dominion(p, size);
        break;
    case 7:
        galaxy(p, size);
        break;
    case 8:
        waterWorld(p, size);
        break;
    case 9:
        starSea(p, size);
        break;
    case 10:
        sketchbook(p, size);
        break;
    case 11:
        coldStone(p, size);
        break;
    case 12:
        beach(p, size);
        break;
    case 13:
        greenHills(p, size);
        break;
    case 14:
        dreamland(p, size);
        break;
    default:
        // Any number without a case, including 3 and values outside 1..14, gets the standard
        // scene.
        standard(p, size);
        break; // 3 picks a zodiac picture; its slot shows the standard one
    }
    p.restore();
}

void paintZodiacScene(QPainter& p, QSize size, int sign)
{
    struct Sign
    {
        char16_t glyph;
        const char16_t* name;
        int hue;
        // the constellation's brighter stars, in a 0..1 box, joined in order
        std::initializer_list<QPointF> stars;
    };
    // Entry i belongs to sign i + 1, so sign 1 takes the first entry (♒).
    static const Sign signs[12] = {
        {u'♒', u"水瓶座", 200, {{0.1, 0.3}, {0.3, 0.2}, {0.45, 0.35}, {0.6, 0.3}, {0.75, 0.5}, {0.9, 0.7}}},
        {u'♓', u"双鱼座", 180, {{0.1, 0.2}, {0.25, 0.35}, {0.45, 0.6}, {0.6, 0.8}, {0.8, 0.6}, {0.9, 0.4}}},
        {u'♈', u"白羊座", 10, {{0.1, 0.6}, {0.45, 0.4}, {0.7, 0.35}, {0.85, 0.45}}},
        {u'♉', u"金牛座", 30, {{0.1, 0.2}, {0.35, 0.45}, {0.5, 0.55}, {0.65, 0.45}, {0.9, 0.25}}},
        {u'♊', u"双子座", 50, {{0.2, 0.1}, {0.25, 0.5}, {0.3, 0.9}, {0.7, 0.85}, {0.65, 0.45}, {0.6, 0.1}}},
        {u'♋', u"巨蟹座", 170, {{0.2, 0.8}, {0.45, 0.5}, {0.5, 0.2}, {0.8, 0.7}}},
        {u'♌', u"狮子座", 40, {{0.1, 0.7}, {0.3, 0.6}, {0.55, 0.65}, {0.7, 0.4}, {0.6, 0.2}, {0.8, 0.15}}},
        {u'♍', u"处女座", 100, {{0.1, 0.3}, {0.3, 0.4}, {0.5, 0.45}, {0.65, 0.7}, {0.85, 0.6}}},
        {u'♎', u"天秤座", 140, {{0.2, 0.7}, {0.4, 0.3}, {0.6, 0.3}, {0.8, 0.7}}},
        {u'♏',
         u"天蝎座",
         350,
         {{0.1, 0.2}, {0.25, 0.35}, {0.4, 0.5}, {0.55, 0.75}, {0.75, 0.85}, {0.9, 0.65}}},
        {u'♐', u"射手座", 280, {{0.1, 0.8}, {0.35, 0.55}, {0.55, 0.45}, {0.7, 0.2}, {0.85, 0.4}}},
        {u'♑', u"摩羯座", 230, {{0.1, 0.3}, {0.4, 0.75}, {0.6, 0.8}, {0.9, 0.35}, {0.5, 0.4}}},
    };
    // Out-of-range signs are clamped, so 0 takes the first entry and 13 the last.
    const Sign& z = signs[std::clamp(sign, 1, 12) - 1];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The lower sky colour is the sign's hue turned 30 degrees, wrapping at 360: hue 350 becomes
    // 20.
    scene::sky(p, QRectF(QPointF(0, 0), QSizeF(size)), QColor::fromHsv(z.hue, 170, 60),
               QColor::fromHsv((z.hue + 30) % 360, 120, 150));
    // The star field depends on sign, so each sign gets a different set of stars.
    scene::stars(p, QRectF(QPointF(0, 0), QSizeF(size)), 180, 200 + sign, QColor(255, 255, 255), 1.0);
    // the glyph, between the logo and the sign-in area
    QFont glyph(QStringLiteral("DejaVu Sans"));
    glyph.setPixelSize(64);
    p.setFont(glyph);
    p.setPen(QColor(255, 255, 255, 150));
    p.drawText(QRectF(212, 170, 76, 110), Qt::AlignCenter, QString(QChar(z.glyph)));
    // the constellation, right of the title, above the sign-in area
    const QRectF box(300, 14, 180, 54);
    QPolygonF points;
    for (const QPointF& s : z.stars)
        points << QPointF(box.left() + s.x() * box.width(), box.top() + s.y() * box.height());
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.drawPolyline(points);
    // A small glow marks each star after the joining line, so the dots sit over the line.
    for (const QPointF& at : points)
        scene::glow(p, at, 1.8, QColor(255, 255, 240), QColor(255, 255, 200, 90));
    // The sign's name goes at the top left.
    drawCaption(p, QRectF(20, 16, 200, 24), QString::fromUtf16(z.name), QColor(255, 255, 255), 13, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    // Restores the painter state saved above so the caller's furniture is drawn without these
    // settings.
    p.restore();
}

} // namespace quillora::art
