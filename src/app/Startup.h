#pragma once
#include <QByteArray>
#include <QStringList>

class QProcessEnvironment;

namespace quillora {

class AppContext;

// What every start does before the first window: the data layout below the program folder is made
// complete (only what is missing), the windows are registered. Returns the paths it could not create.
QStringList prepareProgram(AppContext& ctx);

// The Qt platform the program should start on, given its environment, or empty for Qt's own choice.
// The windows place themselves (dragging, centring, hiding below the task bar), which a Wayland
// session refuses; when the session is Wayland (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland) and
// an X server is offered (DISPLAY set), "xcb" runs the program through XWayland. A platform the user
// chose with QT_QPA_PLATFORM is left alone.
QByteArray preferredPlatform(const QProcessEnvironment& environment);

} // namespace quillora
