#include "art/Painters.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

// nimyPIC, its second part: the pictures of the anonymous mode's side windows and the save button of the
// antique-style editor (the markers and the default-style editor's buttons are painted with the editor).
namespace quillora::art {

namespace {

// The side windows wear the anonymous mode's night violet.
const Tint SideTint{QColor(78, 70, 138)};
const Tint WarmTint{QColor(168, 104, 44)};
const Tint RoseTint{QColor(150, 64, 72)};

ButtonState stateOf(const PictureName& name)
{
    return name.state == QLatin1String("down") ? ButtonState::Pressed : ButtonState::Normal;
}

// A face with a title strip of the given height (twips) instead of the standard one.
QImage sideFace(int widthTw, int heightTw, int stripTw, const Tint& tint = SideTint)
{
    QImage img = panel(sizeTw(widthTw, heightTw), QString(), tint);
    QPainter p(&img);
    const QRectF strip(0, 0, logicalSize(img).width(), rectTwF(0, 0, 0, stripTw).height());
    QLinearGradient g(strip.topLeft(), strip.bottomLeft());
    g.setColorAt(0, tint.base.darker(112));
    g.setColorAt(1, tint.base.darker(140));
    p.fillRect(strip.adjusted(1, 1, -1, 0), g);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawLine(QPointF(1, strip.bottom() + 0.5), QPointF(logicalSize(img).width() - 1, strip.bottom() + 0.5));
    return img;
}

// The restore token: a slim tab whose top strip is the handle, with grip dots. Square-cornered and
// opaque, as a window face must be.
QImage tokenFace(int widthTw, int heightTw, int buttonTopTw)
{
    const QSize size = sizeTw(widthTw, heightTw);
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, SideTint.base.lighter(130));
    g.setColorAt(1, SideTint.base.darker(140));
    p.fillRect(logicalRect(img), g);
    p.setPen(QPen(SideTint.border(), 1));
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    // grip dots across the handle
    const double handle = rectTwF(0, 0, 0, buttonTopTw).height();
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QPointF c(size.width() / 2.0 + (col - 1) * 5.0, handle / 2.0 + (row - 0.5) * 5.0);
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawEllipse(c + QPointF(0.6, 0.6), 1.3, 1.3);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(c, 1.2, 1.2);
        }
    }
    return img;
}

// The token's button: a glossy disc with a small window that rises out of a bar.
QImage tokenButton(ButtonState state)
{
    const int d = sizeTw(360, 360).width();
    QImage img = disc(d, QString(), WarmTint, state);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift = state == ButtonState::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    p.translate(shift);
    p.setPen(QPen(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7, 7.5, 10, 8));
    p.drawLine(QPointF(7, 10), QPointF(17, 10));
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 19), QPointF(15, 19));
    return img;
}

QImage spareBoxFace()
{
    QImage img = sideFace(4800, 5280, 390);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the badge behind the number caption, then the rest of the title
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(rectTwF(150, 60, 270, 270));
    drawCaption(p, rectTwF(450, 40, 2300, 300), QStringLiteral("号备用文本箱"), Qt::white, 10.5, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, rectTwF(110, 380, 4000, 200), QStringLiteral("文字区：存入时只存文字"),
                QColor(226, 240, 240), 8.0, false, Qt::AlignLeft | Qt::AlignVCenter);
    drawWell(p, rectTwF(90, 560, 4595, 2075), SideTint, 30);
    drawWell(p, rectTwF(110, 2990, 4625, 2255), SideTint, 30);
    return img;
}

