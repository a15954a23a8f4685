#include "art/Icons.h"
#include "art/Painters.h"
#include "art/SceneKit.h"
#include "art/Sketch.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

// The pictures of the anonymous mode: the category chooser (nimyFRM, its own pictures), the default-style
// editor (nimyFRM1: its face, its two panels and the five line pictures) and the store window nimyPIC
// (the on and off markers and the editor's picture buttons with their pressed pictures).
//
// The anonymous windows share one night: a deep indigo sky over violet, a few stars, frosted panes where
// text and controls sit, navy ink on the panes and white ink on the sky.
namespace quillora::art {

namespace {

const QColor NightTop(30, 34, 72);
const QColor NightBottom(96, 80, 142);
const QColor PaneInk(26, 32, 74);       // text on a frosted pane
const QColor PaneGround(244, 242, 252); // the pane colour before its alpha
const QColor SkyInk(255, 255, 255);     // text on the sky

Tint nightTint()
{
    return Tint{QColor(78, 70, 138)};
}

ButtonState stateOf(const PictureName& name)
{
    if (name.state == QLatin1String("down"))
        return ButtonState::Pressed;
    if (name.state == QLatin1String("hover"))
        return ButtonState::Hover;
    return ButtonState::Normal;
}

bool knownState(const PictureName& name, bool hover = false)
{
    return name.state.isEmpty() || name.state == QLatin1String("down") ||
           (hover && name.state == QLatin1String("hover"));
}

QImage opaque(QSize size)
{
    QImage img = canvas(size);
    img.fill(Qt::black);
    return img;
}

QImage clear(QSize size)
{
    QImage img = canvas(size);
    return img;
}

// The night behind every anonymous window: the sky, stars in its upper part, a low hill line.
void night(QPainter& p, QSize size, int seed, double starShare = 0.55)
{
    const QRectF all(QPointF(0, 0), QSizeF(size));
    scene::sky(p, all, NightTop, NightBottom);
    scene::stars(p, QRectF(0, 0, size.width(), size.height() * starShare), size.width() / 7, seed,
                 QColor(255, 255, 255, 170), 1.1);
    scene::ridge(p, QSizeF(size), size.height() * 0.9, size.height() * 0.03, 140, seed + 3,
                 QColor(36, 30, 74, 150));
}

// A frosted pane: a rounded, nearly white area with a fine light edge and a darker frame line.
void pane(QPainter& p, const QRectF& r, int alpha = 222, double radius = 5)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor ground = PaneGround;
    ground.setAlpha(alpha);
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, ground);
    p.setPen(QPen(QColor(40, 34, 90, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(-0.5, -0.5, 0.5, 0.5), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.drawRoundedRect(r.adjusted(0.8, 0.8, -0.8, -0.8), radius - 0.8, radius - 0.8);
    p.restore();
}

// The window's frame: a dark outer line and a light line inset by 3 px.
void frame(QPainter& p, QSize size, double inset = 3.5)
{
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset));
    p.setPen(QPen(QColor(18, 16, 44), 1));
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    p.restore();
}

// A caption in pane ink, left-aligned and vertically centred in a rectangle given in twips.
void inkCaption(QPainter& p, const QRectF& rectTwips, const QString& text, double pointSize = 9.0,
                bool bold = false, int alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.save();
    p.setFont(uiFont(pointSize, bold));
    p.setPen(PaneInk);
    p.drawText(rectTwips, alignment, text);
    p.restore();
}

QRectF tw(double x, double y, double w, double h)
{
    return rectTwF(x, y, w, h);
}

// ---- markers ----

// The on and off pictures of every switch: a lit amber lamp with a white tick, or an empty ring.
QImage marker(bool on, int diameter)
{
    QImage img = clear(QSize(diameter, diameter));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5, 1.5, diameter - 3.0, diameter - 3.0);
    if (on) {
        QRadialGradient g(r.center() - QPointF(diameter * 0.15, diameter * 0.18), diameter * 0.7);
        g.setColorAt(0, QColor(255, 226, 140));
        g.setColorAt(0.6, QColor(236, 160, 40));
        g.setColorAt(1, QColor(170, 96, 16));
        p.setPen(QPen(QColor(120, 64, 10), 1));
        p.setBrush(g);
        p.drawEllipse(r);
        QPainterPath tick;
        tick.moveTo(r.left() + r.width() * 0.26, r.top() + r.height() * 0.52);
        tick.lineTo(r.left() + r.width() * 0.44, r.top() + r.height() * 0.70);
        tick.lineTo(r.left() + r.width() * 0.76, r.top() + r.height() * 0.32);
        p.setPen(QPen(Qt::white, std::max(1.4, diameter / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        p.setPen(QPen(QColor(70, 66, 110), 1.3));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(r);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawArc(r.adjusted(1.5, 1.5, -1.5, -1.5), 30 * 16, 120 * 16);
    }
    return img;
}

// ---- small picture buttons: a rounded face with a white symbol ----

using Glyph = std::function<void(Sketch&)>;

QImage glyphButton(QSize size, const Tint& tint, ButtonState state, const Glyph& glyph, double grid = 24)
{
    QImage img = button(size, QString(), tint, state);
    Sketch s(img, grid * size.width() / size.height(), grid, 2.0);
    if (state == ButtonState::Pressed)
        s.painter().translate(1, 1);
    glyph(s);
    return img;
}

void magnifier(Sketch& s)
{
    s.outline(circle(10.5, 10.5, 5.2), palette::white, 2.2);
    s.line(14.4, 14.4, 19, 19, palette::white, 2.8);
}

// The editor's fifteen picture buttons, by store item: what they show and in which tint.
struct ButtonLook
{
    QSize size;
    Tint tint;
    Glyph glyph;
    QString caption = {}; // drawn instead of a glyph
};

const QHash<QString, ButtonLook>& editorButtons()
{
    using namespace palette;
    static const QHash<QString, ButtonLook> looks{
        {QStringLiteral("Close"),
         {sizeTw(360, 360), Tint{QColor(176, 70, 84)},
          [](Sketch& s) {
              s.line(7.5, 7.5, 16.5, 16.5, white, 2.6);
              s.line(16.5, 7.5, 7.5, 16.5, white, 2.6);
          }}},
        {QStringLiteral("Help"),
         {sizeTw(360, 360), nightTint(),
          [](Sketch& s) { s.text(QRectF(0, 0, 24, 24), QStringLiteral("?"), white, 18); }}},
        {QStringLiteral("Minimise"),
         {sizeTw(360, 360), nightTint(), [](Sketch& s) { s.line(7, 16, 17, 16, white, 2.8); }}},
        {QStringLiteral("Clear"),
         {sizeTw(360, 360), nightTint(),
          [](Sketch& s) {
              // a page with an eraser stroke across it
              s.flat(box(6, 4.5, 12, 15, 1.5), QColor(255, 255, 255, 235));
              s.line(8.5, 9, 15.5, 9, QColor(120, 110, 170), 1.4);
              s.line(8.5, 12, 15.5, 12, QColor(120, 110, 170), 1.4);
              s.line(4, 19, 20, 5, QColor(240, 120, 120), 2.6);
          }}},
        {QStringLiteral("SearchFocus"), {sizeTw(360, 360), nightTint(), magnifier}},
        {QStringLiteral("Font"),
         {sizeTw(360, 360), nightTint(),
          [](Sketch& s) { drawIcon(s.painter(), Icon::Letter, QRectF(2, 2, 20, 20), white); }}},
        {QStringLiteral("Package"),
         {sizeTw(360, 360), nightTint(),
          [](Sketch& s) {
              // a paper clip
              s.outline(svgPath("M 14 7 L 14 16 Q 14 19.5 11 19.5 Q 8 19.5 8 16 L 8 6.5 Q 8 4.5 10 4.5 "
                                "Q 12 4.5 12 6.5 L 12 15"),
                        white, 1.8);
          }}},
        {QStringLiteral("Pictures"),
         {sizeTw(360, 360), nightTint(),
          [](Sketch& s) {
              s.flat(box(4.5, 6, 15, 12, 1.5), QColor(255, 255, 255, 235));
              s.flat(polygon({{6, 16.5}, {10, 11}, {13, 14.5}, {15, 12.5}, {18, 16.5}}), green);
              s.dot(15.5, 9.2, 1.4, orange);
          }}},
        {QStringLiteral("Save"), {sizeTw(405, 405), tints::jade(), {}, QStringLiteral("存盘")}},
        {QStringLiteral("Delete"), {sizeTw(480, 240), Tint{QColor(176, 70, 84)}, {}, QStringLiteral("删除")}},
        {QStringLiteral("Search"), {sizeTw(720, 360), nightTint(), {}, QStringLiteral("搜索")}},
        {QStringLiteral("MoreTransparent"),
         {sizeTw(360, 360), nightTint(),
          [](Sketch& s) {
              s.outline(box(4.5, 4.5, 10, 10), white, 1.2);
              s.flat(box(4.5, 4.5, 5, 5), QColor(255, 255, 255, 210));
              s.flat(box(9.5, 9.5, 5, 5), QColor(255, 255, 255, 210));
              s.line(13, 17, 20, 17, white, 2.2);
              s.line(16.5, 13.5, 16.5, 20.5, white, 2.2);
          }}},
        {QStringLiteral("LessTransparent"),
         {sizeTw(360, 360), nightTint(),
          [](Sketch& s) {
              s.flat(box(4.5, 4.5, 10, 10), QColor(255, 255, 255, 230));
              s.line(13, 17, 20, 17, white, 2.2);
          }}},
        {QStringLiteral("FontUp"),
         {sizeTw(240, 240), tints::jade(),
          [](Sketch& s) {
              s.text(QRectF(-1, 2, 17, 22), QStringLiteral("A"), white, 19);
              s.line(15, 7, 22, 7, white, 3);
              s.line(18.5, 3.5, 18.5, 10.5, white, 3);
          }}},
        {QStringLiteral("FontDown"),
         {sizeTw(240, 240), tints::jade(),
          [](Sketch& s) {
              s.text(QRectF(-1, 5, 16, 19), QStringLiteral("A"), white, 14);
              s.line(15, 7, 22, 7, white, 3);
          }}},
    };
    return looks;
}

QImage editorButton(const PictureName& name)
{
    const auto it = editorButtons().constFind(name.item);
    if (it == editorButtons().constEnd() || !knownState(name))
        return {};
    if (!it->caption.isEmpty())
        return button(it->size, it->caption, it->tint, stateOf(name));
    return glyphButton(it->size, it->tint, stateOf(name), it->glyph);
}

// ---- the chooser ----

// Layout the chooser's face is drawn for (twips): the title at the top left, the exit button at
// 6150, 150 (1110 x 345), the two style markers at 1560, 675 and 3540, 675 (240 x 240) with their
// captions beside them, the eighteen labels at x 700 (left column) and 4060 (right column), 2220 x 285,
// y = 1170 + 440 k, each with its picture (345 x 345) 60 twips to its right, 30 twips higher.
constexpr int ChooserWidth = 7470;
constexpr int ChooserHeight = 5325;
constexpr int FirstLabelY = 1170;
constexpr int RowPitch = 440;
constexpr int LabelWidth = 2220;
constexpr int LabelHeight = 285;
constexpr int LeftColumnX = 700;
constexpr int RightColumnX = 4060;

QImage chooserFace()
{
    const QSize size = sizeTw(ChooserWidth, ChooserHeight);
    QImage img = opaque(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    night(p, size, 41, 0.35);
    // a small moon between the title and the exit
    scene::glow(p, QPointF(size.width() * 0.7, 20), 11, QColor(255, 248, 226), QColor(255, 236, 190, 0));

    QFont title = uiFont(17, true);
    drawWordmark(p, tw(210, 45, 1900, 480), title, Qt::AlignLeft | Qt::AlignVCenter, SkyInk,
                 QColor(0, 0, 0, 110), 1.2);
    drawCaption(p, tw(2050, 105, 3600, 360), QStringLiteral("匿名日记 · 请选择日记类别"), SkyInk, 10.5, true,
                Qt::AlignLeft | Qt::AlignVCenter);

    // the style row: a slim pane under the title with the two choices
    pane(p, tw(360, 600, 5350, 390), 214, 4);
    inkCaption(p, tw(480, 600, 1050, 390), QStringLiteral("编辑界面："), 9, true);
    inkCaption(p, tw(1860, 600, 1600, 390), QStringLiteral("默认原始界面"));
    inkCaption(p, tw(3840, 600, 1500, 390), QStringLiteral("古香古色"));

    // the eighteen pairs, each on a card of its own so label and picture read as one
    for (int k = 0; k < 18; ++k) {
        const int column = k / 9, row = k % 9;
        const double x = column == 0 ? LeftColumnX : RightColumnX;
        const double y = FirstLabelY + RowPitch * row;
        pane(p, tw(x - 90, y - 60, LabelWidth + 60 + 345 + 150, 405), 206, 4);
    }
    frame(p, size);
    return img;
}

QImage categoryPicture(int index, ButtonState state)
{
    if (index < 0 || index >= 18)
        return {};
    const QSize size = sizeTw(345, 345);
    const Tint tint = Tint::fromHue((index * 37 + 200) % 360, 120, 168);
    QImage img = button(size, QString(), tint, state);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift = state == ButtonState::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    drawIcon(p, Icon::Book,
             QRectF(QPointF(3.5, 3.5) + shift, QSizeF(size.width() - 7.0, size.height() - 7.0)), Qt::white);
    if (state == ButtonState::Hover) {
        // a warm ring of light: the button the pointer is over
        p.setPen(QPen(QColor(255, 196, 80), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(logicalRect(img)).adjusted(1, 1, -1, -1), 4, 4);
    }
    return img;
}

QImage paintChooser(const PictureName& name)
{
    if (name.item == QLatin1String("Face") && name.state.isEmpty())
        return chooserFace();
    if (name.item == QLatin1String("StyleOn") && name.state.isEmpty())
        return marker(true, sizeTw(240, 240).width());
    if (name.item == QLatin1String("StyleOff") && name.state.isEmpty())
        return marker(false, sizeTw(240, 240).width());
    if (name.item == QLatin1String("Exit") && knownState(name))
        return button(sizeTw(1110, 345), QStringLiteral("返回登录"), tints::plum(), stateOf(name));
    if (name.item.startsWith(QLatin1String("Category")) && name.item.size() == 10 && knownState(name, true)) {
        bool ok = false;
        const int index = name.item.mid(8).toInt(&ok);
        return ok ? categoryPicture(index, stateOf(name)) : QImage();
    }
    return {};
}

// ---- the default-style editor ----

// Layout the editor's face is drawn for (twips), as the window places its controls: the tool pane on the
// left (buttons at y 1470, spare markers at y 2140, switches at y 2640 and 3120, colour markers at y
// 3580), the save pane (save button 3500, 4140; markers at 540, 4440 and 540, 4770 with their click
// areas at 840), the list pane (list at 510, 5270, 3480 x 2190), the caption strip (category 4320, 480;
// title 5160, 480), the search strip (transparency 3600 and 3960, 900; search box 4360, 920; search
// button 6750, 900; status 7560, 990), the body at 4430, 1370 (5440 x 6190) and the status line under it.
constexpr int EditorWidth = 10200;
constexpr int EditorHeight = 7890;

QImage editorFace()
{
    const QSize size = sizeTw(EditorWidth, EditorHeight);
    QImage img = opaque(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    night(p, size, 57, 0.22);
    scene::glow(p, QPointF(size.width() * 0.33, 22), 12, QColor(255, 248, 226), QColor(255, 236, 190, 0));

    drawWordmark(p, tw(300, 150, 2400, 540), uiFont(19, true), Qt::AlignLeft | Qt::AlignVCenter, SkyInk,
                 QColor(0, 0, 0, 110), 1.2);
    drawCaption(p, tw(330, 720, 2600, 330), QStringLiteral("匿名日记"), SkyInk, 10.5, true,
                Qt::AlignLeft | Qt::AlignVCenter);

    // the caption strip (category and title) and the search strip
    pane(p, tw(4230, 420, 5730, 375), 214, 4);
    pane(p, tw(3510, 840, 6450, 480), 214, 4);

    // the tool pane
    pane(p, tw(420, 1380, 3780, 2550));
    inkCaption(p, tw(540, 2100, 1250, 320), QStringLiteral("备用文本箱"));
    // column heads over the switch pairs: the left marker switches off, the right one on
    for (const int x : {1550, 3370}) {
        inkCaption(p, tw(x, 2400, 240, 240), QStringLiteral("关"), 7.5, false, Qt::AlignCenter);
        inkCaption(p, tw(x + 330, 2400, 240, 240), QStringLiteral("开"), 7.5, false, Qt::AlignCenter);
    }
    inkCaption(p, tw(540, 2620, 1000, 280), QStringLiteral("窗口前置"));
    inkCaption(p, tw(2300, 2620, 1050, 280), QStringLiteral("自动存盘"));
    inkCaption(p, tw(540, 3100, 1000, 280), QStringLiteral("文字大小"));
    inkCaption(p, tw(2300, 3100, 1050, 280), QStringLiteral("自动浏览"));
    inkCaption(p, tw(540, 3560, 1000, 280), QStringLiteral("背景颜色"));

    // the save pane: the two naming choices are captions under their click areas
    pane(p, tw(420, 4080, 3780, 1010));
    inkCaption(p, tw(840, 4440, 2655, 255), QStringLiteral("按年月日时分秒存盘"));
    inkCaption(p, tw(840, 4800, 735, 255), QStringLiteral("自定义"));
    inkCaption(p, tw(540, 4140, 2800, 255), QStringLiteral("存盘方式"), 9, true);

    // the list pane, and the body's frame; the status line sits under it on the night
    pane(p, tw(420, 5180, 3780, 2370));
    pane(p, tw(4350, 1320, 5600, 6290), 200, 4);
    frame(p, size, 2.5);
    return img;
}

// The graphics panel: 268 x 420 px. A title strip with room for the close button on its right, the
// gallery's ten rows of ten from y 28, the three larger pictures and the file button under them, the
// five line pictures at the bottom.
QImage graphicsPanelFace()
{
    const QSize size = sizeTw(4020, 6300);
    QImage img = panel(size, QStringLiteral("插入图形、图片"), nightTint());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawWell(p, QRectF(5.5, 26.5, size.width() - 11.0, 254), nightTint(), 215);
    drawWell(p, QRectF(5.5, 284.5, size.width() - 11.0, 46), nightTint(), 150);
    drawWell(p, QRectF(5.5, 334.5, size.width() - 11.0, 80), nightTint(), 215);
    return img;
}

// The numbered-lines panel: 320 x 170 px, its five fields captioned where the window places them.
QImage numberedLinesFace()
{
    const QSize size = sizeTw(4800, 2550);
    QImage img = panel(size, QStringLiteral("生成编号行"), nightTint());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pane(p, tw(90, 420, 4620, 1500), 226, 4);
    inkCaption(p, tw(180, 480, 1300, 285), QStringLiteral("数字前文字"));
    inkCaption(p, tw(180, 840, 1300, 285), QStringLiteral("数字后文字"));
    inkCaption(p, tw(180, 1200, 1300, 285), QStringLiteral("起始数字"));
    inkCaption(p, tw(2500, 1200, 1100, 285), QStringLiteral("结束数字"));
    inkCaption(p, tw(180, 1560, 1300, 285), QStringLiteral("间隔"));
    return img;
}

// The five line pictures of the graphics panel, 250 x 13 px each: rules to set between paragraphs.
QImage linePicture(int number)
{
    const QSize size(250, 13);
    QImage img = clear(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double mid = size.height() / 2.0;
    switch (number) {
    case 1: { // a fine double rule in ink blue
        p.setPen(QPen(QColor(52, 70, 140), 1.2));
        p.drawLine(QPointF(4, mid - 2), QPointF(size.width() - 4, mid - 2));
        p.drawLine(QPointF(4, mid + 2), QPointF(size.width() - 4, mid + 2));
        break;
    }
    case 2: { // a wave in teal
        QPainterPath wave;
        wave.moveTo(4, mid);
        for (double x = 4; x <= size.width() - 4; x += 1)
            wave.lineTo(x, mid + 3.2 * std::sin((x - 4) / 6.0));
        p.setPen(QPen(QColor(40, 140, 140), 1.6));
        p.drawPath(wave);
        break;
    }
    case 3: { // a row of dots in rose, larger every fifth
        p.setPen(Qt::NoPen);
        for (int i = 0; i * 8 + 6 < size.width(); ++i) {
            p.setBrush(QColor(214, 92, 120));
            p.drawEllipse(QPointF(6 + i * 8, mid), i % 5 == 0 ? 2.6 : 1.5, i % 5 == 0 ? 2.6 : 1.5);
        }
        break;
    }
    case 4: { // a rule with a diamond in its middle, in amber
        const QColor amber(190, 120, 30);
        p.setPen(QPen(amber, 1.2));
        p.drawLine(QPointF(6, mid), QPointF(size.width() / 2.0 - 10, mid));
        p.drawLine(QPointF(size.width() / 2.0 + 10, mid), QPointF(size.width() - 6, mid));
        p.setBrush(amber);
        p.drawPolygon(
            QPolygonF({QPointF(size.width() / 2.0, mid - 5), QPointF(size.width() / 2.0 + 6, mid),
                       QPointF(size.width() / 2.0, mid + 5), QPointF(size.width() / 2.0 - 6, mid)}));
        break;
    }
    case 5: { // a vine of small leaves in green
        const QColor green(70, 140, 80);
        p.setPen(QPen(green, 1.2));
        p.drawLine(QPointF(4, mid), QPointF(size.width() - 4, mid));
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        for (int i = 0; i * 14 + 10 < size.width(); ++i) {
            const double x = 10 + i * 14;
            const double dy = i % 2 == 0 ? -3 : 3;
            p.drawEllipse(QPointF(x, mid + dy), 3.6, 1.8);
        }
        break;
    }
    default:
        return {};
    }
    return img;
}

// The small buttons of the editor's two panels.
QImage panelButton(const PictureName& name)
{
    struct Look
    {
        const char16_t* caption;
        QSize size;
        Tint tint;
    };
    static const QHash<QString, Look> looks{
        {QStringLiteral("PictureFile"), {u"图片文件…", sizeTw(1500, 345), tints::jade()}},
        {QStringLiteral("GraphicsClose"), {u"关闭", sizeTw(720, 285), Tint{QColor(176, 70, 84)}}},
        {QStringLiteral("Generate"), {u"生成", sizeTw(1050, 330), tints::jade()}},
        {QStringLiteral("Reset"), {u"重置", sizeTw(1050, 330), nightTint()}},
        {QStringLiteral("WordObject"), {u"插入Word文档", sizeTw(1500, 330), nightTint()}},
        {QStringLiteral("PaintObject"), {u"插入画笔图画", sizeTw(1500, 330), nightTint()}},
        {QStringLiteral("LinesClose"), {u"关闭", sizeTw(1050, 330), Tint{QColor(176, 70, 84)}}},
    };
    const auto it = looks.constFind(name.item);
    if (it == looks.constEnd() || !knownState(name))
        return {};
    return button(it->size, QString::fromUtf16(it->caption), it->tint, stateOf(name));
}

} // namespace

// nimyFRM: the chooser's face, its eighteen category pictures (normal, pressed, hover), the two style
// markers and the exit button.
QImage paintNimyFRM(const PictureName& name)
{
    return paintChooser(name);
}

// nimyFRM1: the editor's face, its graphics and numbered-lines panels with their buttons, and the five
// line pictures.
QImage paintNimyFRM1(const PictureName& name)
{
    if (name.state.isEmpty()) {
        if (name.item == QLatin1String("Face"))
            return editorFace();
        if (name.item == QLatin1String("GraphicsPanel"))
            return graphicsPanelFace();
        if (name.item == QLatin1String("NumberedLinesPanel"))
            return numberedLinesFace();
        if (name.item.startsWith(QLatin1String("Line")) && name.item.size() == 5)
            return linePicture(name.item.mid(4).toInt());
    }
    return panelButton(name);
}

// nimyPIC: the on and off markers of every switch of the anonymous windows, and the picture buttons of
// the default-style editor with their pressed pictures.
QImage paintNimyPIC(const PictureName& name)
{
    if (name.item == QLatin1String("MarkerOn") && name.state.isEmpty())
        return marker(true, sizeTw(240, 240).width());
    if (name.item == QLatin1String("MarkerOff") && name.state.isEmpty())
        return marker(false, sizeTw(240, 240).width());
    if (QImage img = editorButton(name); !img.isNull())
        return img;
    // The side windows' pictures (tokens, spare box window, reader, help) and the antique-style
    // editor's save button.
    return paintNimyPICSideWindows(name);
}

} // namespace quillora::art
