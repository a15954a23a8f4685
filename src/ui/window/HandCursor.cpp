#include "ui/window/HandCursor.h"
#include "ui/window/PictureStore.h"

#include <QWidget>

namespace quillora {

QCursor handCursorShape(PictureStore& pictures)
{
    const QPixmap hand = pictures.picture(QStringLiteral("Form2/HandCursor"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, 5, 0);
}

void HandCursor(QWidget* control, PictureStore& pictures)
{
    control->setCursor(handCursorShape(pictures));
}

} // namespace quillora