QImage readerFace()
{
    QImage img = panel(sizeTw(9585, 5175), QString(), Tint{QColor(58, 62, 70)});
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the frame the text scrolls in: a sheet of paper, lightly ruled
    const QRectF frame = rectTwF(100, 120, 9375, 4575);
    p.fillRect(frame, QColor(250, 246, 236));
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.drawRect(frame.adjusted(-0.5, -0.5, 0.5, 0.5));
    // the bottom bar and its captions, each beside the markers it names
    const QRectF bar = rectTwF(0, 4800, 9600, 360);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, QColor(44, 48, 56));
    g.setColorAt(1, QColor(30, 32, 38));
    p.fillRect(bar.adjusted(1, 0, -1, -1), g);
    const QColor text(232, 232, 226);
    const auto caption = [&](int x, int w, const QString& s, bool bold = false) {
        drawCaption(p, rectTwF(x, 4800, w, 360), s, text, 9.0, bold, Qt::AlignLeft | Qt::AlignVCenter);
    };
    caption(180, 1800, QStringLiteral("自动浏览"), true);
    caption(2950, 560, QStringLiteral("字号"));
    caption(3820, 220, QStringLiteral("9"));
    caption(4320, 230, QStringLiteral("18"));
    caption(4830, 300, QStringLiteral("32"));
    caption(5580, 560, QStringLiteral("速度"));
    caption(6480, 230, QStringLiteral("慢"));
    caption(6990, 230, QStringLiteral("中"));
    caption(7490, 230, QStringLiteral("快"));
    return img;
}

QImage helpFace()
{
    QImage img = sideFace(4800, 3000, 460);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, rectTwF(140, 30, 2600, 400), QStringLiteral("匿名使用帮助"), Qt::white, 10.5, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    drawWell(p, rectTwF(40, 500, 4715, 2435), SideTint, 30);
    return img;
}

// A round close button with a cross drawn in strokes (no font needed).
QImage closeDisc(int diameterTw, ButtonState state)
{
    const int d = sizeTw(diameterTw, diameterTw).width();
    QImage img = disc(d, QString(), RoseTint, state);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double o = state == ButtonState::Pressed ? 1 : 0;
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    const double a = d * 0.32, b = d * 0.68;
    p.drawLine(QPointF(a + o, a + o), QPointF(b + o, b + o));
    p.drawLine(QPointF(b + o, a + o), QPointF(a + o, b + o));
    return img;
}

} // namespace

QImage paintNimyPICSideWindows(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    const QString& item = name.item;
    // The antique-style editor keeps its save button here, as the anonymous windows' buttons are.
    if (item == QLatin1String("AntiqueSave"))
        return paintNimy1frm({QStringLiteral("nimy1frm"), QStringLiteral("Save"), name.state});
    if (item == QLatin1String("TokenFace1"))
        return tokenFace(360, 570, 210);
    if (item == QLatin1String("TokenFace2"))
        return tokenFace(345, 570, 210);
    if (item == QLatin1String("TokenFace3"))
        return tokenFace(345, 600, 240);
    if (item == QLatin1String("TokenButton"))
        return tokenButton(state);
    if (item == QLatin1String("SpareBoxFace"))
        return spareBoxFace();
    if (item == QLatin1String("ReaderFace"))
        return readerFace();
    if (item == QLatin1String("HelpFace"))
        return helpFace();
    if (item == QLatin1String("HelpClose"))
        return closeDisc(360, state);
    if (item == QLatin1String("ReaderClose"))
        return button(sizeTw(660, 360), QStringLiteral("关闭"), RoseTint, state);

    struct Caption
    {
        const char* text;
        int widthTw;
        int heightTw;
        const Tint* tint;
    };
    static const QHash<QString, Caption> buttons{
        {QStringLiteral("SpareTake"), {"导入", 660, 300, &SideTint}},
        {QStringLiteral("SparePut"), {"导出", 660, 300, &WarmTint}},
        {QStringLiteral("SpareStore"), {"存入", 390, 300, &RoseTint}},
        {QStringLiteral("ReaderRestart"), {"从头", 660, 360, &SideTint}},
        {QStringLiteral("HelpTopic1"), {"简介", 690, 360, &SideTint}},
        {QStringLiteral("HelpTopic2"), {"操作", 690, 360, &WarmTint}},
    };
    const auto it = buttons.constFind(item);
    if (it == buttons.constEnd())
        return {};
    Tint tint = *it->tint;
    tint.base = tint.base.lighter(115); // the buttons stand out of the strips they sit on
    return button(sizeTw(it->widthTw, it->heightTw), QString::fromUtf8(it->text), tint, state);
}

} // namespace quillora::art
