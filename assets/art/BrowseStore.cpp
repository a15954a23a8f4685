#include "art/Painters.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

// VIEWb, the browse window "超级编辑浏览", and VIEWa, the never-shown store of its sixteen buttons.
//
// Layout the face is drawn for (twips; the window is 11715 x 8115):
// - the title strip across the top, 0..450;
// - the text frame at 3760, 520 (7450 x 6960), the list panel over it at 3770, 490 (7460 x 6975);
// - the left column, a well from 360 to 3600 across and 560 to 7480 down, its controls 2920 wide at
//   x 520: 自动输入功能面板 at y 640, the three input buttons (2920 x 360) at y 1040, 1520 and 2000,
//   a hint under them, the list-choice panels (2920 x 1200) at 520, 3860;
// - the speeds: 浏览速度： from x 520, 低速 over 1360..1760, 中速 over 1880..2280, 高速 over
//   2420..2820, all at y 5160 (240 high); the marker (240 x 150) at y 5415 under the chosen word;
// - the scrolling buttons (1420 x 360) at 520 and 2020, y 5760; the width buttons under them at y 6240;
//   退出 (2920 x 420) at 520, 6900;
// - the bottom strip under the text frame, y 7560..8040: 退出后内容将返回主操作窗口 from x 3760, and at
//   the right the two quick paces 舒缓 over 9780..10380 and 轻快 over 10500..11100.
namespace quillora::art {

namespace {

const Tint BrowseTint{QColor(70, 84, 58)};
const Tint ListTint{QColor(104, 116, 52)};
const QColor Muted(222, 230, 208);

ButtonState stateOf(const PictureName& name)
{
    return name.state == QLatin1String("down") ? ButtonState::Pressed : ButtonState::Normal;
}

void caption(QPainter& p, const QRectF& r, const QString& text, int alignment, double pointSize = 9.0,
             bool bold = false, const QColor& colour = Qt::white)
{
    drawCaption(p, r, text, colour, pointSize, bold, alignment);
}

QImage face()
{
    QImage img = panel(sizeTw(11715, 8115), QString(), BrowseTint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // the title strip: the product's name and the window's own title
    const QRectF strip = rectTwF(0, 0, 11715, 450);
    QLinearGradient sg(strip.topLeft(), strip.bottomLeft());
    sg.setColorAt(0, BrowseTint.base.darker(120));
    sg.setColorAt(1, BrowseTint.base.darker(150));
    p.fillRect(strip, sg);
    p.setPen(QPen(BrowseTint.base.lighter(160), 1));
    p.drawLine(strip.bottomLeft() + QPointF(0, 0.5), strip.bottomRight() + QPointF(0, 0.5));
    QFont word(QStringLiteral("DejaVu Serif"));
    word.setPixelSize(19);
    word.setBold(true);
    drawWordmark(p, rectTwF(240, 0, 1500, 450), word, Qt::AlignLeft | Qt::AlignVCenter, Qt::white,
                 QColor(0, 0, 0, 90));
    caption(p, rectTwF(1700, 0, 3000, 450), QStringLiteral("超级编辑浏览"), Qt::AlignLeft | Qt::AlignVCenter,
            12, true);

    // the left column and the bed of the text frame
    p.setPen(QPen(BrowseTint.base.darker(140), 1));
    p.setBrush(QColor(0, 0, 0, 36));
    p.drawRoundedRect(rectTwF(360, 560, 3240, 6920), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 3));
    p.drawRect(rectTwF(3760, 520, 7450, 6960).adjusted(-1.5, -1.5, 1.5, 1.5));
    p.setPen(QPen(BrowseTint.base.lighter(170), 1));
    p.drawRect(rectTwF(3760, 520, 7450, 6960).adjusted(-0.5, -0.5, 0.5, 0.5));

    // the input section
    caption(p, rectTwF(520, 640, 2920, 300), QStringLiteral("自动输入功能面板"),
            Qt::AlignLeft | Qt::AlignVCenter, 10.5, true);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(rectTwF(520, 960, 2920, 0).topLeft(), rectTwF(520, 960, 2920, 0).topRight());
    caption(p, rectTwF(520, 2500, 2920, 600), QStringLiteral("单击列表中的一条，\n它就接在正文的末尾。"),
            Qt::AlignLeft | Qt::AlignTop, 9, false, Muted);
    caption(p, rectTwF(520, 3500, 2920, 300), QStringLiteral("词句库"), Qt::AlignLeft | Qt::AlignVCenter, 9,
            true);

    // the speeds
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(rectTwF(520, 5110, 2920, 0).topLeft(), rectTwF(520, 5110, 2920, 0).topRight());
    caption(p, rectTwF(520, 5160, 1000, 240), QStringLiteral("浏览速度："), Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, rectTwF(1360, 5160, 400, 240), QStringLiteral("低速"), Qt::AlignCenter);
    caption(p, rectTwF(1880, 5160, 400, 240), QStringLiteral("中速"), Qt::AlignCenter);
    caption(p, rectTwF(2420, 5160, 400, 240), QStringLiteral("高速"), Qt::AlignCenter);

    // the bottom strip under the text
    caption(p, rectTwF(3760, 7600, 4000, 300), QStringLiteral("退出后内容将返回主操作窗口"),
            Qt::AlignLeft | Qt::AlignVCenter, 9, false, Muted);
    caption(p, rectTwF(8160, 7600, 1560, 300), QStringLiteral("快捷节奏："),
            Qt::AlignRight | Qt::AlignVCenter);
    caption(p, rectTwF(9780, 7600, 600, 300), QStringLiteral("舒缓"), Qt::AlignCenter);
    caption(p, rectTwF(10500, 7600, 600, 300), QStringLiteral("轻快"), Qt::AlignCenter);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    const QPointF dot = rectTwF(10440, 7750, 0, 0).topLeft();
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(dot, 1.2, 1.2);
    return img;
}

// A list-choice panel: a quiet bed for three rows of buttons.
QImage choicePanel()
{
    const QSize size = sizeTw(2920, 1200);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(BrowseTint.base.darker(150), 1));
    p.setBrush(BrowseTint.base.darker(118));
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 4, 4);
    return img;
}

