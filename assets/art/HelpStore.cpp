/*
 * Paints the help window's pictures: the titled face with its topic column, the ruled text frame,
 * the topic buttons, three slim scroll buttons and an advertisement card. paintBUTTON3FRm maps a
 * picture name to one of these. The state must be empty or "down", topic buttons come from a
 * name-to-caption table, and the face, frame and advert exist only in the normal state. Any name
 * or state it does not match yields an empty image.
 */
#include "art/Painters.h"
#include "art/SceneKit.h"
#include "art/Stores.h"

#include <QPainterPath>
#include <map>

namespace quillora::art {

namespace {
// Shared by the face, the scroll buttons and every topic button except exit and the software pick.
const Tint HelpTint{QColor(52, 96, 132)};

QImage face()
{
    QImage img = panel(QSize(502, 357), QString(), HelpTint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(26);
    title.setBold(true);
    // The wordmark box ends at x 296 and is right-aligned, and the caption box starts at 302 and
    // is left-aligned, so the two titles meet across a 6-pixel gap; the rule below spans both,
    // from 96 to 406.
    drawWordmark(p, QRectF(96, 12, 200, 36), title, Qt::AlignRight | Qt::AlignVCenter, QColor(255, 255, 255),
                 QColor(0, 0, 0, 80));
    drawCaption(p, QRectF(302, 12, 200, 36), QStringLiteral("使用帮助"), QColor(255, 255, 255), 15, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(96, 50), QPointF(406, 50));
    // the column of topics
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(QRectF(3, 58, 91, 278), 5, 5);
    drawCaption(p, QRectF(4, 40, 90, 18), QStringLiteral("帮助主题"), QColor(230, 240, 250), 9, true);
    return img;
}

QImage frame()
{
    QImage img = canvas(QSize(392, 260));
    QPainter p(&img);
    scene::sky(p, QRectF(logicalRect(img)), QColor(30, 62, 96), QColor(22, 44, 72));
    // faint ruled lines, like a diary page
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    // One rule every 18 pixels from y 24 while below the height: for 260 that is y 24, 42 … 258,
    // or 14 lines.
    for (int y = 24; y < logicalSize(img).height(); y += 18)
        p.drawLine(8, y, 366, y);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    // The 0.5 offsets and the size minus 1 keep the 1-pixel border on pixel centres inside the
    // image.
    p.drawRect(QRectF(0.5, 0.5, logicalSize(img).width() - 1.0, logicalSize(img).height() - 1.0));
    return img;
}

// A slim scroll bar with an arrow (up, down) or a bar to the start.
QImage bar(QSize size, int kind, ButtonState state)
{
    QImage img = button(size, QString(), HelpTint, state);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // The centre moves 1 pixel right when pressed so the symbol follows the pressed face. For 14 x
    // 100 it is (7, 50), and the up arrow's points are (3, 53), (11, 53) and (7, 46).
    const QPointF c(size.width() / 2.0 + (state == ButtonState::Pressed ? 1 : 0), size.height() / 2.0);
    QPolygonF arrow;
    if (kind == 0) // towards the start: up
        arrow << c + QPointF(-4, 3) << c + QPointF(4, 3) << c + QPointF(0, -4);
    else if (kind == 1) // towards the end: down
        arrow << c + QPointF(-4, -3) << c + QPointF(4, -3) << c + QPointF(0, 4);
    else {
        // Any kind other than 0 or 1: a 1.6-high bar 6 above the centre over a shorter up arrow,
        // the "to the start" mark.
        p.drawRect(QRectF(c.x() - 4, c.y() - 6, 8, 1.6));
        arrow << c + QPointF(-4, 3) << c + QPointF(4, 3) << c + QPointF(0, -3);
    }
    p.drawPolygon(arrow);
    return img;
}

QImage advert()
{
    QImage img = canvas(QSize(396, 263));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    scene::sky(p, QRectF(logicalRect(img)), QColor(120, 60, 40), QColor(60, 30, 36));
    scene::stars(p, QRectF(logicalRect(img)), 40, 901, QColor(255, 230, 200), 1.0);
    // a writing brush over a sheet of paper
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 242, 224));
    p.drawRoundedRect(QRectF(26, 40, 110, 140), 4, 4);
    p.setPen(QPen(QColor(140, 110, 80, 120), 1));
    for (int y = 60; y < 170; y += 14)
        p.drawLine(36, y, 126, y);
    // Brown handle, then a darker, thicker tip continuing from its end at (104, 130); the round
    // caps hide the joint.
    p.setPen(QPen(QColor(90, 54, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 36), QPointF(104, 130));
    p.setPen(QPen(QColor(30, 20, 20), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(104, 130), QPointF(98, 142));
    drawCaption(p, QRectF(160, 30, 220, 30), QStringLiteral("墨笺速记"), QColor(255, 240, 210), 16, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, QRectF(160, 62, 220, 20), QStringLiteral("Veltrino软件工作室 又一力作"),
                QColor(240, 220, 200), 9, false, Qt::AlignLeft | Qt::AlignVCenter);
    const QString lines[] = {
        QStringLiteral("· 随手记下灵感、备忘与待办"), QStringLiteral("· 桌面便笺，一键贴在最前面"),
        QStringLiteral("· 与日记共用词汇工具箱"), QStringLiteral("· 小巧免费，无需安装")};
    for (int i = 0; i < 4; ++i)
        drawCaption(p, QRectF(160, 96 + i * 20, 220, 20), lines[i], QColor(255, 255, 255), 9, false,
                    Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(QColor(255, 255, 255, 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, logicalSize(img).width() - 1.0, logicalSize(img).height() - 1.0));
    return img;
}
} // namespace

// BUTTON3FRm: the help window's face, text frame, topic buttons, scroll bars and advertisement.
QImage paintBUTTON3FRm(const PictureName& name)
{
    ButtonState state = ButtonState::Normal;
    // Only an empty state or "down" is accepted; any other state returns an empty image before
    // anything is painted.
    if (name.state == QLatin1String("down"))
        state = ButtonState::Pressed;
    else if (!name.state.isEmpty())
        return {};
    static const std::map<QString, const char16_t*> topics{
        {QStringLiteral("Picture3"), u"制作花絮"},    {QStringLiteral("Picture10"), u"软件简介"},
        {QStringLiteral("Picture2"), u"登陆简介"},    {QStringLiteral("Picture4"), u"操作说明"},
        {QStringLiteral("Picture8"), u"音乐控制"},    {QStringLiteral("Picture9"), u"时间键入"},
        {QStringLiteral("Picture11"), u"中英文键入"}, {QStringLiteral("Picture12"), u"词汇工具箱"},
        {QStringLiteral("Picture16"), u"精品软件"},   {QStringLiteral("Picture1"), u"退出帮助"},
    };
    if (const auto it = topics.find(name.item); it != topics.end()) {
        // Exit (Picture1) is plum and the software pick (Picture16) amber; every other topic uses
        // the help tint. All topic buttons are 81 x 20.
        const Tint tint = name.item == QLatin1String("Picture1")    ? tints::plum()
                          : name.item == QLatin1String("Picture16") ? tints::amber()
                                                                    : HelpTint;
        return button(QSize(81, 20), QString::fromUtf16(it->second), tint, state);
    }
    // Face, frame and advert have no pressed form: a "down" request for them skips this block and
    // ends at the empty return.
    if (state == ButtonState::Normal) {
        if (name.item == QLatin1String("Face"))
            return face();
        if (name.item == QLatin1String("Picture13"))
            return frame();
        if (name.item == QLatin1String("Picture15"))
            return advert();
    }
    // Image2 and Image1 are the up and down bars; Image3 is shorter and carries the "to the start"
    // mark.
    if (name.item == QLatin1String("Image2"))
        return bar(QSize(14, 100), 0, state);
    if (name.item == QLatin1String("Image1"))
        return bar(QSize(14, 100), 1, state);
    if (name.item == QLatin1String("Image3"))
        return bar(QSize(14, 57), 2, state);
    return {};
}

} // namespace quillora::art
