/*
 * Paints the weather panel's pictures on demand. paintQxpic reads a PictureName and sends
 * "WeatherNN" items to weatherIcon, "Background" to weatherBackground and the two mode buttons to
 * modeButton; any other name or state gets a null QImage. paintWeather draws each icon through a
 * Sketch on a 25 x 27 grid, combining a few shared helpers (sun, cloud, drop, flake, fog, bolt,
 * windLines, thermometer) differently for each index. The layout's twips map to pixels at 15 twips
 * a pixel: a 375 x 405 twip icon is the 25 x 27 picture, and a 300 x 570 twip mode button is the
 * 20 x 38 button.
 */
#include "art/NumberedSets.h"
#include "art/Painters.h"
#include "art/Sketch.h"
#include "art/Stores.h"

#include <cmath>

// qxpic: the weather panel of the main window. Its 22 icons, its background and its two mode buttons.
//
// Layout the background is drawn for (twips): the mode buttons, 300 x 570 each, "文字" (Picture27) at
// 60, 120 and "图标" (Picture28) at 60, 750; the icons, 375 x 405 each, in two rows of eleven from
// x 420 every 405 twips, the rows at y 90 and 555; the hint line (Label55) at 420, 1065, 4455 x 285.
namespace quillora::art {

using namespace palette;

// Builds the name that paintQxpic later parses. The number is padded to two digits, so index 3
// gives "qxpic/Weather03", and its item "Weather03" has the nine characters paintQxpic checks for.
QString weatherIconName(int index)
{
    return QStringLiteral("qxpic/Weather%1").arg(index, 2, 10, QLatin1Char('0'));
}

namespace {

// Fills shared by several icons: a pale and a dark cloud grey, the blue of rain and drops, and the
// ice of hailstones.
const QColor cloudGrey{206, 212, 222};
const QColor stormGrey{126, 132, 148};
const QColor rainBlue{66, 140, 230};
const QColor ice{225, 240, 252};

// Draws eight rays 45 degrees apart, turned by 22.5 degrees so that none lies along an axis. Each
// ray starts 1.4 beyond the disc and is rays long, so r 5.5 with rays 2.2 runs from 6.9 to 9.1 out
// from the centre. The disc is filled last, over the rays.
void sun(Sketch& s, double cx, double cy, double r, double rays = 2.2, const QColor& fill = yellow)
{
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + M_PI / 8;
        s.line(cx + std::cos(a) * (r + 1.4), cy + std::sin(a) * (r + 1.4),
               cx + std::cos(a) * (r + 1.4 + rays), cy + std::sin(a) * (r + 1.4 + rays), orange, 1.3);
    }
    s.shape(circle(cx, cy, r), fill);
}

void cloud(Sketch& s, double x, double base, double w, const QColor& fill)
{
    // k scales a cloud designed at width 20. The puffs and base bar span x + 1.5k to x + 20k
    // across and base - 12.5k to base down, so cloud(s, 1, 23, 20, white) covers about 2.5 to 21
    // across and 10.5 to 23 down.
    const double k = w / 20.0;
    QPainterPath p;
    p.setFillRule(Qt::WindingFill); // the puffs merge into one outline
    p.addEllipse(QPointF(x + 6 * k, base - 4 * k), 4.5 * k, 4 * k);
    p.addEllipse(QPointF(x + 11 * k, base - 7 * k), 5.5 * k, 5.5 * k);
    p.addEllipse(QPointF(x + 15.5 * k, base - 4 * k), 4.5 * k, 4 * k);
    p.addRoundedRect(QRectF(x + 1.5 * k, base - 6 * k, 17.5 * k, 6 * k), 3 * k, 3 * k);
    // simplified() merges the overlapping subpaths into a single outline, so the fill shows no
    // seams where the puffs cross.
    s.shape(p.simplified(), fill);
}

void drop(Sketch& s, double x, double y, double size = 1.0)
{
    // A teardrop centred on the origin, point up, 4.4 wide and 6 tall.
    QPainterPath p = svgPath("M 0 -3 Q 2.2 0 2.2 1.2 Q 2.2 3 0 3 Q -2.2 3 -2.2 1.2 Q -2.2 0 0 -3 Z");
    // QTransform applies the scale before the translation, so the drop grows about its own centre
    // and lands centred on (x, y); drop(s, 7, 21) spans y 18 to 24.
    QTransform t;
    t.translate(x, y);
    t.scale(size, size);
    s.flat(t.map(p), rainBlue);
}

void flake(Sketch& s, double x, double y, double r, const QColor& colour = QColor(70, 130, 210))
{
    // Three lines through the centre, at 90, 150 and 210 degrees, give six arms 60 degrees apart,
    // each of length r.
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3 + M_PI / 2;
        s.line(x - std::cos(a) * r, y - std::sin(a) * r, x + std::cos(a) * r, y + std::sin(a) * r, colour,
               1.2);
    }
}

