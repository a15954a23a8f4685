#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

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

// The Qt platform the program should start on, given its environment, or empty for Qt's own choice.
// The windows place themselves (dragging, centring, hiding below the task bar), which a Wayland
// session refuses; when the session is Wayland (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland) and
// an X server is offered (DISPLAY set), "xcb" runs the program through XWayland. A platform the user
// chose with QT_QPA_PLATFORM is left alone.
QByteArray preferredPlatform(const QProcessEnvironment& environment);

} // namespace quillora
