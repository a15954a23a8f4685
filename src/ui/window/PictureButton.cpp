#include "ui/window/PictureButton.h"
#include "ui/window/PictureStore.h"

#include <QMouseEvent>

namespace quillora {

PictureButton::PictureButton(QWidget* parent, const QString& designerName) : QLabel(parent)
{
    if (!designerName.isEmpty())
        setObjectName(designerName);
    setAlignment(Qt::AlignCenter);
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& pressed, const QPixmap& hover)
{
    m_normal = normal;
    m_pressed = pressed;
    m_hover = hover;
    m_showingPressed = false;
    showPicture(m_normal);
}

void PictureButton::showPicture(const QPixmap& picture)
{
    if (!picture.isNull())
        setPixmap(picture);
}

void PictureButton::showHover(bool on)
{
    showPicture(on && !m_hover.isNull() ? m_hover : m_normal);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button shows the pressed picture; only the left button clicks.
    if (!m_pressed.isNull()) {
        m_showingPressed = true;
        showPicture(m_pressed);
    }
    emit pressed(event->button(), event->position().toPoint());
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_showingPressed) {
        m_showingPressed = false;
        showPicture(m_normal);
    }
    emit released(event->button(), event->position().toPoint());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && isEnabled())
        emit clicked();
    event->accept();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    // A double click is also a press: the press look and the release follow as usual.
    mousePressEvent(event);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        emit entered();
    QLabel::mouseMoveEvent(event);
}

void PressLook(PictureButton* button, PictureStore& pictures, const QString& pictureName)
{
    button->setPictures(pictures.picture(pictureName), pictures.pressed(pictureName),
                        pictures.find(pictureName + QStringLiteral("@hover")));
}

} // namespace quillora
