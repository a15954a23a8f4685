#pragma once
#include "ui/window/SkinnedWindow.h"

class QTimer;

namespace quillora {

class AppContext;
class PictureButton;

// btm, the character window: the chosen character alone on the desktop, in the shape of its figure,
// walking (or swimming, or juggling) through its ten frames, 20 frames a second. It stays on top of
// other windows and out of the task bar; the user drags it by the figure. A double-click in the figure's
// square closes it and brings the main window back, centred.
class CharacterWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "btm";
    static constexpr int FrameInterval = 50; // ms

    explicit CharacterWindow(AppContext& ctx);

    // The animation tick: the next frame of the current character, and the window reshaped to it.
    void Timer1Tick();
    // The frame shown last, 1 to 10; 0 before the first tick (the still picture is shown).
    int frameCounter() const { return m_counter; }
    // The picture shown now, the window's outline cut from it.
    const QImage& shownPicture() const { return m_shown; }
    // Whether the key colour is see-through and the window the figure's whole square (a compositor
    // draws the desktop); otherwise the window has the figure's outline.
    bool isSeeThrough() const { return m_seeThrough; }
    // While a press may be the first click of a double-click, the frame and the outline stay.
    bool isHoldingStill() const;

    PictureButton* Picture1;
    QTimer* Timer1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPicture(const QImage& picture);
    void restoreMainWindow();

    AppContext& m_ctx;
    QTimer* m_hold = nullptr;
    bool m_seeThrough = false;
    QImage m_shown;
    int m_counter = 0;
    bool m_restoring = false;
};

// vryifua, the frame window "动态转移窗口": every frame of every character, a row for each character.
class FrameStoreWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "vryifua";
    explicit FrameStoreWindow(AppContext& ctx);

    PictureButton* Close;
};

} // namespace quillora
