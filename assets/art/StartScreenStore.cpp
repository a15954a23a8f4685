#include "art/Painters.h"
#include "art/StartScenes.h"
#include "art/Stores.h"

#include <QPainterPath>

namespace quillora::art {

namespace {
constexpr QSize StartSize(500, 356); // 7500 x 5340 twips

void glass(QPainter& p, const QRectF& r, int alpha = 110)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(QColor(14, 22, 44, alpha));
    p.drawRoundedRect(r, 6, 6);
    p.restore();
}

void quillEmblem(QPainter& p, QPointF centre, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(centre, radius, radius);
    QPainterPath feather;
    const QPointF tip = centre + QPointF(-radius * 0.45, radius * 0.55);
    feather.moveTo(tip);
    feather.cubicTo(centre + QPointF(-radius * 0.1, -radius * 0.1),
                    centre + QPointF(radius * 0.2, -radius * 0.6),
                    centre + QPointF(radius * 0.55, -radius * 0.6));
    feather.cubicTo(centre + QPointF(radius * 0.4, -radius * 0.1), centre + QPointF(0, radius * 0.2), tip);
    p.setBrush(QColor(255, 255, 255, 210));
    p.setPen(Qt::NoPen);
    p.drawPath(feather);
    p.restore();
}

// What every start picture carries in the same place: the title, the logo, the sign-in area with its
// captions, the caption over the music buttons and the ground under the two rows of choices.
void furniture(QPainter& p, bool lightBackdrop)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Title inside the track of the large dot; the restore image sits on its ribbon.
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(44);
    title.setBold(true);
    // On a light scene the title is dark ink with a light shadow, on a dark one the other way round.
    drawWordmark(p, QRectF(72, 66, 356, 60), title, Qt::AlignCenter,
                 lightBackdrop ? QColor(40, 52, 86) : QColor(255, 255, 255, 235),
                 lightBackdrop ? QColor(255, 255, 255, 160) : QColor(0, 0, 0, 90), 1.5);
    const QRectF ribbon(216, 133, 85, 26);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(QColor(150, 40, 40, 200));
    p.drawRoundedRect(ribbon, 4, 4);
    drawCaption(p, ribbon, QStringLiteral("个人日记"), QColor(255, 246, 230), 10.5, true);

    // The maker's logo, under the logo link.
    const QRectF logo(24, 200, 185, 65);
    glass(p, logo.adjusted(2, 4, -2, -4), 70);
    quillEmblem(p, QPointF(52, 232.5), 20);
    QFont brand(QStringLiteral("DejaVu Sans"));
    brand.setPixelSize(19);
    brand.setBold(true);
    p.setFont(brand);
    p.setPen(QColor(255, 255, 255, 230));
    p.drawText(QRectF(80, 208, 128, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Veltrino"));
    drawCaption(p, QRectF(80, 232, 128, 22), QStringLiteral("软件工作室"), QColor(236, 240, 255), 10, false,
                Qt::AlignLeft | Qt::AlignVCenter);

    // The sign-in area: captions 用户 and 密码 beside the two boxes.
    glass(p, QRectF(289, 180, 194, 110));
    drawCaption(p, QRectF(296, 192, 36, 18), QStringLiteral("用户"), QColor(255, 255, 255), 10, true);
    drawCaption(p, QRectF(296, 220, 36, 18), QStringLiteral("密码"), QColor(255, 255, 255), 10, true);

    // 音乐控制 over the two music buttons.
    glass(p, QRectF(14, 299, 81, 45), 100);
    drawCaption(p, QRectF(14, 300, 81, 19), QStringLiteral("音乐控制"), QColor(255, 255, 255), 9, true);

    // The ground of the two rows of start-screen choices.
    glass(p, QRectF(90, 299, 398, 45), 80);
}
// Whether the scene behind the title is light, by the mean lightness of a grid of its pixels.
bool isLight(const QImage& img, const QRect& area)
{
    long total = 0;
    int samples = 0;
    const qreal scale = img.devicePixelRatio();
    for (int y = area.top(); y <= area.bottom(); y += 4) {
        for (int x = area.left(); x <= area.right(); x += 4) {
            total += QColor(img.pixel(int(x * scale), int(y * scale))).lightness();
            ++samples;
        }
    }
    return samples && total / samples > 150;
}
} // namespace

// QDJM: the start pictures "Start01".."Start14" and the zodiac pictures "Zodiac01".."Zodiac12".
QImage paintQDJM(const PictureName& name)
{
    if (!name.state.isEmpty())
        return {};
    int number = 0;
    bool zodiac = false;
    if (name.item.startsWith(QLatin1String("Start")))
        number = name.item.mid(5).toInt();
    else if (name.item.startsWith(QLatin1String("Zodiac"))) {
        number = name.item.mid(6).toInt();
        zodiac = true;
    }
    if (number < 1 || number > (zodiac ? 12 : 14))
        return {};
    QImage img = canvas(StartSize);
    img.fill(Qt::black);
    QPainter p(&img);
    if (zodiac)
        paintZodiacScene(p, StartSize, number);
    else
        paintStartScene(p, StartSize, number);
    furniture(p, isLight(img, QRect(72, 66, 356, 60)));
    return img;
}

} // namespace quillora::art
