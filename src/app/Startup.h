#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;
class QProcessEnvironment;

namespace quillora {

class AppContext;
class SignInWindow;

// The data layout below the program folder made complete (only what is missing) and the windows
// registered, at once. Returns the paths it could not create. For tests and tools that start as the
// program does without its first window.
QStringList prepareProgram(AppContext& ctx);

// The main window's status line after the start made an older diary's files the user's alone.
QString privateDiaryNotice(int mended);

// The program's start: the windows registered and the sign-in window shown; once it is on screen, the
// data layout is made complete and a path that could not be made is said in a message (a first start
// makes 37 folders and writes three files to disk, a good part of the start, and nothing reads them
// before a sign-in). \a prepared runs after that. Null when the sign-in window cannot be made.
SignInWindow* startProgram(AppContext& ctx, std::function<void()> prepared = {});

// One copy of the program only, checked as the user signs in, before the main window is made: when
// another copy runs, that copy is asked to come forward, this one ends, and the answer is false. Else
// this copy claims the program's name, so that a later copy brings its main window forward, and the
// answer is true.
bool claimSingleCopy(AppContext& ctx);

// The Qt platform the program should start on, given its environment, or empty for Qt's own choice.
// The windows place themselves (dragging, centring, hiding below the task bar), which a Wayland
// session refuses; when the session is Wayland (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland) and
// an X server is offered (DISPLAY set), "xcb" runs the program through XWayland. A platform the user
// chose with QT_QPA_PLATFORM is left alone.
QByteArray preferredPlatform(const QProcessEnvironment& environment);

// What keeps the program from opening a window, given its environment, in words for the user (what is
// missing and the Debian package that brings it), or empty when a display is there. The windows need
// an X server: on a Wayland session that is XWayland. A platform the user chose with QT_QPA_PLATFORM
// is left to Qt.
QString missingDisplay(const QProcessEnvironment& environment);

// Qt's own Chinese translations (qtbase_zh_CN from Debian's qt6-translations-l10n), so that the font,
// colour, file, print and message dialogs speak the program's language. False when they are not
// installed; the dialogs then stay English.
bool installQtTranslations(QCoreApplication& app);

} // namespace quillora
