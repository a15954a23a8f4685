/*
 * Resizes a borderless window from its bottom-right grip. A left press calls start(), which hands
 * the resize to the window system, or else records the press point and the window size for
 * follow() to use on each move. The grip's own resize ends on the left release, or as soon as the
 * pointer asks for less than the minimum size.
 */
#include "ui/window/ResizeGrip.h"

#include <QMouseEvent>
#include <QWindow>

namespace quillora {

ResizeGrip::ResizeGrip(QWidget* window, const QString& designerName) : QLabel(window), m_window(window)
{
    setObjectName(designerName);
    // The system's diagonal sizing pointer, top-left to bottom-right, instead of the hand.
    setCursor(Qt::SizeFDiagCursor);
}

bool ResizeGrip::start(QPoint globalPointer)
{
    // Ends any resize of the grip's own before a new one starts, so each started() it emitted is
    // followed by its ended().
    end();
    QWindow* handle = m_window->windowHandle();
    m_bySystem = handle && handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
    if (!m_bySystem) {
        m_following = true;
        m_pressPointer = globalPointer;
        m_pressSize = m_window->size();
    }
    emit started(m_bySystem);
    return m_bySystem;
}

void ResizeGrip::end()
{
    if (!m_following)
        return;
    m_following = false;
    emit ended();
}

void ResizeGrip::follow(QPoint globalPointer)
{
    if (!m_following)
        return;
    const QPoint moved = globalPointer - m_pressPointer;
    // Example: press size 400 x 300, pointer moved by (-150, 20), minimum 300 x 200, maximum
    // larger. Wanted is 250 x 320, the window gets 300 x 320, and because the width asked for is
    // below the minimum, the resize ends.
    const QSize wanted(m_pressSize.width() + moved.x(), m_pressSize.height() + moved.y());
    const QSize minimum = m_window->minimumSize();
    const QSize size = wanted.expandedTo(minimum).boundedTo(m_window->maximumSize());
    m_window->resize(size);
    // Asked for less than the minimum: the resize stops here, as the window system's would.
    if (wanted.width() < minimum.width() || wanted.height() < minimum.height())
        end();
}

void ResizeGrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        start(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ResizeGrip::mouseMoveEvent(QMouseEvent* event)
{
    if (m_following) {
        follow(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QLabel::mouseMoveEvent(event);
}

void ResizeGrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        end();
    QLabel::mouseReleaseEvent(event);
}

} // namespace quillora
