#pragma once
#include "ui/window/PictureButton.h"

#include <QPointer>

namespace quillora {

class DropOutline;

// A label or small picture of the main window whose action runs when a press that began on such a
// button ends: the mouse button goes down on it, the control's outline follows the pointer while the
// button is held, and at the release the action of the press-and-drop button under the pointer runs
// (normally the same one; another one's action if the pointer is over it; nothing over anything else).
//
// It works with the mouse grab and the widget under the pointer at the release, not a drag-and-drop
// loop of its own, so it behaves the same on every platform, headless ones included.
class PressDropButton : public PictureButton
{
    Q_OBJECT
public:
    explicit PressDropButton(QWidget* parent, const QString& designerName = QString());
    ~PressDropButton() override;

    // True between the press and the release.
    bool isCarrying() const { return m_carrying; }
    // The outline drawn while carrying (null otherwise); it belongs to the top-level window.
    QWidget* outline() const;

    // The enabled, visible press-and-drop button at a point of the screen, or null. window is the
    // top-level window to look in when the platform cannot tell which window is under the point.
    static PressDropButton* buttonAt(const QPoint& globalPos, QWidget* window);

    // The keyboard's press: its own action, as a press that ends over it.
    void activate() override;

signals:
    // This button's action: a press that started on source ended over this button.
    void dropped(quillora::PressDropButton* source);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void moveOutline(const QPoint& globalPos);
    void endCarry();

    bool m_carrying = false;
    Qt::MouseButton m_button = Qt::NoButton;
    QPoint m_grabOffset; // the press point inside the control, so the outline keeps it under the pointer
    QPointer<DropOutline> m_outline;
};

} // namespace quillora
