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
    m_store = nullptr;
    m_pressedFetched = m_hoverFetched = true;
    m_normal = normal;
    m_pressed = pressed;
    m_hover = hover;
    m_showingPressed = false;
    showPicture(m_normal);
}

void PictureButton::setPictures(PictureStore& store, const QString& pictureName)
{
    setPictures(store.picture(pictureName), QPixmap());
    m_store = &store;
    m_pictureName = pictureName;
    m_pressedFetched = m_hoverFetched = false;
}

const QPixmap& PictureButton::pressedPicture()
{
    if (!m_pressedFetched) {
        m_pressedFetched = true;
        m_pressed = m_store->pressed(m_pictureName);
    }
    return m_pressed;
}

const QPixmap& PictureButton::hoverPicture()
{
    if (!m_hoverFetched) {
        m_hoverFetched = true;
        m_hover = m_store->find(m_pictureName + QStringLiteral("@hover"));
    }
    return m_hover;
}

void PictureButton::showPicture(const QPixmap& picture)
{
    if (!picture.isNull())
        setPixmap(picture);
}

void PictureButton::showHover(bool on)
{
    showPicture(on && !hoverPicture().isNull() ? m_hover : m_normal);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button shows the pressed picture; only the left button clicks.
    if (!pressedPicture().isNull()) {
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
    button->setPictures(pictures, pictureName);
}

} // namespace quillora
