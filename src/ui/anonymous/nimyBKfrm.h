#pragma once
#include "ui/window/SkinnedWindow.h"

#include <QPointer>

class QLabel;
class QPlainTextEdit;

namespace quillora {

class AppContext;
class PictureButton;
class RichTextControl;

// nimyBKfrm: the window of one spare box of the default-style editor. It shows the box's number, its
// plain text and the text of its rich slot (into which text and pictures can be dragged), takes the
// editor's text, puts its plain text into the editor, and stores both back into the box before it
// hides. It stays loaded until the editor closes; the next marker click refills it.
class SpareBoxWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "nimyBKfrm";

    explicit SpareBoxWindow(AppContext& ctx);

    // Shows spare box number (1..9) for the given editor body: the number caption, the box's plain text
    // and its rich slot's text; unstored edits of the box shown before are dropped.
    void showBox(int number, RichTextControl* body);
    int number() const { return m_number; }

    // The three buttons of the top strip.
    void takeFromEditor();
    void putIntoEditor();
    void storeAndClose();

    QLabel* Label1;          // the number caption
    QPlainTextEdit* Text1;   // the plain area
    QLabel* Label2;          // the caption above the rich area
    RichTextControl* Rich1;  // the rich area
    PictureButton* Picture1; // take from the editor
    PictureButton* Picture2; // put into the editor
    PictureButton* Picture3; // store and close

private:
    AppContext& m_ctx;
    QPointer<RichTextControl> m_body;
    int m_number = 1;
};

} // namespace quillora
