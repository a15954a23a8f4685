/*
 * Moves the caret to the selection's end, dropping the selection, then hands the text to
 * setSelText with nothing selected.
 */
#include "platform/richtext/AppendToSelection.h"

#include "platform/richtext/RichTextControl.h"

#include <QTextCursor>

namespace quillora {

void AppendToSelection(RichTextControl* body, const QString& text)
{
    QTextCursor c = body->textCursor();
    c.setPosition(c.selectionEnd());
    body->setTextCursor(c);
    body->setSelText(text);
}

} // namespace quillora
