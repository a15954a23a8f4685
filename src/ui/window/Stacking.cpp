#include "ui/window/Stacking.h"

#include <QWidget>

namespace quillora {

// Changing a window flag re-creates the native window and hides it; put it back where it was.
static void setTopmost(QWidget* window, bool on)
{
    if (window->testAttribute(Qt::WA_WState_Created) &&
        window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool wasVisible = window->isVisible();
    const QPoint pos = window->pos();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->move(pos);
    if (wasVisible)
        window->show();
}

void KeepOnTop(QWidget* window)
{
    setTopmost(window, true);
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
}

void SendToBack(QWidget* window)
{
    setTopmost(window, false);
    if (window->isVisible())
        window->lower();
}

bool isKeptOnTop(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace quillora
