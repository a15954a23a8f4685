#include "ui/window/WindowDragger.h"
#include "ui/window/Twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace quillora {

// A Wayland session ignores a program's own placing of its windows.
static bool platformRefusesPlacing()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

WindowDragger::WindowDragger(QWidget* window)
    : QObject(window), m_window(window), m_useSystemMove(platformRefusesPlacing())
{
    window->installEventFilter(this);
}

void WindowDragger::attachSurface(QWidget* surface)
{
    surface->installEventFilter(this);
}

// Whole-number rounding with halves to even.
static long long roundHalfEven(double v)
{
    return std::llround(std::nearbyint(v));
}

void WindowDragger::press(Qt::MouseButton button, QPointF pointTwips)
{
    if (button != Qt::LeftButton)
        return; // a right-button press (or any other) does nothing
    if (m_useSystemMove) {
        QWindow* handle = m_window->windowHandle();
        m_systemMoving = handle && handle->startSystemMove();
        if (m_systemMoving)
            return;
    }
    // The frame corrections are zero for a borderless window; a framed one keeps the grab point under
    // the pointer by adding the side frame and the title bar.
    const QRect outer = m_window->frameGeometry();
    const QRect inner = m_window->geometry();
    const double widthDiff = twips(outer.width() - inner.width());
    const double heightDiff = twips(outer.height() - inner.height());
    const long long side = roundHalfEven(widthDiff) / 2;
    m_grabOffsetX = float(pointTwips.x() + double(side));
    m_grabOffsetY = float(pointTwips.y() + heightDiff - double(side));
    m_dragging = true;
}

void WindowDragger::move(QPoint screenPointer)
{
    if (!m_dragging)
        return;
    const double left = twips(screenPointer.x()) - m_grabOffsetX;
    const double top = twips(screenPointer.y()) - m_grabOffsetY;
    m_window->move(px(left), px(top));
    emit moved();
}

void WindowDragger::release()
{
    m_dragging = false;
    m_systemMoving = false;
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event)
{
    auto* surface = qobject_cast<QWidget*>(watched);
    if (!surface)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPointF inWindow =
            surface == m_window ? e->position() : QPointF(surface->mapTo(m_window, e->position().toPoint()));
        press(e->button(), QPointF(twips(inWindow.x()), twips(inWindow.y())));
        return false;
    }
    case QEvent::MouseMove:
        if (m_dragging)
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return false;
    case QEvent::MouseButtonRelease:
        release();
        return false;
    default:
        return false;
    }
}

} // namespace quillora
