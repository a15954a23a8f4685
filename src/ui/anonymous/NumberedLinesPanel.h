#pragma once
#include "ui/window/FacedPanel.h"

class QLabel;
class QLineEdit;

namespace quillora {

class Dialogs;
class PictureButton;
class PictureStore;
class RichTextControl;

// The numbered-lines tool of the default-style editor, laid over the body: text before and after the
// number, the first and the last number and the gap. Generate appends the numbered lines to the end of
// the body as one step the user can undo; a gap or a range that would never end is refused with a
// message. Two further buttons embed a new word-processor document or a new picture object, which the
// window runs.
class NumberedLinesPanel : public FacedPanel
{
    Q_OBJECT
public:
    NumberedLinesPanel(QWidget* parent, const QString& designerName, PictureStore& pictures, Dialogs& dialogs,
                       RichTextControl* body);

    void generate();
    void reset();

    QLineEdit* Text3;         // text before the number
    QLineEdit* Text4;         // text after the number
    QLineEdit* Text5;         // first number
    QLineEdit* Text6;         // last number
    QLineEdit* Text7;         // gap
    QLabel* Label7;           // 数字应由小到大
    PictureButton* Picture25; // generate
    PictureButton* Picture26; // reset
    PictureButton* Picture27; // embed a word-processor document
    PictureButton* Picture28; // embed a picture object
    PictureButton* Picture29; // close

signals:
    void wordObjectClicked();
    void paintObjectClicked();

private:
    Dialogs& m_dialogs;
    RichTextControl* m_body;
};

} // namespace quillora
