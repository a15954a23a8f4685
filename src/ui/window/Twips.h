#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

class QWidget;

namespace quillora {

// Window positions and sizes are kept in twips, as the window layouts give them, and pass through this
// one conversion: 15 twips per device-independent pixel.
inline constexpr int TwipsPerPixel = 15;

inline int px(double twips)
{
    return int(std::lround(twips / TwipsPerPixel));
}
inline double twips(double pixels)
{
    return pixels * TwipsPerPixel;
}
inline QPoint pointTw(int x, int y)
{
    return {px(x), px(y)};
}
inline QSize sizeTw(int w, int h)
{
    return {px(w), px(h)};
}
inline QRect rectTw(int x, int y, int w, int h)
{
    return {pointTw(x, y), sizeTw(w, h)};
}

// Places a control at x, y with size w x h, all in twips.
void placeTw(QWidget* control, int x, int y, int w, int h);
// Moves a control to x, y in twips, size unchanged.
void moveTw(QWidget* control, int x, int y);

} // namespace quillora
