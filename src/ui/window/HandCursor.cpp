/*
 * Gets the hand cursor from the picture store, hot spot (5, 0), and puts it on a control.
 */
#include "ui/window/HandCursor.h"
#include "library/PictureStore.h"

#include <QWidget>

namespace quillora {

QCursor handCursorShape(PictureStore& pictures)
{
    return pictures.cursor(QStringLiteral("Form2/HandCursor"), QPoint(5, 0), Qt::PointingHandCursor);
}

void HandCursor(QWidget* control, PictureStore& pictures)
{
    control->setCursor(handCursorShape(pictures));
}

} // namespace quillora
