#pragma once
#include "platform/richtext/AppendToSelection.h"
#include "ui/window/SkinnedWindow.h"

#include <array>

class QPlainTextEdit;

namespace quillora {

class AppContext;
class PictureButton;
class RichTextControl;

// The spare-text panel: three spare boxes that take the diary's whole text (导入) and give their text
// back into the diary at the selection (导出), and three free rich boxes. Nothing of it is saved; it
// keeps its text while the program runs, hidden or shown.
class BYpicform : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "BYpicform";

    explicit BYpicform(AppContext& ctx);

    // The main window's save appends the diary's text to spare box 3 (a leading line break included).
    void appendToBox3(const QString& text);
    // The box's text as the program's texts carry it, lines ended by CR LF.
    static QString boxText(const QPlainTextEdit* box);

    QPlainTextEdit* Text15; // spare box 1
    QPlainTextEdit* Text16; // spare box 2
    QPlainTextEdit* Text14; // spare box 3
    RichTextControl* Rich1;
    RichTextControl* Rich2;
    RichTextControl* Rich3;
    PictureButton* Picture75; // 导入 of box 1
    PictureButton* Picture76; // 导出 of box 1
    PictureButton* Picture77;
    PictureButton* Picture78;
    PictureButton* Picture79;
    PictureButton* Picture80;
    PictureButton* Picture1; // close

private:
    RichTextControl* diaryBody() const;
    void importInto(QPlainTextEdit* box);
    void exportFrom(const QPlainTextEdit* box);

    AppContext& m_ctx;
};

} // namespace quillora
