#pragma once
#include <QString>

class QWidget;

namespace quillora {

class AppContext;
class RichTextControl;

// The windows of the anonymous mode by their designer names.
namespace anonymous {
inline const QString ChooserName = QStringLiteral("nimyFRM");
inline const QString DefaultEditorName = QStringLiteral("nimyFRM1");
inline const QString AntiqueEditorName = QStringLiteral("nimy1frm");
inline const QString SpareBoxWindowName = QStringLiteral("nimyBKfrm");
inline const QString ReaderName = QStringLiteral("nimyVIWEfrm");
inline const QString HelpWindowName = QStringLiteral("nimyfrmHElP");
inline const QString StoreName = QStringLiteral("nimyPIC");
inline const QString SignInName = QStringLiteral("DGLU");
} // namespace anonymous

// The window of that name, loaded on first reference. When the program has no such window the user is
// told so in a message box and the result is null, so a command that needs it does nothing rather than
// leave the user without a window.
QWidget* requireWindow(AppContext& ctx, const QString& designerName);

// Unloads the window once the event that is running now has finished, so that a window can unload itself
// from one of its own handlers. Nothing happens when the window is gone by then or was loaded afresh.
void unloadWhenIdle(AppContext& ctx, QWidget* window);

} // namespace quillora

// What the editors call of the side windows (restore tokens, spare box window, reader, help, the store
// nimyPIC) is declared by the side windows' own header. Until that header is part of the program, the
// same calls are declared below and reach the windows through the registry by name; a window the
// program does not have yet is reported by requireWindow.
#if __has_include("ui/anonymous/AnonymousSideWindows.h")
#include "ui/anonymous/AnonymousSideWindows.h"
#else
namespace quillora {

// The designer name of the default-style editor's restore token.
namespace token {
inline constexpr const char* DefaultEditor = "nimyHRYR";
} // namespace token

// What the category chooser does to the editor of either style: the caption of the chosen category,
// and the editor's diary list pointed at the category's anonymous folder (CurrentDiaryFolder).
class AnonymousEditor
{
public:
    virtual ~AnonymousEditor() = default;
    virtual void openCategory(const QString& caption, const QString& folder) = 0;
};

// What a spare box window offers: show box number 1..9 (its number, its plain text, its rich slot's
// text), exchanging text with the given body.
class SpareBoxWindowInterface
{
public:
    virtual ~SpareBoxWindowInterface() = default;
    virtual void showBox(int number, RichTextControl* body) = 0;
};

// What an auto-browse reader offers: scroll the body's plain text of this moment from the top.
class AutoBrowseReaderInterface
{
public:
    virtual ~AutoBrowseReaderInterface() = default;
    virtual void readFrom(RichTextControl* body) = 0;
};

namespace anonymous {

// Minimise: the named restore token is placed at the screen's top right corner and shown, the editor
// hidden. Null, and the editor stays, when there is no token.
QWidget* minimiseToToken(AppContext& ctx, QWidget* editor, const char* tokenName);
// Spare box marker n (1..9): the spare box window shows box n and exchanges text with the body.
QWidget* openSpareBox(AppContext& ctx, int number, RichTextControl* body);
// "打开自动浏览": the reader scrolls the body's plain text of this moment.
QWidget* openAutoBrowse(AppContext& ctx, RichTextControl* body);
// "关闭自动浏览": closes a running reader; nothing when none runs.
void closeAutoBrowse(AppContext& ctx);
// "简要说明": the anonymous help window.
void openHelp(AppContext& ctx);
// The close of either anonymous editor: the spare box window, the store (emptying the spare boxes),
// the help window and the reader are unloaded.
void closeSideWindows(AppContext& ctx);

} // namespace anonymous

} // namespace quillora
#endif
