#include "art/Painters.h"
#include "art/Skins.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace quillora::art {

namespace {

void insetFrame(QPainter& p, const QRectF& r, const SkinColours& c, double radius = 4)
{
    QPainterPath path;
    path.addRoundedRect(r.adjusted(-0.5, -0.5, 0.5, 0.5), radius, radius);
    p.fillPath(path, QColor(255, 255, 255, 70));
    p.setPen(QPen(c.accent.darker(115), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void caption(QPainter& p, double x, double y, double w, const QString& text, const SkinColours& c)
{
    drawCaption(p, rectTwF(x, y, w, 255), text, c.caption, 9.0, false, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

SkinColours skinColours(const QString& code)
{
    // ground, accent, captions: each skin derives its tints from one base hue.
    static const SkinColours table[16] = {
        {QColor(222, 229, 238), QColor(94, 120, 156), QColor(34, 48, 72)},  // 01 light blue-grey
        {QColor(206, 236, 214), QColor(52, 140, 96), QColor(20, 62, 40)},   // 02 crystal green
        {QColor(204, 226, 248), QColor(46, 110, 190), QColor(18, 48, 92)},  // 03 clear blue
        {QColor(250, 236, 184), QColor(196, 142, 30), QColor(84, 58, 8)},   // 04 warm yellow
        {QColor(248, 218, 228), QColor(190, 96, 128), QColor(88, 34, 54)},  // 05 soft pink
        {QColor(246, 204, 192), QColor(196, 64, 44), QColor(96, 22, 12)},   // 06 fiery red
        {QColor(220, 220, 222), QColor(110, 110, 118), QColor(40, 40, 46)}, // 07 calm grey
        {QColor(222, 212, 238), QColor(112, 88, 158), QColor(46, 32, 76)},  // 08 dusk violet
        {QColor(232, 210, 180), QColor(140, 96, 56), QColor(66, 40, 18)},   // 09 wood
        {QColor(236, 228, 246), QColor(150, 90, 190), QColor(62, 30, 88)},  // 10 playful
        {QColor(208, 230, 236), QColor(56, 126, 150), QColor(18, 56, 68)},  // 11 waterfall
        {QColor(226, 230, 228), QColor(96, 112, 108), QColor(36, 44, 42)},  // 12 ink-wash mountains
        {QColor(246, 222, 226), QColor(176, 70, 100), QColor(80, 24, 40)},  // 13 large flowers
        {QColor(222, 240, 214), QColor(104, 156, 84), QColor(38, 66, 28)},  // 14 pale green flower bed
        {QColor(214, 232, 218), QColor(86, 136, 108), QColor(30, 60, 42)},  // 15 hazy green
        {QColor(214, 238, 246), QColor(70, 150, 180), QColor(20, 64, 82)},  // 16 ice blue
    };
    bool ok = false;
    const int n = code.toInt(&ok);
    return table[ok && n >= 1 && n <= 16 ? n - 1 : 0];
}

QImage mainWindowSkin(const QString& code)
{
    const SkinColours c = skinColours(code);
    const QSize size = sizeTw(8920, 7230);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, c.ground.lighter(106));
    ground.setColorAt(1, c.ground.darker(104));
    p.fillRect(img.rect(), ground);
    // a fine paper grain: short strokes at fixed pseudo-random places
    p.setPen(QPen(QColor(255, 255, 255, 36), 1));
    for (int i = 0; i < 900; ++i) {
        const int x = (i * 7919) % size.width();
        const int y = (i * 104729) % size.height();
        p.drawPoint(x, y);
    }

    // title strip: the product title on the left, the date and weekday labels sit on the right
    QLinearGradient strip(0, 0, 0, 44);
    strip.setColorAt(0, c.accent.lighter(115));
    strip.setColorAt(1, c.accent.darker(110));
    p.fillRect(QRectF(0, 0, size.width(), 44), strip);
    p.setPen(QPen(c.accent.darker(140), 1));
    p.drawLine(QPointF(0, 44.5), QPointF(size.width(), 44.5));
    {
        drawWordmark(p, QRectF(16, 0, 200, 42), uiFont(15, true), Qt::AlignLeft | Qt::AlignVCenter,
                     QColor(255, 255, 255), QColor(0, 0, 0, 70));
        drawCaption(p, QRectF(122, 4, 120, 38), QStringLiteral("个人日记"), QColor(255, 255, 255), 10.5, true,
                    Qt::AlignLeft | Qt::AlignVCenter);
    }
    // the date and weekday sit in a light inset on the strip
    {
        QPainterPath inset;
        inset.addRoundedRect(rectTwF(4215, 330, 4440, 315), 7, 7);
        p.fillPath(inset, c.ground.lighter(112));
        p.setPen(QPen(c.accent.darker(130), 1));
        p.drawPath(inset);
    }

    // status line, body, button column, naming area, toolbar and status area
    insetFrame(p, rectTwF(240, 760, 8415, 255), c, 6);
    insetFrame(p, rectTwF(120, 1210, 6280, 3540), c, 3);
    insetFrame(p, rectTwF(6630, 1260, 2085, 4200), c, 6);
    insetFrame(p, rectTwF(180, 4880, 3540, 620), c, 6);
    insetFrame(p, rectTwF(3900, 4880, 2520, 635), c, 6);
    insetFrame(p, rectTwF(150, 5600, 3660, 1530), c, 6);
    insetFrame(p, rectTwF(4780, 5600, 3935, 1530), c, 6);

    caption(p, 240, 5640, 1400, QStringLiteral("操作功能一览"), c);
    caption(p, 4860, 5660, 900, QStringLiteral("转移方式"), c);
    caption(p, 4860, 5940, 900, QStringLiteral("窗口调整"), c);
    caption(p, 4860, 6240, 1080, QStringLiteral("包含文字数量"), c);
    caption(p, 6700, 6240, 1260, QStringLiteral("所选文本字符数"), c);
    caption(p, 4860, 6520, 1000, QStringLiteral("所选文件为:"), c);
    caption(p, 4860, 6800, 1150, QStringLiteral("目前日记类别:"), c);
    caption(p, 6950, 6800, 1150, QStringLiteral("包含日记数量:"), c);
    p.end();
    return img;
}

// Form3: the skins of the main window, "Form3/Skin01" to "Form3/Skin16".
QImage paintForm3(const PictureName& name)
{
    if (!name.item.startsWith(QLatin1String("Skin")))
        return {};
    return mainWindowSkin(name.item.mid(4));
}

} // namespace quillora::art
