#include "ui/window/OnScreen.h"
#include "platform/Screen.h"
#include "platform/Twips.h"

#include <QWidget>

#include <algorithm>
#include <limits>

namespace quillora {

QPoint keptInside(QPoint wanted, QSize size, const QRect& available)
{
    // Right and bottom first, so a window too large for the area ends with its top left corner in it.
    int x = std::min(wanted.x(), available.left() + available.width() - size.width());
    int y = std::min(wanted.y(), available.top() + available.height() - size.height());
    x = std::max(x, available.left());
    y = std::max(y, available.top());
    return {x, y};
}

void placeOnScreen(QWidget* window, QPoint wanted, const Screen& screen)
{
    window->move(keptInside(wanted, window->size(), screen.availableGeometry()));
}

void placeOnScreenTw(QWidget* window, int xTw, int yTw, const Screen& screen)
{
    placeOnScreen(window, pointTw(xTw, yTw), screen);
}

void centreOnScreen(QWidget* window, const Screen& screen)
{
    // The middle of the whole screen, as the windows have always stood; moved in only where the desktop's
    // panels would cover part of the window there.
    const QSize whole = screen.size();
    placeOnScreen(
        window, {whole.width() / 2 - window->width() / 2, whole.height() / 2 - window->height() / 2}, screen);
}

namespace {

// How much of some areas a place covers: first how many of them it touches, then how many pixels.
struct Cover
{
    qint64 areas = 0;
    qint64 pixels = 0;
    bool operator<(const Cover& other) const
    {
        return areas != other.areas ? areas < other.areas : pixels < other.pixels;
    }
    bool operator==(const Cover&) const = default;
};

Cover coverOf(const QRect& place, const std::vector<QRect>& areas)
{
    Cover cover;
    for (const QRect& area : areas) {
        const QRect common = place & area;
        if (common.isEmpty())
            continue;
        ++cover.areas;
        cover.pixels += qint64(common.width()) * common.height();
    }
    return cover;
}

} // namespace

void placeClearOf(QWidget* window, const QRect& served, const std::vector<QRect>& keepReachable,
                  const Screen& screen)
{
    const QRect available = screen.availableGeometry();
    const QSize size = window->size();
    // Beside each edge of the served window, along each of its edges, and against each edge of the area.
    const int xs[] = {served.right() + 1, served.left() - size.width(),
                      served.left(),      served.right() + 1 - size.width(),
                      available.left(),   available.right() + 1 - size.width()};
    const int ys[] = {served.bottom() + 1, served.top() - size.height(),
                      served.top(),        served.bottom() + 1 - size.height(),
                      available.top(),     available.bottom() + 1 - size.height()};
    const QPoint nearSide(served.right() + 1, served.top());
    QPoint best = keptInside(nearSide, size, available);
    Cover bestControls{std::numeric_limits<qint64>::max(), 0}, bestServed;
    int bestDistance = 0;
    for (int x : xs) {
        for (int y : ys) {
            const QPoint at = keptInside({x, y}, size, available);
            const QRect place(at, size);
            const Cover controls = coverOf(place, keepReachable);
            const Cover onServed = coverOf(place, {served});
            const int distance = (at - nearSide).manhattanLength();
            if (controls < bestControls || (controls == bestControls && onServed < bestServed) ||
                (controls == bestControls && onServed == bestServed && distance < bestDistance)) {
                best = at;
                bestControls = controls;
                bestServed = onServed;
                bestDistance = distance;
            }
        }
    }
    window->move(best);
}

} // namespace quillora
