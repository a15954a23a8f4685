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
// nimyPIC) is declared by the side windows' own header.
#include "ui/anonymous/AnonymousSideWindows.h"
