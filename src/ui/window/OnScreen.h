#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace quillora {

class Screen;

// Every window that the program places itself goes through here, so none opens partly off the screen:
// the place asked for is kept, moved in by as little as it takes for the whole window to lie in the
// screen's available area (without the task bar and the desktop's panels). A window is never shrunk;
// one larger than the area keeps its top left corner in it.
QPoint keptInside(QPoint wanted, QSize size, const QRect& available);
// Moves a window to a point of the screen (pixels), kept inside the available area.
void placeOnScreen(QWidget* window, QPoint wanted, const Screen& screen);
// The same with the point in twips.
void placeOnScreenTw(QWidget* window, int xTw, int yTw, const Screen& screen);
// Centres a window on the screen, moved in where the desktop's panels would cover part of it.
void centreOnScreen(QWidget* window, const Screen& screen);

// Places a small window that serves another one (a reader, a box of spare text) inside the available
// area where it covers as few as the screen allows of the areas that must stay reachable (the served
// window's controls, in screen pixels), and as little of them; then as little as it can of the served
// window itself; among equal places, the one nearest to the served window's right side wins.
void placeClearOf(QWidget* window, const QRect& served, const std::vector<QRect>& keepReachable,
                  const Screen& screen);

} // namespace quillora
