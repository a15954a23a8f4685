#include "art/Painters.h"
#include "art/SkinScenes.h"
#include "art/Skins.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace quillora::art {

namespace {

// A little above the 4.5:1 every text needs, so that antialiasing and rounding never bring it below.
constexpr double TextContrast = 4.7;

// Relative luminance of an sRGB pixel through a table of the 256 linearised channel values.
double pixelLuminance(QRgb rgb)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t[size_t(i)] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return 0.2126 * linear[size_t(qRed(rgb))] + 0.7152 * linear[size_t(qGreen(rgb))] +
           0.0722 * linear[size_t(qBlue(rgb))];
}

// The pixels wholly inside a rectangle.
QRect innerPixels(const QRectF& r)
{
    const int left = int(std::ceil(r.left())), top = int(std::ceil(r.top()));
    return QRect(left, top, int(std::floor(r.right())) - left, int(std::floor(r.bottom())) - top);
}

// The lowest contrast any of the inks keeps against the pixels of an area.
double worstContrast(const QImage& image, const QRectF& area, const std::vector<QColor>& inks)
{
    double lowest = 0, highest = 1;
    // The area in the picture's own pixels, whatever its scale.
    const qreal scale = image.devicePixelRatio();
    const QRectF scaled(area.topLeft() * scale, area.size() * scale);
    const QRect r = innerPixels(scaled) & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const double l = pixelLuminance(line[x]);
            lowest = x == r.left() && y == r.top() ? l : std::min(lowest, l);
            highest = x == r.left() && y == r.top() ? l : std::max(highest, l);
        }
    }
    double worst = 21;
    for (const QColor& ink : inks) {
        const double li = relativeLuminance(ink);
        if (li >= lowest && li <= highest)
            return 1; // the ground is as light as the ink somewhere
        for (const double l : {lowest, highest})
            worst = std::min(worst, (std::max(li, l) + 0.05) / (std::min(li, l) + 0.05));
    }
    return worst;
}

// A frosted panel over the scene: how it is shaped and which text it has to carry.
struct Veil
{
    QRectF shape;
    double radius;
    QColor colour;
    int minAlpha;             // the least opacity, for the look of a panel
    std::vector<QRectF> text; // where text sits on it
    std::vector<QColor> inks; // the colours of that text
};

void fillVeil(QImage& image, const Veil& v, int alpha)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(v.shape, v.radius, v.radius);
    QColor c = v.colour;
    c.setAlpha(alpha);
    p.fillPath(path, c);
}

// Lays the veil as clear as its text allows: the least opacity from its minimum up at which every
// pixel under the text keeps the contrast with every ink. Light scenes show through almost unveiled,
// busy or dark ones are frosted over until the text reads.
void layVeil(QImage& image, const Veil& v)
{
    for (int alpha = v.minAlpha;; alpha = std::min(255, alpha + 6)) {
        QImage trial = image.copy();
        fillVeil(trial, v, alpha);
        bool readable = true;
        for (const QRectF& t : v.text)
            readable = readable && worstContrast(trial, t, v.inks) >= TextContrast;
        if (readable || alpha == 255) {
            image = trial;
            return;
        }
    }
}

