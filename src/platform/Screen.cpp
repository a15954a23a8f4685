/*
 * Reads the primary screen through Qt, with a 1024×768 screen assumed when there is none.
 * Available geometry is translated so that it is relative to that screen's top-left corner.
 * composites() answers true for Wayland and, on X11, asks whether any client owns the compositing
 * manager selection for the display's screen.
 */
#include "platform/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace quillora {

QSize SystemScreen::size() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

QPoint SystemScreen::cursorPos() const
{
    return QCursor::pos();
}

int SystemScreen::availableHeight() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().height() : size().height();
}

QRect SystemScreen::availableGeometry() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // A screen at (1920, 0) with an available area of (1920, 30, 1920×1050) gives (0, 30,
    // 1920×1050).
    return s ? s->availableGeometry().translated(-s->geometry().topLeft()) : QRect(QPoint(0, 0), size());
}

bool SystemScreen::composites() const
{
    const QString platform = QGuiApplication::platformName();
    // A Wayland session is drawn by its compositor, always.
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
#if QT_CONFIG(xcb)
    // On X11 a compositing manager owns the selection _NET_WM_CM_S<screen> while it runs.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // The screen number is the one the display's name gives (":0.1"), 0 without one.
    int screenNumber = 0;
    // "host:0.1" gives 1: the dot after the last colon is read. ":0" has no dot, and the number
    // stays 0.
    if (const char* display = std::getenv("DISPLAY")) {
        const char* colon = std::strrchr(display, ':');
        const char* dot = colon ? std::strchr(colon, '.') : nullptr;
        if (dot)
            screenNumber = std::atoi(dot + 1);
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    // only_if_exists is 1, so the atom is not created. If no compositing manager has ever made it,
    // the reply is XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    // xcb replies are malloc'd, so each is released with free once its field has been copied.
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner)
        return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
#else
    return false;
#endif
}

} // namespace quillora
