#pragma once

class QWidget;

namespace quillora {

// Puts the window in the topmost band and activates it; position and size unchanged.
void KeepOnTop(QWidget* window);
// Puts the window at the bottom of the stacking order; it is no longer topmost.
void SendToBack(QWidget* window);
bool isKeptOnTop(const QWidget* window);

} // namespace quillora
