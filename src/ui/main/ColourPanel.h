#pragma once
#include "ui/window/FacedPanel.h"

#include <QColor>
#include <array>

class QLabel;

namespace quillora {

class Lamp;
class PictureButton;
class ControlKit;
class PictureStore;
class PressDropButton;
class RichTextControl;

// zipic: the colour and font panel. Nine colour presets for the body's background and the selection's
// colour, a background colour mixed by sweeping the pointer over six small step buttons and applied by
// a click on "背景色", three named and nine numbered font sizes, and the font button. Presets and
// numbered sizes are press-and-drop buttons: what runs is the one under the pointer at the release.
class ColourPanel : public FacedPanel
{
    Q_OBJECT
public:
    ColourPanel(QWidget* parent, PictureStore& pictures, RichTextControl* body);

    // One preset: its caption, the body's background and the selection's colour.
    struct Preset
    {
        const char* designerName;
        const char* caption;
        QColor background;
        QColor text; // an invalid colour stands for a system colour, see presetText()
    };
    static const std::array<Preset, 9>& presets();
    // The text colour of preset i, with the system colours (button text, highlight text) resolved.
    static QColor presetText(int index);

    // The colour mix: white at the main window's load, each component 0 to 255.
    QColor mix() const { return m_mix; }
    void resetMix();

    PressDropButton* Label15;                     // 预设一
    PressDropButton* Label14;                     // 预设二
    PressDropButton* Label13;                     // 预设三
    PressDropButton* Label6;                      // 预设四
    PressDropButton* Label8;                      // 预设五
    PressDropButton* Label9;                      // 预设六
    PressDropButton* Label10;                     // 预设七
    PressDropButton* Label11;                     // 预设八
    PressDropButton* Label12;                     // 预设九
    std::array<PressDropButton*, 9> presetLabels; // the same nine, 预设一 first
    PictureButton* Label20;                       // r+
    PictureButton* Label21;                       // r-
    PictureButton* Label22;                       // g+
    PictureButton* Label23;                       // g-
    PictureButton* Label24;                       // b+
    PictureButton* Label25;                       // b-
    QLabel* Picture13;                            // the mix preview
    PictureButton* Label26;                       // 背景色, inside the preview
    PictureButton* Label27;                       // 小字体
    PictureButton* Label28;                       // 中号字
    PictureButton* Label29;                       // 大号字
    Lamp* Shape3;                                 // green beside the size chosen last, red beside the others
    Lamp* Shape4;
    Lamp* Shape5;
    std::array<PressDropButton*, 9> Label1; // the numbered sizes 09 .. 34
    PictureButton* Picture72;               // the font button

signals:
    // The font button was clicked: the main window sends itself back and runs the font dialog.
    void fontButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPresets(const ControlKit& kit);
    void buildMix(const ControlKit& kit);
    void buildSizes(const ControlKit& kit);
    void applyPreset(int index);
    // Adds delta to one component of the mix (0 red, 1 green, 2 blue), clamped to 0..255.
    void stepMix(int component, int delta);
    void showMix();
    void setLabel26Colours(const QColor& background, const QColor& text);
    void chooseNamedSize(int index);

    RichTextControl* m_body;
    QColor m_mix = Qt::white;
    QColor m_label26Text;
    // The step of each mix button, for its mouse movements.
    struct Step
    {
        int component;
        int delta;
    };
    std::array<std::pair<QObject*, Step>, 6> m_steps{};
};

} // namespace quillora