// The speed marker: a small amber arrow pointing up at the chosen word.
QImage marker()
{
    QImage img = canvas(sizeTw(240, 150));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = logicalSize(img).width(), h = logicalSize(img).height();
    QPainterPath arrow;
    arrow.moveTo(w / 2, 0.5);
    arrow.lineTo(w - 2, h - 0.5);
    arrow.lineTo(2, h - 0.5);
    arrow.closeSubpath();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 214, 120));
    g.setColorAt(1, QColor(214, 140, 40));
    p.setPen(QPen(QColor(120, 70, 10), 1));
    p.setBrush(g);
    p.drawPath(arrow);
    return img;
}

struct ButtonArt
{
    const char16_t* caption;
    int width;
    int height;
    Tint tint;
};

const std::map<QString, ButtonArt>& buttons()
{
    static const Tint input = tints::amber();
    static const Tint browse = tints::classicBlue();
    static const std::map<QString, ButtonArt> table{
        {QStringLiteral("Picture14"), {u"教师专用评语输入", 2920, 360, input}},
        {QStringLiteral("Picture16"), {u"英语900句输入", 2920, 360, input}},
        {QStringLiteral("Picture21"), {u"恢复正常输入状态", 2920, 360, tints::jade()}},
        {QStringLiteral("Picture12"), {u"幼儿评语", 1370, 330, ListTint}},
        {QStringLiteral("Picture10"), {u"小学评语", 1370, 330, ListTint}},
        {QStringLiteral("Picture9"), {u"初中评语", 1370, 330, ListTint}},
        {QStringLiteral("Picture8"), {u"高中评语", 1370, 330, ListTint}},
        {QStringLiteral("Picture7"), {u"通用评语大全", 2800, 330, ListTint}},
        {QStringLiteral("Picture18"), {u"英文900句输入", 2800, 330, ListTint}},
        {QStringLiteral("Picture19"), {u"中文900句输入", 2800, 330, ListTint}},
        {QStringLiteral("Picture20"), {u"中英文900句输入", 2800, 330, ListTint}},
        {QStringLiteral("Picture5"), {u"开始自动浏览", 1420, 360, browse}},
        {QStringLiteral("Picture4"), {u"停止并还原", 1420, 360, browse}},
        {QStringLiteral("Picture2"), {u"扩宽屏幕", 1420, 360, tints::dusk()}},
        {QStringLiteral("Picture3"), {u"缩小屏幕", 1420, 360, tints::dusk()}},
        {QStringLiteral("Picture13"), {u"退出", 2920, 420, tints::plum()}},
    };
    return table;
}

} // namespace

// VIEWa: the browse window's sixteen buttons with their pressed pictures.
QImage paintVIEWa(const PictureName& name)
{
    if (!name.state.isEmpty() && name.state != QLatin1String("down"))
        return {};
    const auto it = buttons().find(name.item);
    if (it == buttons().end())
        return {};
    const ButtonArt& b = it->second;
    return button(sizeTw(b.width, b.height), QString::fromUtf16(b.caption), b.tint, stateOf(name));
}

// VIEWb: the browse window's own pictures: its face, the two list-choice panels and the speed marker.
QImage paintVIEWb(const PictureName& name)
{
    if (!name.state.isEmpty())
        return {};
    if (name.item == QLatin1String("Face"))
        return face();
    if (name.item == QLatin1String("Picture15") || name.item == QLatin1String("Picture17"))
        return choicePanel();
    if (name.item == QLatin1String("Image3"))
        return marker();
    return {};
}

} // namespace quillora::art
