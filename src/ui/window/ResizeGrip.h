#pragma once
#include <QLabel>
#include <QPoint>
#include <QSize>

namespace quillora {

// The grip at the bottom-right corner of a resizable borderless window. A left press on it hands the
// window to the window system's own resize from that corner. Where the window system refuses (no window
// manager, the offscreen platform), the grip resizes the window itself while the button is held, by
// following the pointer.
//
// Either way the window never becomes smaller than its minimum size: the window system is told the
// minimum, and the grip's own resize ends as soon as the pointer asks for less, leaving the window at
// its minimum in that direction. end() ends a running resize of the grip's own at once.
class ResizeGrip : public QLabel
{
    Q_OBJECT
public:
    ResizeGrip(QWidget* window, const QString& designerName);

    // Starts a resize from the bottom-right corner; true when the window system runs it.
    bool start(QPoint globalPointer);
    void end();
    // The grip's own resize is running (the window system's is not seen from here).
    bool isResizing() const { return m_following; }
    // The last resize went through the window system.
    bool lastStartBySystem() const { return m_bySystem; }

    // The grip's own resize: the pointer moved to a screen point.
    void follow(QPoint globalPointer);

signals:
    void started(bool bySystem);
    void ended();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* m_window;
    bool m_following = false;
    bool m_bySystem = false;
    QPoint m_pressPointer;
    QSize m_pressSize;
};

} // namespace quillora