void fog(Sketch& s, double top, double left, double right, int lines)
{
    // Rows are 3 apart starting at top, and every second row moves 2 to the right. Ending at right
    // - 2 keeps the moved rows inside right. fog(s, 6, 2, 24, 6) draws rows at y 6, 9, 12, 15, 18
    // and 21.
    for (int i = 0; i < lines; ++i) {
        const double y = top + i * 3;
        const double shift = i % 2 ? 2 : 0;
        s.line(left + shift, y, right - 2 + shift, y, QColor(130, 140, 160), 1.6);
    }
}

void bolt(Sketch& s, double x, double y)
{
    QPainterPath p = polygon({{x + 1.5, y},
                              {x - 2.5, y + 5.5},
                              {x, y + 5.5},
                              {x - 1.5, y + 10},
                              {x + 3.5, y + 3.8},
                              {x + 1, y + 3.8},
                              {x + 3, y}});
    // Paints the zigzag straight onto the painter with a brown pen and yellow fill; that pen and
    // brush stay set on s.painter() after the call.
    s.painter().setPen(QPen(QColor(150, 100, 20), 0.9));
    s.painter().setBrush(yellow);
    s.painter().drawPath(p);
}

void windLines(Sketch& s, double top, const QColor& colour = QColor(90, 130, 170))
{
    // QString::arg fills every %1 with top. For top 9, the first gust runs at y 9 and curls up to
    // 4.5, the second runs at 13 and curls down to 17.5, and a short stroke sits at 17. The
    // QByteArray from toLatin1 lives to the end of the full expression, so constData stays valid
    // through svgPath.
    s.outline(svgPath(QStringLiteral("M 3 %1 L 16 %1 Q 20 %1 20 %2 Q 20 %3 17 %3")
                          .arg(top)
                          .arg(top - 2.5)
                          .arg(top - 4.5)
                          .toLatin1()
                          .constData()),
              colour, 1.6);
    s.outline(svgPath(QStringLiteral("M 2 %1 L 19 %1 Q 23 %1 23 %2 Q 23 %3 20 %3")
                          .arg(top + 4)
                          .arg(top + 6.5)
                          .arg(top + 8.5)
                          .toLatin1()
                          .constData()),
              colour, 1.6);
    s.line(5, top + 8, 13, top + 8, colour, 1.6);
}

void thermometer(Sketch& s, double x, const QColor& level, double top)
{
    // The tube runs from y 2.5 to 19.5, with a bulb of radius 4 at y 21. The coloured column runs
    // from top down to 19, so a smaller top shows a fuller glass: thermometer(s, 10, red, 7) fills
    // 7 to 19.
    s.shape(box(x - 2.5, 2.5, 5, 17, 2.5), white);
    s.shape(circle(x, 21, 4), level);
    s.flat(box(x - 1.1, top, 2.2, 19 - top), level);
    for (double y : {6.0, 9.5, 13.0})
        s.line(x + 3.2, y, x + 5, y, ink, 0.9);
}