// The frame line of a region and a faint light edge inside it, so the veil reads as a pane.
void frameLine(QPainter& p, const QRectF& r, double radius, const SkinColours& c)
{
    QPainterPath outer;
    outer.addRoundedRect(r.adjusted(-0.5, -0.5, 0.5, 0.5), radius, radius);
    p.setPen(QPen(c.accent.darker(115), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outer);
    QPainterPath inner;
    inner.addRoundedRect(r.adjusted(0.7, 0.7, -0.7, -0.7), radius - 0.7, radius - 0.7);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawPath(inner);
}

// The title strip: the skin's band, dense behind the product title and thinning towards the right,
// where the scene shows above the date.
void titleBand(QImage& image, const SkinColours& c, const QRectF& title)
{
    const double width = logicalSize(image).width();
    for (int alpha = 150;; alpha = std::min(255, alpha + 6)) {
        QImage trial = image.copy();
        {
            QPainter p(&trial);
            QLinearGradient g(0, 0, width, 0);
            QColor dense = c.band, thin = c.band;
            dense.setAlpha(alpha);
            thin.setAlpha(alpha * 45 / 100);
            g.setColorAt(0, dense);
            g.setColorAt(250 / width, dense);
            g.setColorAt(340 / width, thin);
            g.setColorAt(1, thin);
            p.fillRect(QRectF(0, 0, width, 44), g);
        }
        if (worstContrast(trial, title, {QColor(255, 255, 255)}) >= TextContrast || alpha == 255) {
            image = trial;
            break;
        }
    }
    QPainter p(&image);
    p.setPen(QPen(c.band.darker(130), 1));
    p.drawLine(QPointF(0, 44.5), QPointF(width, 44.5));
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(width, 0.5));
}

QRectF shrunk(const QRectF& r, double by)
{
    return r.adjusted(by, by, -by, -by);
}

} // namespace

int skinNumber(const QString& code)
{
    if (code.size() != 2 || !code[0].isDigit() || !code[1].isDigit())
        return 1;
    const int n = code.toInt();
    return n >= 1 && n <= 16 ? n : 1;
}

SkinColours skinColours(const QString& code)
{
    // ground, accent, captions, title band: each skin derives its tints from one base hue.
    static const SkinColours table[16] = {
        {QColor(238, 242, 248), QColor(94, 120, 156), QColor(34, 48, 72), QColor(58, 80, 112)},  // plain
        {QColor(232, 248, 238), QColor(52, 140, 96), QColor(18, 66, 42), QColor(24, 96, 64)},    // crystal
        {QColor(236, 244, 253), QColor(46, 110, 190), QColor(16, 48, 100), QColor(22, 74, 150)}, // clear blue
        {QColor(255, 249, 228), QColor(196, 142, 30), QColor(92, 58, 6), QColor(140, 84, 8)},    // yellow
        {QColor(254, 240, 244), QColor(190, 96, 128), QColor(96, 36, 58), QColor(140, 60, 90)},  // pink
        {QColor(255, 240, 232), QColor(196, 64, 44), QColor(110, 20, 12), QColor(110, 12, 10)},  // fiery red
        {QColor(240, 240, 242), QColor(110, 110, 118), QColor(40, 40, 46), QColor(70, 70, 78)},  // grey
        {QColor(242, 236, 250), QColor(112, 88, 158), QColor(52, 34, 84), QColor(40, 28, 78)},   // dusk
        {QColor(250, 240, 224), QColor(120, 80, 44), QColor(74, 44, 18), QColor(84, 52, 24)},    // wood
        {QColor(255, 251, 242), QColor(150, 90, 190), QColor(70, 32, 96), QColor(110, 60, 150)}, // playful
        {QColor(238, 246, 248), QColor(56, 126, 150), QColor(16, 58, 70), QColor(26, 74, 84)},   // waterfall
        {QColor(246, 244, 238), QColor(96, 100, 98), QColor(36, 40, 40), QColor(40, 44, 44)},    // ink wash
        {QColor(254, 242, 245), QColor(176, 70, 100), QColor(90, 26, 46), QColor(130, 36, 70)},  // flowers
        {QColor(242, 250, 238), QColor(104, 156, 84), QColor(40, 72, 30), QColor(56, 104, 46)},  // flower bed
        {QColor(238, 246, 238), QColor(86, 136, 108), QColor(30, 64, 44), QColor(40, 84, 60)},   // hazy green
        {QColor(238, 249, 253), QColor(70, 150, 180), QColor(18, 66, 86), QColor(28, 96, 126)},  // ice blue
    };
    return table[skinNumber(code) - 1];
}

