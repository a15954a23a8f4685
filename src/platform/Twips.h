#pragma once
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <cmath>

namespace quillora {

// Window positions and sizes are kept in twips, as the window layouts give them, and pass through this
// one conversion: 15 twips per device-independent pixel. The windows and the pictures painted for them
// both use it.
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
// Unrounded, for drawing a picture's details exactly where the controls will sit.
inline QRectF rectTwF(double x, double y, double w, double h)
{
    return {x / TwipsPerPixel, y / TwipsPerPixel, w / TwipsPerPixel, h / TwipsPerPixel};
}

} // namespace quillora
