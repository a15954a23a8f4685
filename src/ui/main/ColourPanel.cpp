/*
 * A panel that colours and sizes the rich text body. Nine preset chips set the body's background
 * and the selected text's colour; six mix buttons step an RGB colour starting at white, shown in
 * Picture13 and Label26, and a click on Label26 makes that colour the body's background. Three
 * named sizes with lamps and nine numbered sizes set the selection's font size, and the font
 * button only emits a signal. The constructor must run buildMix before resetMix, which paints
 * Picture13 and Label26.
 */
#include "ui/main/ColourPanel.h"
#include "art/Style.h"
#include "library/PictureStore.h"
#include "platform/richtext/RichTextControl.h"
#include "store/TextUtil.h"
#include "ui/window/ControlKit.h"
#include "ui/window/Lamp.h"
#include "ui/window/OutlinedText.h"
#include "ui/window/PressDropButton.h"
#include "ui/window/Twips.h"

#include <QApplication>
#include <QMouseEvent>

namespace quillora {

namespace {

// The panel is laid out on four rows of the same height; the presets fill the lower three on the left,
// the mix and its preview the first row on the right, the sizes and the font button the rest.
constexpr int RowHeight = 300;
// The tops of the four rows: row 0 holds the mix, rows 1 to 3 the presets and sizes; preset 5, for
// instance, sits at top 765, left 1320.
constexpr int Rows[4] = {75, 420, 765, 1110};

const QColor NamedSizeGreen(0, 128, 0);
const QColor ChipText(24, 52, 104);
const QColor LampGreen(0, 255, 0);
const QColor LampRed(255, 0, 0);

QString rgb(const QColor& c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// A label drawn as a small rounded chip of its own colours.
void chipLook(QLabel* label, const QColor& ground, const QColor& text, bool bold = false)
{
    label->setFont(art::uiFont(9, bold));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3;"
                                        " border-radius: 3px; }")
                             .arg(rgb(ground), rgb(text), rgb(ground.darker(150))));
}

} // namespace

// The order matters: buildPresets pairs entry i with the i-th member pointer, and presetText
// treats index 7, 预设八, apart.
const std::array<ColourPanel::Preset, 9>& ColourPanel::presets()
{
    // Text colours left invalid are the system's: button text, except highlight text for 预设八.
    static const std::array<Preset, 9> table{{
        {"Label15", "预设一", QColor(255, 255, 204), QColor()},
        {"Label14", "预设二", QColor(221, 238, 255), QColor(102, 102, 0)},
        {"Label13", "预设三", QColor(247, 255, 247), QColor()},
        {"Label6", "预设四", QColor(249, 221, 138), QColor()},
        {"Label8", "预设五", QColor(255, 255, 222), QColor(153, 102, 0)},
        {"Label9", "预设六", QColor(255, 243, 255), QColor()},
        {"Label10", "预设七", QColor(255, 243, 255), QColor()},
        {"Label11", "预设八", QColor(168, 24, 173), QColor()},
        {"Label12", "预设九", QColor(204, 255, 204), QColor(51, 102, 153)},
    }};
    return table;
}

// The index is not checked and must be 0..8; an invalid text colour is read from the application
// palette at the time of the call.
QColor ColourPanel::presetText(int index)
{
    const Preset& p = presets()[size_t(index)];
    if (p.text.isValid())
        return p.text;
    return QApplication::palette().color(index == 7 ? QPalette::HighlightedText : QPalette::ButtonText);
}

ColourPanel::ColourPanel(QWidget* parent, PictureStore& pictures, RichTextControl* body)
    : FacedPanel(parent, QStringLiteral("zipic"), pictures.picture(QStringLiteral("zipic/Background")),
                 sizeTw(4935, 1470)),
      m_body(body)
{
    const ControlKit kit(this, pictures);
    buildPresets(kit);
    buildMix(kit);
    buildSizes(kit);
    resetMix();
}

