#include "ui/window/ClipboardPicture.h"
#include "platform/richtext/RichTextControl.h"
#include "platform/richtext/RichTextFormats.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quillora {

bool InsertClipboardPicture(RichTextControl* body, RichTextControl* scratch, ClipboardPictureSteps steps)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* offered = clipboard->mimeData();
    const bool hasText = offered && offered->hasText();
    const bool hasBitmap = offered && offered->hasImage();

    // Text is taken as RTF source, so RTF arrives formatted; the clipboard stays as it is.
    if (steps.textAsRtf && hasText) {
        const QString text = clipboard->text();
        // Text that is not RTF goes in as it is, as the rich-edit control reads it.
        if (!body->setSelRTF(text))
            body->setSelText(text);
        return true;
    }

    // Paste into the scratch control: a bitmap as a static picture, anything else as it pastes. It
    // pastes in the look of the text at the body's caret, so the picture carries that font and size
    // into the body, and what is typed after the picture goes on in them.
    scratch->setCurrentCharFormat(withoutObject(body->textCursor().charFormat()));
    if (hasBitmap)
        scratch->pasteBitmap();
    else if (steps.ordinaryPaste)
        scratch->paste();

    bool inserted = false;
    if (!scratch->Text().isEmpty()) {
        // The scratch control's first character, as RTF, onto the clipboard.
        scratch->setSelStart(0);
        scratch->setSelLength(1);
        clipboard->setText(scratch->SelRTF());
    }
    // The scratch control is left empty for the next use.
    const bool carried = !scratch->Text().isEmpty();
    scratch->setText(QString());
    body->setFocus();
    // The picture reaches the body at the caret, replacing the selection. When the paste produced
    // nothing there is nothing to carry, and the selection stays where it was.
    if (carried)
        inserted = body->setSelRTF(clipboard->text());
    if (steps.emptyClipboard)
        clipboard->clear();
    return inserted;
}

} // namespace quillora
