#pragma once
#include <functional>

class QWidget;

namespace quillora {

// Runs \a action once, just after \a window's first paint (on the next turn of the event loop), or
// after \a fallbackMs when no paint comes (a window started minimised, a platform that paints late).
// For the work a start owes but that must not hold up its first window. Nothing runs if the window
// is destroyed first.
void runAfterFirstPaint(QWidget* window, std::function<void()> action, int fallbackMs = 250);

} // namespace quillora
