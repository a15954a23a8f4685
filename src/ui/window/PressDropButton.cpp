/*
 * Carries a press from one button to another: a press grabs the mouse and shows a DropOutline over
 * the top-level window, moves drag the outline with the pointer, and a release of the same mouse
 * button ends the carry and emits dropped() on the press-and-drop button under the pointer. Each
 * button makes its outline once and hides it between carries.
 */
#include "ui/window/PressDropButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace quillora {

// The carried control's outline: a dotted frame of the control's size, drawn over the window and
// invisible to the mouse, so the control under the pointer stays findable.
class DropOutline : public QWidget
{
public:
    explicit DropOutline(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("PressDropOutline"));
        // Without this, the widget found under the pointer at the release could be the outline
        // itself rather than the button beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Black dashes over white ones: visible on light and dark skins alike.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        QPen dash(Qt::black, 1, Qt::DashLine);
        dash.setDashPattern({2, 2});
        p.setPen(dash);
        p.drawRect(r);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
};

PressDropButton::PressDropButton(QWidget* parent, const QString& designerName)
    : PictureButton(parent, designerName)
{
}

PressDropButton::~PressDropButton()
{
    // The outline is a child of the window, not of this button, so it is deleted here; the
    // QPointer is null once the window has deleted it first, and then this does nothing.
    delete m_outline;
}

QWidget* PressDropButton::outline() const
{
    return m_outline;
}

PressDropButton* PressDropButton::buttonAt(const QPoint& globalPos, QWidget* window)
{
    QWidget* under = QApplication::widgetAt(globalPos);
    if (!under && window)
        under = window->childAt(window->mapFromGlobal(globalPos));
    for (QWidget* w = under; w; w = w->parentWidget()) {
        if (auto* button = qobject_cast<PressDropButton*>(w))
            return button->isEnabled() && button->isVisible() ? button : nullptr;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void PressDropButton::mousePressEvent(QMouseEvent* event)
{
    PictureButton::mousePressEvent(event);
    // A second mouse button pressed during a carry, or a press on a disabled button, still shows
    // the press look but starts no carry.
    if (m_carrying || !isEnabled())
        return;
    m_carrying = true;
    m_button = event->button();
    m_grabOffset = event->position().toPoint();
    grabMouse();
    if (!m_outline)
        m_outline = new DropOutline(window());
    m_outline->resize(size());
    moveOutline(event->globalPosition().toPoint());
    m_outline->raise();
    m_outline->show();
}

void PressDropButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_carrying)
        moveOutline(event->globalPosition().toPoint());
    PictureButton::mouseMoveEvent(event);
}

void PressDropButton::moveOutline(const QPoint& globalPos)
{
    if (m_outline)
        m_outline->move(window()->mapFromGlobal(globalPos - m_grabOffset));
}

void PressDropButton::activate()
{
    if (isEnabled())
        emit dropped(this);
}

void PressDropButton::endCarry()
{
    m_carrying = false;
    m_button = Qt::NoButton;
    releaseMouse();
    if (m_outline)
        m_outline->hide();
}

void PressDropButton::mouseReleaseEvent(QMouseEvent* event)
{
    PictureButton::mouseReleaseEvent(event);
    if (!m_carrying || event->button() != m_button)
        return;
    endCarry();
    // The target's action runs last: it may change or hide any control, this one included.
    if (PressDropButton* target = buttonAt(event->globalPosition().toPoint(), window()))
        emit target->dropped(this);
}

} // namespace quillora
