#pragma once
#include "ui/editors/StandaloneEditor.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace quillora {

class PictureButton;
class StatusLine;

// The transparent editor: a large body behind see-through glass, a list of one-click commands on its
// left, a search that walks through the hits from where the last search of the program stopped, a
// repeat-insert, and the name the entry will be saved under in the main window.
class TransparentEditor : public StandaloneEditor
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "FormNEW1";
    // The restore token that stands in for this window while it is minimised.
    static constexpr const char* TokenName = "nimyhrYR2";

    explicit TransparentEditor(AppContext& ctx);

    // The 21 commands of the list, in list order.
    static const QStringList& commandCaptions();
    void runCommand(int row);

    // --- the window's procedures ---
    void findNext();
    void repeatInsert();
    // Shows the restore token at the top-right corner of the screen and hides this window; false, and
    // the window stays, when no token can stand in for it.
    bool minimise();

    // The most copies one repeat-insert makes: what its 16-bit counter can count.
    static constexpr int MaxCopies = 32767;

    // --- controls ---
    StatusLine* Label7; // the entry's name
    QListWidget* List1;
    PictureButton* Picture1; // 返回主界面
    PictureButton* Picture2; // 透明度减小
    PictureButton* Picture3; // 透明度增加
    QLabel* Label6;          // the search label and result
    QLineEdit* Text3;        // what to find
    PictureButton* Picture4; // 搜索
    QLabel* Label1;
    QLineEdit* Text1; // how often to insert
    QLabel* Label2;
    QLineEdit* Text2;        // what to insert
    PictureButton* Picture5; // 插入

private:
    void showEntryName();
};

} // namespace quillora
