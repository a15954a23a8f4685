#pragma once
#include <QColor>

class QLabel;

namespace quillora {

// Draws a label's text with an outline all round it, over the label's own ground and frame (its style
// sheet): for a label whose ground is given and too close to its text for the text to read (4.5:1). The
// outline is the ground the letters stand on; the text, its colour and alignment stay the label's.
void outlineText(QLabel* label, const QColor& outline);

} // namespace quillora
