#pragma once
#include <QCursor>

class QWidget;

namespace quillora {

class PictureStore;

// The pointing hand (32 x 32, hot spot at the finger tip: column 5, row 0), from the store Form2.
QCursor handCursorShape(PictureStore& pictures);
// The control shows the hand while the pointer is over it.
void HandCursor(QWidget* control, PictureStore& pictures);

} // namespace quillora
