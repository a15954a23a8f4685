#pragma once
#include "context/HideMode.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace quillora {

class AppContext;
class SkinnedWindow;

// The main window's ways out of sight (HideMode): below the task bar, behind the animated character, or
// into the browse window; the floating panels it takes away and brings back, and the way back from
// below the task bar. The mode chosen is the run's (ProgramState::hideMode); the controls that choose it
// are the window's.
class HideModes
{
public:
    HideModes(SkinnedWindow& window, AppContext& ctx);

    HideMode mode() const;
    void choose(HideMode mode);
    // The transfer button: the chosen mode is carried out.
    void perform();
    // Mode 1: the window moves down until only a strip of its top stays above the bottom of the screen.
    void parkBelowTaskBar();
    // Mode 1 has put the window below the task bar: its lower part is off the screen.
    bool isParked() const;
    // A double-click on the window: from below the task bar it comes up in the middle of the screen
    // (true); elsewhere false.
    bool comeBackFromParking();
    // The window shows again, however it comes back: the floating panels a mode took away come back too.
    void windowShown();

private:
    // Modes 2 and 3: the other window shows (and takes the focus when \a activate), this one and its
    // floating panels go.
    void handOverTo(QWidget* other, bool activate);
    // Hides the floating panels for a mode; only those that are loaded (hiding one must not load it).
    void hideFloatingPanels();

    SkinnedWindow& m_window;
    AppContext& m_ctx;
    QList<QPointer<QWidget>> m_hiddenPanels; // the floating panels a mode took away
};

} // namespace quillora