// Each icon on the 25 x 27 grid of its picture, in the panel's order (its tooltip in the comment).
void paintWeather(Sketch& s, int index)
{
    // Any index outside 0..21 draws nothing; weatherIcon checks the index against WeatherCount
    // before calling here.
    switch (index) {
    case 0: // 天气晴
        sun(s, 12.5, 13.5, 5.5);
        break;
    case 1: // 晴转多云: the sun, a cloud coming over it
        sun(s, 10, 10, 5);
        cloud(s, 7, 24, 17, white);
        break;
    case 2: // 多云
        cloud(s, 7, 15, 16, cloudGrey);
        cloud(s, 1, 23, 20, white);
        break;
    case 3: // 多云转晴: a cloud moving off, the sun coming out
        cloud(s, 1, 20, 16, cloudGrey);
        sun(s, 17, 14, 4.5, 1.8);
        break;
    case 4: // 雾
        fog(s, 6, 2, 24, 6);
        break;
    case 5: // 热
        thermometer(s, 10, red, 7);
        s.outline(svgPath("M 18 6 Q 20 9 18 12 Q 16 15 18 18 M 22 6 Q 24 9 22 12 Q 20 15 22 18"), orange,
                  1.3);
        break;
    case 6: // 有雾: a pale sun behind bands of mist
        sun(s, 12.5, 9, 4.5, 1.8, QColor(250, 226, 150));
        fog(s, 16, 2, 24, 4);
        break;
    case 7: // 炎热: a blazing sun over heat shimmer
        sun(s, 12.5, 10, 5.5, 2.2, orange);
        s.outline(svgPath("M 4 22 Q 6.5 20 9 22 Q 11.5 24 14 22 Q 16.5 20 19 22 Q 21.5 24 24 22"), red, 1.4);
        s.outline(
            svgPath("M 4 25.5 Q 6.5 23.5 9 25.5 Q 11.5 27.5 14 25.5 Q 16.5 23.5 19 25.5 Q 21.5 27.5 24 25.5"),
            red, 1.4);
        break;
    case 8: // 小雪
        cloud(s, 2, 15, 21, white);
        flake(s, 12.5, 21.5, 3);
        break;
    case 9: // 乌云
        cloud(s, 6, 13, 17, QColor(150, 156, 170));
        cloud(s, 1, 22, 22, stormGrey);
        break;
    case 10: // 细雨: fine drizzle
        cloud(s, 2, 15, 21, cloudGrey);
        for (double x : {6.0, 11.0, 16.0, 21.0}) {
            s.line(x, 18, x - 0.8, 20, rainBlue, 1.1);
            s.line(x - 1.8, 23, x - 2.6, 25, rainBlue, 1.1);
        }
        break;
    case 11: // 多云有小雪
        cloud(s, 8, 12, 15, cloudGrey);
        cloud(s, 1, 18, 19, white);
        flake(s, 8, 23, 2.6);
        flake(s, 17, 23.5, 2.2);
        break;
    case 12: // 大风
        windLines(s, 9);
        break;
    case 13: // 雨加雪
        cloud(s, 2, 15, 21, cloudGrey);
        drop(s, 7.5, 21.5);
        flake(s, 13, 22, 2.8);
        drop(s, 19, 21.5);
        break;
    case 14: // 暴风雪: snow driven by wind
        cloud(s, 2, 12, 21, stormGrey);
        s.outline(svgPath("M 2 16 L 17 16 Q 21 16 21 19 Q 21 21 18.5 21"), QColor(90, 130, 170), 1.4);
        flake(s, 6, 22, 2.6);
        flake(s, 13, 24, 2.6);
        flake(s, 21, 25, 2.2);
        break;
    case 15: // 大雪: heavy snow
        cloud(s, 2, 12, 21, cloudGrey);
        flake(s, 6.5, 17.5, 3);
        flake(s, 18.5, 17.5, 3);
        flake(s, 12.5, 23.5, 3);
        break;
    case 16: // 雨
        cloud(s, 2, 15, 21, cloudGrey);
        drop(s, 7, 21);
        drop(s, 13, 23);
        drop(s, 19, 21);
        break;
    case 17: // 雪: one large snowflake
        // Each arm is drawn upward from the centre and turned i * 60 degrees. save and restore
        // undo the translate and rotate after every arm, so the turns do not add up.
        for (int i = 0; i < 6; ++i) {
            QPainter& p = s.painter();
            p.save();
            p.translate(12.5, 13.5);
            p.rotate(i * 60);
            s.line(0, 0, 0, -10, QColor(70, 130, 210), 1.6);
            s.line(0, -6, -2.8, -8.8, QColor(70, 130, 210), 1.2);
            s.line(0, -6, 2.8, -8.8, QColor(70, 130, 210), 1.2);
            p.restore();
        }
        break;
    case 18: // 雷阵雨
        cloud(s, 2, 14, 21, stormGrey);
        bolt(s, 11.5, 14.5);
        drop(s, 5.5, 20);
        drop(s, 19.5, 20);
        break;
    case 19: // 大晴天: a big beaming sun
        sun(s, 12.5, 13.5, 6.5, 3, yellow);
        // Two dots for eyes and an arc for a smile give the sun a face.
        s.dot(10.2, 12.3, 0.9);
        s.dot(14.8, 12.3, 0.9);
        s.outline(svgPath("M 9.8 15 Q 12.5 18 15.2 15"), ink, 1.1);
        break;
    case 20: // 阵雨: showers between sunny spells
        sun(s, 16.5, 7.5, 4, 1.6);
        cloud(s, 1, 17, 18, cloudGrey);
        drop(s, 6, 22);
        drop(s, 12, 24);
        break;
    case 21: // 冰雹: hailstones
        cloud(s, 2, 14, 21, stormGrey);
        for (const QPointF& c : {QPointF(6.5, 19.5), QPointF(12.5, 22.5), QPointF(18.5, 19.5), QPointF(9, 25),
                                 QPointF(16, 25.5)}) {
            // Each stone gets its own blue outline and ice fill, 1.8 in radius.
            s.painter().setPen(QPen(QColor(90, 130, 180), 0.9));
            s.painter().setBrush(ice);
            s.painter().drawEllipse(c, 1.8, 1.8);
        }
        break;
    }
}

