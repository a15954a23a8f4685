#pragma once
#include <QString>

namespace quillora {

class RichTextControl;

// Puts the text right after the body's selection, which stays as it was (pictures, embedded
// files and formatting included); nothing stays selected and the caret ends after the text.
// The text takes the look of what it follows, never an object's. One step to undo; the focus
// does not move. The date, weather and vocabulary insertions use it.
void AppendToSelection(RichTextControl* body, const QString& text);

} // namespace quillora
