#pragma once
#include <QString>

class QWidget;

namespace quillora {

class AppContext;

// The windows of the anonymous mode by their designer names. The chooser and the default-style editor
// live in this folder; the antique-style editor, the restore tokens, the spare box window, the auto-browse
// reader, the help window and the store window are reached through the registry by these names and the
// small interfaces below.
namespace anonymous {
inline const QString Chooser = QStringLiteral("nimyFRM");
inline const QString DefaultEditor = QStringLiteral("nimyFRM1");
inline const QString AntiqueEditor = QStringLiteral("nimy1frm");
inline const QString DefaultEditorToken = QStringLiteral("nimyHRYR");
inline const QString SpareBoxWindow = QStringLiteral("nimyBKfrm");
inline const QString AutoBrowseReader = QStringLiteral("nimyVIWEfrm");
inline const QString HelpWindow = QStringLiteral("nimyfrmHElP");
inline const QString Store = QStringLiteral("nimyPIC");
inline const QString SignIn = QStringLiteral("DGLU");
} // namespace anonymous

// What the chooser needs of either anonymous editor (nimyFRM1, nimy1frm): a category to work in. The
// chooser has already written the folder into the program-wide SignInMode (CurrentDiaryFolder); the
// editor shows the caption and points its diary list at the folder. The chooser shows the editor
// afterwards.
class AnonymousEditorInterface
{
public:
    virtual ~AnonymousEditorInterface() = default;
    virtual void openCategory(const QString& caption, const QString& folder) = 0;
};

// The spare box window nimyBKfrm as the default-style editor's nine markers use it: show box number
// 1..9, its number caption set and its two areas filled from that box's slots of the store window
// nimyPIC (plain text, and the rich slot's text). Its own buttons store the box back and exchange text
// with the editor's body, which it reaches as the context's diary body.
class SpareBoxWindowInterface
{
public:
    virtual ~SpareBoxWindowInterface() = default;
    virtual void showBox(int number) = 0;
};

// The auto-browse reader nimyVIWEfrm: reads the plain text it is handed, from the top of its frame.
// It restarts from the context's diary body; when it closes it unloads itself through the registry, and
// the editor that opened it moves its markers back to "off".
class AutoBrowseReaderInterface
{
public:
    virtual ~AutoBrowseReaderInterface() = default;
    virtual void startReading(const QString& plainText) = 0;
};

// The window of that name, loaded on first reference. When the program has no such window the user is
// told so in a message box and the result is null, so a command that needs it does nothing rather than
// leave the user without a window.
QWidget* requireWindow(AppContext& ctx, const QString& designerName);

// Unloads the window once the event that is running now has finished, so that a window can unload itself
// from one of its own handlers. Nothing happens when the window is gone by then or was loaded afresh.
void unloadWhenIdle(AppContext& ctx, QWidget* window);

} // namespace quillora
