#include "art/Icons.h"
#include "art/Painters.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

// yyPIC, the music panel of the main window; ClockFrm, the clock, and timeFHOW, its time-up window.
//
// yyPIC: the title 微型音乐点播台 across the top, the sixteen piece buttons (300 square, rows at
// y 360 and 720 from x 600, every 548), the title line (720, 1120; 2895 x 255, white text) in a dark
// recess, the play (3720, 1080) and stop (4320, 1080) buttons, 510 x 270.
//
// ClockFrm (4935 x 1785): the title strip with 悬挂式电子表, the reminder button (3720, 45) and the
// close picture (4620, 45); the display (120, 640; 4695 x 855) on a light ground; the caption Color:
// and the seventeen swatches (200 square at y 1520, from x 840, every 240). The reminder strip
// (4740 x 315) carries its text on the left, the time box (3090, 30; 825 wide) and its close button
// (3945, 30; 765 wide).
namespace quillora::art {

namespace {

const Tint MusicTint{QColor(58, 54, 104)};
const Tint ClockTint{QColor(78, 96, 120)};
// the clock's buttons: a deep amber that keeps white captions at 4.5:1
const Tint ClockButtonTint{QColor(150, 92, 20)};
const QColor DisplayGround(250, 251, 247);

ButtonState stateOf(const PictureName& name)
{
    return name.state == QLatin1String("down") ? ButtonState::Pressed : ButtonState::Normal;
}

QImage musicBackground()
{
    QImage img = panel(sizeTw(4935, 1470), QString(), MusicTint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawIcon(p, Icon::Note, rectTwF(90, 60, 270, 270), QColor(255, 214, 120));
    drawCaption(p, rectTwF(420, 45, 3000, 300), QStringLiteral("微型音乐点播台"), Qt::white, 10.5, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, rectTwF(3300, 45, 1560, 300), QStringLiteral("16首背景MIDI"), QColor(214, 210, 246), 9.0,
                false, Qt::AlignRight | Qt::AlignVCenter);
    // the two rows of pieces on a quiet bed, numbered rows on the left
    p.setPen(QPen(MusicTint.base.darker(150), 1));
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(rectTwF(90, 330, 4770, 720), 4, 4);
    drawCaption(p, rectTwF(150, 360, 420, 300), QStringLiteral("1-8"), QColor(214, 210, 246), 9.0, false,
                Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, rectTwF(150, 720, 420, 300), QStringLiteral("9-16"), QColor(214, 210, 246), 9.0, false,
                Qt::AlignLeft | Qt::AlignVCenter);
    // the title line's recess
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(rectTwF(690, 1095, 2955, 305), 4, 4);
    return img;
}

// A piece button: a small glossy disc with the piece's number.
QImage pieceButton(int number, ButtonState state)
{
    const int d = sizeTw(300, 300).width();
    // deep amber, so the white number keeps its contrast
    const Tint tint{QColor(156, 88, 24)};
    QImage img = disc(d, QString(), tint, state);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift = state == ButtonState::Pressed ? QPointF(1, 1) : QPointF();
    QFont f = uiFont(8, true);
    f.setPixelSize(number >= 10 ? 10 : 11);
    p.setFont(f);
    p.setPen(QColor(60, 30, 0, 140));
    p.drawText(QRectF(0, 0, d, d).translated(shift + QPointF(0.7, 0.7)), Qt::AlignCenter,
               QString::number(number));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, d, d).translated(shift), Qt::AlignCenter, QString::number(number));
    return img;
}

QImage clockBackground()
{
    const QSize size = sizeTw(4935, 1785);
    QImage img = panel(size, QString(), ClockTint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the title strip the clock hangs by
    const QRectF strip = rectTwF(0, 0, 4935, 360);
    QLinearGradient sg(strip.topLeft(), strip.bottomLeft());
    sg.setColorAt(0, ClockTint.base.darker(120));
    sg.setColorAt(1, ClockTint.base.darker(150));
    p.fillRect(strip, sg);
    // a small clock face beside the title
    const QRectF face = rectTwF(120, 60, 240, 240);
    p.setPen(QPen(QColor(230, 236, 244), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face);
    p.setPen(QPen(QColor(230, 236, 244), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(face.center(), face.center() + QPointF(0, -face.height() * 0.32));
    p.drawLine(face.center(), face.center() + QPointF(face.width() * 0.26, 0));
    drawCaption(p, rectTwF(450, 30, 3000, 300), QStringLiteral("悬挂式电子表"), Qt::white, 10.5, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    // the display: a light glass with a thin inner shadow
    const QRectF glass = rectTwF(90, 420, 4755, 1080);
    QPainterPath path;
    path.addRoundedRect(glass, 6, 6);
    QLinearGradient gg(glass.topLeft(), glass.bottomLeft());
    gg.setColorAt(0, DisplayGround.darker(104));
    gg.setColorAt(0.25, DisplayGround);
    gg.setColorAt(1, DisplayGround);
    p.fillPath(path, gg);
    p.setPen(QPen(ClockTint.base.darker(140), 1));
    p.drawPath(path);
    // the swatch strip
    drawCaption(p, rectTwF(150, 1470, 660, 300), QStringLiteral("Color:"), Qt::white, 9.0, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// The close picture: a glossy disc with a white cross.
QImage closeDisc(ButtonState state)
{
    const int d = sizeTw(270, 270).width();
    QImage img = disc(d, QString(), tints::plum(), state);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QPointF(d / 2.0, d / 2.0) + (state == ButtonState::Pressed ? QPointF(1, 1) : QPointF());
    const double r = d * 0.2;
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    return img;
}

QImage reminderStrip()
{
    const QSize size = sizeTw(4740, 315);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(logicalRect(img)).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 246, 214));
    g.setColorAt(1, QColor(246, 230, 186));
    p.setPen(QPen(QColor(176, 140, 60), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    QFont f = uiFont(9);
    p.setFont(f);
    p.setPen(QColor(92, 58, 8));
    p.drawText(QRectF(6, 0, px(3090) - 10, size.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("时间提醒设置面板（格式 - 17:56:19）"));
    // the bed of the time box
    p.setPen(QPen(QColor(176, 140, 60), 1));
    p.setBrush(QColor(241, 235, 231));
    p.drawRoundedRect(rectTwF(3090, 30, 825, 255).adjusted(-1.5, -1.5, 1.5, 1.5), 2, 2);
    return img;
}

// The time-up picture: an alarm clock ringing over the words 时间到.
QImage timeUpPicture()
{
    const QSize size = sizeTw(4935, 4935);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(255, 244, 222));
    g.setColorAt(1, QColor(248, 214, 170));
    p.fillRect(logicalRect(img), g);
    // soft rays behind the clock
    const QPointF c(size.width() / 2.0, size.height() * 0.36);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * M_PI / 8.0, a1 = a0 + M_PI / 18.0;
        QPainterPath ray;
        ray.moveTo(c);
        ray.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * 260);
        ray.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * 260);
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 255, 255, 70));
    }
    // bells and legs
    const QColor body(208, 72, 52);
    p.setBrush(body.darker(115));
    p.setPen(QPen(body.darker(160), 2));
    p.drawChord(QRectF(c.x() - 92, c.y() - 112, 70, 70), 45 * 16, 180 * 16);
    p.drawChord(QRectF(c.x() + 22, c.y() - 112, 70, 70), -45 * 16, 180 * 16);
    p.setPen(QPen(body.darker(160), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-48, 66), c + QPointF(-64, 88));
    p.drawLine(c + QPointF(48, 66), c + QPointF(64, 88));
    // the case and the face
    QRadialGradient rg(c - QPointF(24, 30), 110);
    rg.setColorAt(0, body.lighter(140));
    rg.setColorAt(1, body.darker(110));
    p.setPen(QPen(body.darker(160), 2));
    p.setBrush(rg);
    p.drawEllipse(c, 84, 84);
    p.setBrush(QColor(255, 252, 244));
    p.setPen(QPen(QColor(120, 60, 40), 1.5));
    p.drawEllipse(c, 66, 66);
    for (int h = 0; h < 12; ++h) {
        const double a = h * M_PI / 6.0;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.setPen(QPen(QColor(90, 50, 40), h % 3 == 0 ? 3 : 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * 54, c + dir * (h % 3 == 0 ? 62 : 60));
    }
    p.setPen(QPen(QColor(60, 40, 36), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -42));
    p.setPen(QPen(QColor(60, 40, 36), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(30, 18));
    p.setBrush(QColor(60, 40, 36));
    p.drawEllipse(c, 4, 4);
    // ringing marks
    p.setPen(QPen(QColor(176, 70, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        p.drawArc(QRectF(c.x() + side * 118 - 16, c.y() - 70, 32, 44), side < 0 ? 100 * 16 : -80 * 16,
                  160 * 16);
        p.drawArc(QRectF(c.x() + side * 132 - 22, c.y() - 78, 44, 60), side < 0 ? 100 * 16 : -80 * 16,
                  160 * 16);
    }
    // the words
    QFont big = uiFont(30, true);
    p.setFont(big);
    const QRectF words(0, size.height() * 0.65, size.width(), size.height() * 0.15);
    p.setPen(QColor(120, 40, 20, 70));
    p.drawText(words.translated(1.5, 1.5), Qt::AlignCenter, QStringLiteral("时间到"));
    p.setPen(QColor(150, 40, 20));
    p.drawText(words, Qt::AlignCenter, QStringLiteral("时间到"));
    drawCaption(p, QRectF(0, size.height() * 0.80, size.width(), 22), QStringLiteral("您设定的提醒时间到了"),
                QColor(96, 52, 20), 10.5, false);
    drawCaption(p, QRectF(0, size.height() * 0.88, size.width(), 20), QStringLiteral("单击此处关闭"),
                QColor(120, 76, 40), 9.0, false);
    p.setPen(QPen(QColor(176, 120, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3.5, 3.5, size.width() - 7.0, size.height() - 7.0));
    return img;
}

} // namespace

QImage paintYyPIC(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    if (name.item == QLatin1String("Background") && name.state.isEmpty())
        return musicBackground();
    if (name.item == QLatin1String("Picture83"))
        return button(sizeTw(510, 270), QStringLiteral("播放"), tints::jade(), state);
    if (name.item == QLatin1String("Picture84"))
        return button(sizeTw(510, 270), QStringLiteral("停止"), tints::plum(), state);
    if (name.item.startsWith(QLatin1String("Piece"))) {
        const int n = name.item.mid(5).toInt();
        return n >= 1 && n <= 16 ? pieceButton(n, state) : QImage();
    }
    return {};
}

QImage paintClockFrm(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    if (name.item == QLatin1String("Background") && name.state.isEmpty())
        return clockBackground();
    if (name.item == QLatin1String("Picture1"))
        return closeDisc(state);
    if (name.item == QLatin1String("Picture5"))
        return button(sizeTw(840, 270), QStringLiteral("提醒设置"), ClockButtonTint, state);
    if (name.item == QLatin1String("Picture6") && name.state.isEmpty())
        return reminderStrip();
    if (name.item == QLatin1String("Picture7"))
        return button(sizeTw(765, 255), QStringLiteral("关闭设置"), ClockButtonTint, state);
    return {};
}

QImage paintTimeFHOW(const PictureName& name)
{
    if (name.item == QLatin1String("Picture1") && name.state.isEmpty())
        return timeUpPicture();
    return {};
}

} // namespace quillora::art