void ColourPanel::buildPresets(const ControlKit& kit)
{
    // Listed in the same order as the preset table's designer names, so each member gets the label
    // built from its own entry.
    PressDropButton** members[] = {&Label15, &Label14, &Label13, &Label6, &Label8,
                                   &Label9,  &Label10, &Label11, &Label12};
    for (int i = 0; i < 9; ++i) {
        const Preset& p = presets()[size_t(i)];
        PressDropButton* label = kit.pressDropButton({QString::fromLatin1(p.designerName),
                                                      {},
                                                      {60 + (i % 3) * 630, Rows[1 + i / 3], 585, RowHeight},
                                                      QStringLiteral("背景与所选文字采用此方案的颜色"),
                                                      [this, i] { applyPreset(i); }});
        label->setText(QString::fromUtf8(p.caption));
        chipLook(label, p.background, presetText(i));
        *members[i] = label;
        presetLabels[size_t(i)] = label;
    }
}

void ColourPanel::buildMix(const ControlKit& kit)
{
    struct Row
    {
        PictureButton** member;
        const char* name;
        const char* caption;
        QColor ground;
        int component;
        int delta;
        const char* toolTip;
    };
    // Component 0 is red, 1 green, 2 blue; each step moves it by one.
    const Row rows[] = {
        {&Label20, "Label20", "r+", QColor(255, 0, 0), 0, +1, "加红色：单击或在上面移动鼠标"},
        {&Label21, "Label21", "r-", QColor(255, 0, 0), 0, -1, "减红色：按下或在上面移动鼠标"},
        {&Label22, "Label22", "g+", QColor(0, 128, 0), 1, +1, "加绿色：单击或在上面移动鼠标"},
        {&Label23, "Label23", "g-", QColor(0, 128, 0), 1, -1, "减绿色：单击或在上面移动鼠标"},
        {&Label24, "Label24", "b+", QColor(0, 0, 255), 2, +1, "加蓝色：单击或在上面移动鼠标"},
        {&Label25, "Label25", "b-", QColor(0, 0, 255), 2, -1, "减蓝色：单击或在上面移动鼠标"},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const Step step{r.component, r.delta};
        const auto act = [this, step] { stepMix(step.component, step.delta); };
        // "r-" steps when a mouse button goes down on it, the others on a click.
        const bool onPress = i == 1;
        PictureButton* label =
            kit.clickLabel({QString::fromLatin1(r.name),
                            {},
                            {2010 + int(i) * 270, Rows[0], 240, RowHeight},
                            QString::fromUtf8(r.toolTip),
                            onPress ? std::function<void()>() : std::function<void()>(act)},
                           {Qt::white, Qt::AlignCenter, 9.0, true}, QString::fromLatin1(r.caption));
        if (onPress)
            connect(label, &PictureButton::pressed, this, act);
        chipLook(label, r.ground, Qt::white, true);
        // White on the pure red reads at 4:1 only: the letters get a deep red outline.
        if (art::contrastRatio(Qt::white, r.ground) < art::MinimumTextContrast)
            outlineText(label, r.ground.darker(300));
        // Tracking lets move events arrive with no mouse button held; eventFilter turns them into
        // steps.
        label->setMouseTracking(true);
        label->installEventFilter(this);
        // The label and its step are kept together so eventFilter can find which step a move
        // belongs to.
        m_steps[i] = {label, step};
        *r.member = label;
    }

    Picture13 = kit.label(QStringLiteral("Picture13"), {3660, 95, 1190, 260}, {Qt::black});
    // Auto-fill makes the palette's Window colour, set by showMix, actually show as the preview.
    Picture13->setAutoFillBackground(true);
    // The text colour Label26 keeps while the mix changes; applyPreset replaces it with the
    // preset's text colour.
    m_label26Text = QApplication::palette().color(QPalette::ButtonText);
    Label26 = ControlKit(Picture13, kit.pictures())
                  .clickLabel({QStringLiteral("Label26"),
                               {},
                               {220, 15, 750, 230},
                               QStringLiteral("单击此处可调整背景色"),
                               [this] { m_body->setBackColor(m_mix); }},
                              {m_label26Text, Qt::AlignCenter}, QStringLiteral("背景色"));
    Label26->setAutoFillBackground(true);
}

