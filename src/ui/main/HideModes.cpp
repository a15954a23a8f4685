#include "ui/main/HideModes.h"
#include "context/AppContext.h"
#include "ui/help/VIEWb.h"
#include "ui/main/CharacterWindow.h"
#include "ui/panels/BYpicform.h"
#include "ui/panels/ClockFrm.h"
#include "ui/panels/ZYWpicFORM.h"
#include "ui/window/SkinnedWindow.h"
#include "ui/window/Twips.h"

namespace quillora {

namespace {

// Mode 1 leaves this much of the window's top above the bottom edge of the screen.
constexpr int ParkedStripTw = 500;
// ... and keeps at least this much of it clear of a task bar that covers the bottom of the screen, so
// that there is always a strip to double-click.
constexpr int ParkedVisibleTw = 180;
// Where mode 1 puts the window's left edge; on a narrow screen at least this much stays on it.
constexpr int ParkedLeftTw = 11500;
constexpr int ParkedMinimumShownTw = 1500;

// The window when it is loaded; null, without loading it, when not.
template <typename Window> QWidget* loadedWindow(WindowRegistry& windows)
{
    return windows.isLoaded<Window>() ? windows.get<Window>() : nullptr;
}

} // namespace

HideModes::HideModes(SkinnedWindow& window, AppContext& ctx) : m_window(window), m_ctx(ctx) {}

HideMode HideModes::mode() const
{
    return m_ctx.state().hideMode;
}

void HideModes::choose(HideMode mode)
{
    m_ctx.state().hideMode = mode;
}

void HideModes::perform()
{
    switch (mode()) {
    case HideMode::BelowTaskBar:
        parkBelowTaskBar();
        break;
    case HideMode::Character:
        // The character window comes up without the focus; the browse window takes it.
        handOverTo(m_ctx.windows().get<CharacterWindow>(), false);
        break;
    case HideMode::Browse:
        handOverTo(m_ctx.windows().get<VIEWb>(), true);
        break;
    case HideMode::None:
        break;
    }
}

void HideModes::handOverTo(QWidget* other, bool activate)
{
    if (!other)
        return;
    other->show();
    other->raise();
    if (activate)
        other->activateWindow();
    hideFloatingPanels();
    m_window.hide();
}

void HideModes::parkBelowTaskBar()
{
    const QSize screen = m_ctx.screen().size();
    const QRect usable = m_ctx.screen().availableGeometry();
    int top = px(twips(screen.height()) - ParkedStripTw);
    // A task bar over the bottom of the screen would cover the whole strip: keep a little of it in view.
    top = std::min(top, usable.bottom() + 1 - px(ParkedVisibleTw));
    const int left = std::min(px(ParkedLeftTw), screen.width() - px(ParkedMinimumShownTw));
    m_window.move(left, top);
}

bool HideModes::isParked() const
{
    return m_window.isVisible() && m_window.y() + m_window.height() > m_ctx.screen().size().height();
}

bool HideModes::comeBackFromParking()
{
    if (!isParked())
        return false;
    m_window.centreOn(m_ctx.screen());
    m_window.raise();
    m_window.activateWindow();
    return true;
}

void HideModes::hideFloatingPanels()
{
    // The ones on screen are remembered for the diary's return.
    WindowRegistry& windows = m_ctx.windows();
    for (QWidget* panel : {loadedWindow<BYpicform>(windows), loadedWindow<ZYWpicFORM>(windows),
                           loadedWindow<ClockFrm>(windows)}) {
        if (!panel)
            continue;
        if (panel->isVisible() && !m_hiddenPanels.contains(panel))
            m_hiddenPanels << panel;
        panel->hide();
    }
}

void HideModes::windowShown()
{
    const QList<QPointer<QWidget>> hidden = std::exchange(m_hiddenPanels, {});
    for (const QPointer<QWidget>& panel : hidden) {
        if (panel) { // not unloaded meanwhile
            panel->show();
            panel->raise();
        }
    }
}

} // namespace quillora
