#pragma once
#include <functional>

class QWidget;

namespace quillora {

class RichTextControl;

// What the usual keys do in one writing window. An action left empty leaves its key unused there.
struct EditorKeyActions
{
    std::function<void()> save;       // Ctrl+S
    std::function<void()> newEntry;   // Ctrl+N
    std::function<void()> closePanel; // Escape: closes the tool panel that is open, if any
    std::function<void()> print;      // Ctrl+P
    std::function<void()> exportPdf;  // Ctrl+Shift+P
};

// Installs the keys every writing window shares: the window's own actions above, and on its body
// Ctrl+Z undo, Ctrl+Y and Ctrl+Shift+Z redo, Ctrl+B, Ctrl+I and Ctrl+U bold, italic and underline of
// the selection (or of what is typed next), and Ctrl+A select all. They work wherever the focus is in
// the window; a text box keeps its own undo and select-all while it has the focus. A locked body is
// left as it is.
void installEditorKeys(QWidget* window, RichTextControl* body, EditorKeyActions actions);

} // namespace quillora
