/*
 * Sets a control's geometry or position from twips, converted by the platform helpers.
 */
#include "ui/window/Twips.h"

#include <QWidget>

namespace quillora {

void placeTw(QWidget* control, int x, int y, int w, int h)
{
    control->setGeometry(rectTw(x, y, w, h));
}

void moveTw(QWidget* control, int x, int y)
{
    control->move(pointTw(x, y));
}

} // namespace quillora
