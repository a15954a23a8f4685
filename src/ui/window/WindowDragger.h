#pragma once
#include <QObject>
#include <QPointF>

class QWidget;

namespace quillora {

// Moves a borderless window while the left button is held on its surface: the press point is kept
// under the pointer. The window's own surface is watched; further surfaces (a picture that fills the
// window) can be attached. No clamping to the screen. Where the window system does not let a program
// place its own windows (a Wayland session), the press hands the drag to the window system's own move;
// when that is not offered either, the drag moves the window itself as everywhere else.
class WindowDragger : public QObject
{
    Q_OBJECT
public:
    explicit WindowDragger(QWidget* window);
    void attachSurface(QWidget* surface);

    // Whether a press first asks the window system to move the window. On by default where the
    // platform refuses to place windows.
    bool usesSystemMove() const { return m_useSystemMove; }
    void setUseSystemMove(bool on) { m_useSystemMove = on; }
    // True while the window system moves the window after a press (nothing to do until the release).
    bool isSystemMoving() const { return m_systemMoving; }

    bool isDragging() const { return m_dragging; }
    QPointF grabOffsetTwips() const { return {m_grabOffsetX, m_grabOffsetY}; }

    // The three steps: a press at a point of the window's inner area (twips), a move to the pointer's
    // screen position (pixels), the release.
    void press(Qt::MouseButton button, QPointF pointTwips);
    void move(QPoint screenPointer);
    void release();

signals:
    void moved(); // after each move while dragging; windows hang their own refreshes on it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    bool m_dragging = false;
    bool m_useSystemMove;
    bool m_systemMoving = false;
    float m_grabOffsetX = 0;
    float m_grabOffsetY = 0;
};

} // namespace quillora