std::vector<SkinCaption> mainWindowCaptions(const QString& code)
{
    const SkinColours c = skinColours(code);
    const auto status = [&c](double x, double y, double w, const char* text) {
        return SkinCaption{rectTwF(x, y, w, 255), QString::fromUtf8(text), c.caption};
    };
    return {
        {QRectF(16, 0, 104, 42), QStringLiteral("Quillora"), QColor(255, 255, 255), 15.0, true},
        {QRectF(122, 4, 120, 38), QStringLiteral("个人日记"), QColor(255, 255, 255), 10.5, true},
        status(240, 5640, 1400, "操作功能一览"),
        status(4860, 5660, 900, "转移方式"),
        status(4860, 5940, 900, "窗口调整"),
        status(4860, 6240, 1080, "包含文字数量"),
        status(6700, 6240, 1260, "所选文本字符数"),
        status(4860, 6520, 1000, "所选文件为:"),
        status(4860, 6800, 1150, "目前日记类别:"),
        status(6950, 6800, 1150, "包含日记数量:"),
    };
}

QImage mainWindowGround(const QString& code)
{
    const SkinColours c = skinColours(code);
    QImage img = canvas(sizeTw(8920, 7230));
    img.fill(c.ground);
    paintSkinScene(skinNumber(code) - 1, img);

    const std::vector<SkinCaption> captions = mainWindowCaptions(code);
    titleBand(img, c, captions[0].rect.united(captions[1].rect).adjusted(0, 2, 0, -2));

    // The date and weekday sit in a light inset on the strip, the status line in a pane below it.
    const QRectF inset = rectTwF(4215, 330, 4440, 315);
    const QRectF statusLine = rectTwF(240, 760, 8415, 255);
    const QRectF naming = rectTwF(180, 4880, 3540, 620);
    const QRectF toolbar = rectTwF(150, 5600, 3660, 1530);
    const QRectF statusArea = rectTwF(4780, 5600, 3935, 1530);
    const Veil veils[] = {
        {inset, 7, c.ground, 200, {shrunk(inset, 2)}, {labelInk::green}},
        {statusLine, 6, c.ground, 170, {shrunk(statusLine, 2)}, {labelInk::green}},
        {naming,
         6,
         c.ground,
         60,
         {rectTwF(260, 4920, 3380, 270), rectTwF(260, 5190, 1540, 270)},
         {labelInk::black}},
        {toolbar, 6, c.ground, 50, {captions[2].rect}, {c.caption}},
        {statusArea, 6, c.ground, 90, {shrunk(statusArea, 4)}, {labelInk::navy, c.caption}},
        // the body, the button column and the circular buttons carry no text of the face
        {rectTwF(120, 1210, 6280, 3540), 3, c.ground, 50, {}, {}},
        {rectTwF(6630, 1260, 2085, 4200), 6, c.ground, 50, {}, {}},
        {rectTwF(3900, 4880, 2520, 635), 6, c.ground, 50, {}, {}},
    };
    for (const Veil& v : veils)
        layVeil(img, v);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Veil& v : veils)
        frameLine(p, v.shape, v.radius, c);
    return img;
}

QImage mainWindowSkin(const QString& code)
{
    QImage img = mainWindowGround(code);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const SkinCaption& caption : mainWindowCaptions(code)) {
        if (caption.text == QLatin1String("Quillora")) {
            drawWordmark(p, caption.rect, uiFont(caption.pointSize, caption.bold),
                         Qt::AlignLeft | Qt::AlignVCenter, caption.colour, QColor(0, 0, 0, 90));
        } else {
            drawCaption(p, caption.rect, caption.text, caption.colour, caption.pointSize, caption.bold,
                        Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    p.end();
    return img;
}

// Form3: the skins of the main window, "Form3/Skin01" to "Form3/Skin16"; any other code gives skin 01.
QImage paintForm3(const PictureName& name)
{
    if (!name.item.startsWith(QLatin1String("Skin")) || !name.state.isEmpty())
        return {};
    return mainWindowSkin(name.item.mid(4));
}

} // namespace quillora::art