void ColourPanel::buildSizes(const ControlKit& kit)
{
    struct Named
    {
        PictureButton** label;
        Lamp** dot;
        const char* name;
        const char* dotName;
        const char* caption;
        const char* toolTip;
    };
    const Named named[] = {
        {&Label27, &Shape3, "Label27", "Shape3", "小字体", "所选文字设为9磅"},
        {&Label28, &Shape4, "Label28", "Shape4", "中号字", "所选文字设为12磅"},
        {&Label29, &Shape5, "Label29", "Shape5", "大号字", "所选文字设为24磅"},
    };
    for (int i = 0; i < 3; ++i) {
        const Named& n = named[i];
        *n.dot = kit.lamp(QString::fromLatin1(n.dotName), {2010, Rows[1 + i] + 82, 135, 135},
                          i == 1 ? LampGreen : LampRed);
        *n.label = kit.clickLabel({QString::fromLatin1(n.name),
                                   {},
                                   {2190, Rows[1 + i], 600, RowHeight},
                                   QString::fromUtf8(n.toolTip),
                                   [this, i] { chooseNamedSize(i); }},
                                  {NamedSizeGreen}, QString::fromUtf8(n.caption));
    }

    // Captions are two-digit strings; readNumber gives the point size, as "09" gives 9.
    const char* const captions[9] = {"09", "12", "16", "20", "24", "28", "30", "32", "34"};
    for (int i = 0; i < 9; ++i) {
        const QString caption = QString::fromLatin1(captions[i]);
        PressDropButton* label = kit.pressDropButton(
            {QStringLiteral("Label1[%1]").arg(i),
             {},
             {2850 + (i % 3) * 375, Rows[1 + i / 3], 330, RowHeight},
             QStringLiteral("所选文字设为%1磅").arg(readNumber(caption)),
             // The size is the number the caption reads as: "09" gives 9.
             [this, i] { m_body->setSelFontSize(double(readNumber(Label1[size_t(i)]->text()))); }});
        label->setText(caption);
        chipLook(label, QColor(250, 252, 255), ChipText);
        Label1[size_t(i)] = label;
    }

    Picture72 = kit.pictureButton({QStringLiteral("Picture72"),
                                   QStringLiteral("zipic/Picture72"),
                                   {4035, 420},
                                   QStringLiteral("字体、字形、效果与颜色的综合设置"),
                                   [this] { emit fontButtonClicked(); }});
}

void ColourPanel::applyPreset(int index)
{
    const Preset& p = presets()[size_t(index)];
    m_body->setBackColor(p.background);
    m_body->setSelColor(presetText(index));
    // Only the label takes the preset; the mix and its preview stay as they were.
    setLabel26Colours(p.background, presetText(index));
}

void ColourPanel::resetMix()
{
    m_mix = Qt::white;
    showMix();
}

void ColourPanel::stepMix(int component, int delta)
{
    int c[3] = {m_mix.red(), m_mix.green(), m_mix.blue()};
    // Clamped at both ends: green +1 on white stays (255, 255, 255), green -1 gives (255, 254,
    // 255).
    c[component] = std::clamp(c[component] + delta, 0, 255);
    m_mix = QColor(c[0], c[1], c[2]);
    showMix();
}

void ColourPanel::showMix()
{
    QPalette pal = Picture13->palette();
    pal.setColor(QPalette::Window, m_mix);
    Picture13->setPalette(pal);
    // Label26's ground follows the mix while its text colour stays the stored one.
    setLabel26Colours(m_mix, m_label26Text);
}

void ColourPanel::setLabel26Colours(const QColor& background, const QColor& text)
{
    m_label26Text = text;
    QPalette pal = Label26->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    Label26->setPalette(pal);
}

void ColourPanel::chooseNamedSize(int index)
{
    // Matches the order of named[] in buildSizes; the index is not checked and must be 0..2.
    static const double points[3] = {9, 12, 24};
    m_body->setSelFontSize(points[index]);
    Lamp* dots[3] = {Shape3, Shape4, Shape5};
    for (int i = 0; i < 3; ++i)
        dots[i]->setFillColor(i == index ? LampGreen : LampRed);
}

bool ColourPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Every movement reported over a mix button is one step, with or without a mouse button held.
    if (event->type() == QEvent::MouseMove) {
        for (const auto& [label, step] : m_steps) {
            if (label != watched)
                continue;
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                stepMix(step.component, step.delta);
        }
    }
    // The event is never consumed here, so the label still handles it as usual.
    return FacedPanel::eventFilter(watched, event);
}

} // namespace quillora
