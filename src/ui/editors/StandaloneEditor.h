#pragma once
#include "ui/window/EditCommandSet.h"
#include "ui/window/SkinnedWindow.h"

namespace quillora {

class AppContext;
class CrashRecovery;
class RichTextControl;

// What the two stand-alone editors share: the body with its editing menu, and the text's way in and out.
// At load the main window's text comes in as plain text and the editor's body becomes the diary body the
// tool windows write into; "返回主界面" hands the plain text back to the main window (where it counts as
// a change), gives the main window its diary body back, shows it and unloads the editor. A close by the
// window system goes the same way, so the text is never left behind in a hidden editor.
class StandaloneEditor : public SkinnedWindow
{
    Q_OBJECT
public:
    ~StandaloneEditor() override;

    RichTextControl* Rich1;
    EditCommandSet* editCommands; // the menu "编辑", with Rich2 and Picture81

    // "返回主界面".
    void returnToMain();
    // Ctrl+S: the text goes to the main window, which saves its entry; this window stays.
    bool saveThroughMain();
    // Ctrl+N: saved as by Ctrl+S when changed, then a new entry here and in the main window.
    void newEntry();
    CrashRecovery* recovery() const { return m_recovery; }

protected:
    StandaloneEditor(const char* designerName, const QString& spokenName, AppContext& ctx,
                     EditCommandSet::Layout layout);

    // The main window's body as plain text into this body; this body becomes the diary body.
    void takeMainText();
    void closeEvent(QCloseEvent* event) override;

    AppContext& m_ctx;
    // The search's scope (SearchWalk) of the entry now in the body.
    quint64 m_searchScope = 0;

private:
    bool m_returned = false;
    bool m_mainTextUnsaved = false; // the text came in with changes the main window had not saved
    CrashRecovery* m_recovery = nullptr;
};

} // namespace quillora
