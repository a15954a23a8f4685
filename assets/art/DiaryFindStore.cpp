#include "art/Icons.h"
#include "art/Painters.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>

// SSfrm, the diary search window (8400 x 7440): the title strip 搜索日记 with a magnifier; the caption
// 查找 beside the search box (780, 480; 6300 x 360) and the clear button (7170, 480; 1080 x 360); the
// result list in a light well (150, 1260; 8100 x 5700) and a hint line below it.
//
// RLfrm, the diary calendar (6300 x 7560): the title strip 日记日历 with a calendar; the month bar
// (previous month, the month, next month, today) at y 480; the month grid in a paper-white well
// (150, 960; 6000 x 3780); the chosen day's line, its entries in a well (150, 5160; 6000 x 1980) and
// a hint line.
namespace quillora::art {

namespace {

const Tint SearchTint{QColor(36, 92, 106)};
const Tint CalendarTint{QColor(120, 76, 42)};

ButtonState stateOf(const PictureName& name)
{
    return name.state == QLatin1String("down") ? ButtonState::Pressed : ButtonState::Normal;
}

// The magnifier of the search window's title: a ring and its handle, in 2 px strokes.
void drawMagnifier(QPainter& p, const QRectF& box, const QColor& stroke)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = box.width() / 24.0;
    p.setPen(QPen(stroke, 2.0 * s, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(box.left() + 3 * s, box.top() + 3 * s, 12 * s, 12 * s));
    p.drawLine(QPointF(box.left() + 13.5 * s, box.top() + 13.5 * s),
               QPointF(box.left() + 20 * s, box.top() + 20 * s));
    p.restore();
}

// A face with its own title strip: the icon, the bold title and a quiet note at the right.
QImage titledFace(QSize size, const Tint& tint, const QString& title, const QString& note,
                  const std::function<void(QPainter&, const QRectF&)>& icon)
{
    QImage img = panel(size, QString(), tint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF strip(0, 0, size.width(), px(390));
    QLinearGradient sg(strip.topLeft(), strip.bottomLeft());
    sg.setColorAt(0, tint.base.darker(112));
    sg.setColorAt(1, tint.base.darker(140));
    p.fillRect(strip, sg);
    p.setPen(QPen(tint.base.lighter(150), 1));
    p.drawLine(QPointF(0, strip.bottom() + 0.5), QPointF(size.width(), strip.bottom() + 0.5));
    icon(p, rectTwF(120, 60, 270, 270));
    drawCaption(p, rectTwF(480, 45, 3000, 300), title, Qt::white, 10.5, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, QRectF(px(3000), px(45), size.width() - px(3000) - px(420), px(300)), note,
                QColor(255, 246, 232), 9.0, false, Qt::AlignRight | Qt::AlignVCenter);
    return img;
}

QImage searchFace()
{
    const QSize size = sizeTw(8400, 7440);
    QImage img =
        titledFace(size, SearchTint, QStringLiteral("搜索日记"), QStringLiteral("十八类日记，一起查找"),
                   [](QPainter& p, const QRectF& box) { drawMagnifier(p, box, Qt::white); });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, rectTwF(150, 480, 600, 360), QStringLiteral("查找"), Qt::white, 9.0, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    drawWell(p, rectTwF(765, 465, 6330, 390), SearchTint, 245);
    drawWell(p, rectTwF(135, 1245, 8130, 5730), SearchTint, 238);
    drawCaption(p, rectTwF(150, 7005, 8100, 300),
                QStringLiteral("单击一行：主窗口打开这篇日记，并选中找到的字词"), QColor(236, 246, 248), 9.0,
                false, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage calendarFace()
{
    const QSize size = sizeTw(6300, 7560);
    QImage img =
        titledFace(size, CalendarTint, QStringLiteral("日记日历"), QStringLiteral("写过日记的日子"),
                   [](QPainter& p, const QRectF& box) { drawIcon(p, Icon::Calendar, box, Qt::white); });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the month's name sits on a quiet band between the arrows
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 36));
    p.drawRoundedRect(rectTwF(945, 480, 2880, 360), 5, 5);
    drawWell(p, rectTwF(135, 945, 6030, 3810), CalendarTint, 246);
    drawWell(p, rectTwF(135, 5145, 6030, 2010), CalendarTint, 238);
    drawCaption(p, rectTwF(150, 7185, 6000, 300), QStringLiteral("单击日期列出当天的日记，双击一篇即打开"),
                QColor(252, 242, 230), 9.0, false, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage closeDisc(const Tint& tint, ButtonState state)
{
    return disc(sizeTw(270, 270).width(), QStringLiteral("×"), tint, state);
}

} // namespace

QImage paintSSfrm(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    if (name.item == QLatin1String("Face") && name.state.isEmpty())
        return searchFace();
    if (name.item == QLatin1String("Close"))
        return closeDisc(Tint{QColor(176, 70, 84)}, state);
    if (name.item == QLatin1String("Clear"))
        return button(sizeTw(1080, 360), QStringLiteral("清 空"), Tint{SearchTint.base.lighter(118)}, state);
    return {};
}

QImage paintRLfrm(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    if (name.item == QLatin1String("Face") && name.state.isEmpty())
        return calendarFace();
    if (name.item == QLatin1String("Close"))
        return closeDisc(Tint{QColor(176, 70, 84)}, state);
    const Tint bar{CalendarTint.base.lighter(115)};
    if (name.item == QLatin1String("Previous"))
        return button(sizeTw(750, 360), QStringLiteral("‹ 上月"), bar, state);
    if (name.item == QLatin1String("Next"))
        return button(sizeTw(750, 360), QStringLiteral("下月 ›"), bar, state);
    if (name.item == QLatin1String("Today"))
        return button(sizeTw(1080, 360), QStringLiteral("回到今天"), tints::jade(), state);
    return {};
}

} // namespace quillora::art
