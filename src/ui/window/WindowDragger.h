#pragma once
#include <QObject>
#include <QPointF>

class QWidget;

namespace quillora {

// Moves a borderless window while the left button is held on its surface: the press point is kept
// under the pointer. The window's own surface is watched; further surfaces (a picture that fills the
// window) can be attached. No clamping to the screen.
class WindowDragger : public QObject
{
    Q_OBJECT
public:
    explicit WindowDragger(QWidget* window);
    void attachSurface(QWidget* surface);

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
    float m_grabOffsetX = 0;
    float m_grabOffsetY = 0;
};

} // namespace quillora
