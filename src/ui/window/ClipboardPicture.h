#pragma once

namespace quillora {

class RichTextControl;

// Which steps of a clipboard-carried picture insertion run. The editing menu's "粘贴图片" runs them all;
// the weather icons keep the picture's RTF on the clipboard; the picture-file commands start at the
// scratch paste and paste nothing when the clipboard holds no bitmap.
struct ClipboardPictureSteps
{
    bool textAsRtf = true;      // clipboard text goes straight into the body as RTF, and that is all
    bool ordinaryPaste = true;  // without a bitmap, the scratch control pastes whatever there is
    bool emptyClipboard = true; // the clipboard ends empty
};

// Puts the first character that a paste into the (hidden, empty) scratch control produces into the body
// at the caret, carried over the clipboard as RTF, so a picture always arrives as a static picture.
// The scratch control ends empty. Returns true when something was inserted.
bool InsertClipboardPicture(RichTextControl* body, RichTextControl* scratch,
                            ClipboardPictureSteps steps = {});

} // namespace quillora
