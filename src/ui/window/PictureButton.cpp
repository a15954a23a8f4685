#include "ui/window/PictureButton.h"
#include "library/PictureStore.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace quillora {

PictureButton::PictureButton(QWidget* parent, const QString& designerName) : QLabel(parent)
{
    if (!designerName.isEmpty())
        setObjectName(designerName);
    setAlignment(Qt::AlignCenter);
    installAccessibility();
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

void PictureButton::activate()
{
    if (isEnabled())
        emit clicked();
}

bool PictureButton::acts() const
{
    for (const QMetaMethod signal :
         {QMetaMethod::fromSignal(&PictureButton::clicked), QMetaMethod::fromSignal(&PictureButton::pressed),
          QMetaMethod::fromSignal(&PictureButton::released),
          QMetaMethod::fromSignal(&PictureButton::doubleClicked)}) {
        if (isSignalConnected(signal))
            return true;
    }
    const int dropped = metaObject()->indexOfSignal("dropped(quillora::PressDropButton*)");
    return dropped >= 0 && isSignalConnected(metaObject()->method(dropped));
}

void PictureButton::connectNotify(const QMetaMethod& signal)
{
    QLabel::connectNotify(signal);
    // A control that acts is reached by Tab (never by a click: a click must leave the focus where the
    // user writes).
    if (focusPolicy() == Qt::NoFocus && acts())
        setFocusPolicy(Qt::TabFocus);
}

QString PictureButton::spokenName() const
{
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (!toolTip().isEmpty())
        return toolTip();
    return text();
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            activate();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The keyboard's place: a dotted frame just inside the picture, as the style draws it on buttons.
    QPainter p(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    focus.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
}

namespace {

// A picture button to a screen reader: a push button named by its caption or tooltip, with the press
// action; a picture button that does nothing stays a picture (or a text) with that name.
class PictureButtonAccessible final : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(PictureButton* button) : QAccessibleWidget(button) {}
    // Asked each time: a window may give a control its action after a screen reader first met it.
    QAccessible::Role role() const override
    {
        if (pictureButton()->acts())
            return QAccessible::Button;
        return pictureButton()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return pictureButton()->spokenName();
        if (t == QAccessible::Description && pictureButton()->accessibleName().isEmpty())
            return {};
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        // A disabled button keeps its action (a screen reader says it is unavailable); the press
        // then does nothing.
        if (!pictureButton()->acts())
            return QAccessibleWidget::actionNames();
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            pictureButton()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureButton* pictureButton() const { return static_cast<PictureButton*>(widget()); }
};

QAccessibleInterface* pictureButtonAccessible(const QString& className, QObject* object)
{
    if (auto* button = qobject_cast<PictureButton*>(object);
        button && (className == QLatin1String("quillora::PictureButton") ||
                   className == QLatin1String("quillora::PressDropButton")))
        return new PictureButtonAccessible(button);
    return nullptr;
}

} // namespace

void PictureButton::installAccessibility()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(&pictureButtonAccessible);
    }
}

void PressLook(PictureButton* button, PictureStore& pictures, const QString& pictureName)
{
    button->setPictures(pictures, pictureName);
}

} // namespace quillora
