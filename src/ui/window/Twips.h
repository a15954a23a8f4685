#pragma once
#include "platform/Twips.h"

class QWidget;

namespace quillora {

// Places a control at x, y with size w x h, all in twips.
void placeTw(QWidget* control, int x, int y, int w, int h);
// Moves a control to x, y in twips, size unchanged.
void moveTw(QWidget* control, int x, int y);

} // namespace quillora
