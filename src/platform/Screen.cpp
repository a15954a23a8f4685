#include "platform/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace quillora {

QSize SystemScreen::size() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

QPoint SystemScreen::cursorPos() const
{
    return QCursor::pos();
}

int SystemScreen::availableHeight() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().height() : size().height();
}

QRect SystemScreen::availableGeometry() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().translated(-s->geometry().topLeft()) : QRect(QPoint(0, 0), size());
}

} // namespace quillora