QImage weatherBackground()
{
    // a clear sky fading to a pale horizon, a frame line, and the captions beside the mode buttons
    QImage img = canvas(QSize(329, 98));
    // Draws a vertical sky gradient over the whole 329 x 98 picture, then translucent clouds, the
    // button strip and two frames.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 98);
    g.setColorAt(0, QColor(150, 200, 240));
    g.setColorAt(1, QColor(226, 242, 252));
    p.fillRect(logicalRect(img), g);
    // two soft clouds drifting behind the icons
    p.setPen(Qt::NoPen);
    // White at alpha 70 lets the gradient show through the clouds.
    p.setBrush(QColor(255, 255, 255, 70));
    for (const QPointF& c : {QPointF(90, 30), QPointF(250, 62)}) {
        p.drawEllipse(c, 34, 12);
        p.drawEllipse(c + QPointF(-16, 4), 20, 9);
        p.drawEllipse(c + QPointF(18, -4), 22, 10);
    }
    // the strip of the mode buttons
    p.setBrush(QColor(60, 110, 170, 60));
    // The strip, 2 to 26 across, stands behind the mode buttons, which sit 4 pixels (60 twips) in
    // and are 20 pixels wide.
    p.drawRoundedRect(QRectF(2, 4, 24, 90), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    // Both frames lie on half-pixel coordinates, so each 1-pixel line falls on pixel centres
    // instead of spreading over two; the outer frame, 0.5 to 328.5, stays inside the width of 329.
    p.drawRect(QRectF(3.5, 3.5, 322, 91));
    p.setPen(QPen(QColor(70, 120, 170), 1));
    p.drawRect(QRectF(0.5, 0.5, 328, 97));
    return img;
}

QImage modeButton(bool words, bool down)
{
    // an upright button whose two characters read from top to bottom
    const Tint tint = words ? tints::jade() : tints::classicBlue();
    // The button gets an empty caption. Its two characters are drawn one above the other, in the
    // halves y 2..19 and 19..36 of the 38-pixel height, and move one pixel right and down when
    // pressed.
    QImage img = button(QSize(20, 38), QString(), tint, down ? ButtonState::Pressed : ButtonState::Normal);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift = down ? QPointF(1, 1) : QPointF(0, 0);
    const QString caption = words ? QStringLiteral("文字") : QStringLiteral("图标");
    drawCaption(p, QRectF(0, 2, 20, 17).translated(shift), caption.left(1), QColor(255, 255, 255), 8.5, true);
    drawCaption(p, QRectF(0, 19, 20, 17).translated(shift), caption.mid(1), QColor(255, 255, 255), 8.5, true);
    return img;
}

} // namespace

QImage weatherIcon(int index)
{
    // Returns a null image for any index outside 0..WeatherCount-1.
    if (index < 0 || index >= WeatherCount)
        return {};
    QImage img = blankPicture(25, 27);
    Sketch s(img, 25, 27, 1.3);
    paintWeather(s, index);
    return img;
}

QImage paintQxpic(const PictureName& name)
{
    // Icons are matched first, and only with an empty state, since they have no pressed picture.
    // The size of 9 leaves exactly two characters after "Weather"; a failed toInt gives a null
    // image, and toInt results out of range are refused by weatherIcon.
    if (name.item.startsWith(QLatin1String("Weather")) && name.item.size() == 9 && name.state.isEmpty()) {
        bool ok = false;
        const int index = name.item.mid(7).toInt(&ok);
        return ok ? weatherIcon(index) : QImage();
    }
    if (name.item == QLatin1String("Background") && name.state.isEmpty())
        return weatherBackground();
    const bool down = name.state == QLatin1String("down");
    // Only an empty state or "down" reaches the buttons; any other state returns a null image.
    if (!name.state.isEmpty() && !down)
        return {};
    if (name.item == QLatin1String("Picture27"))
        return modeButton(true, down);
    if (name.item == QLatin1String("Picture28"))
        return modeButton(false, down);
    return {};
}

} // namespace quillora::art
