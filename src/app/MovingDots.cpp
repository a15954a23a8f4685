/*
 * Moves five Lamp dots around rectangular tracks on a window, stepping them on each timeout of
 * Timer1. The constructor creates each dot hidden at its track's corner (x0, y0) with phase 0.
 * start shows and raises the dots and starts the timer; stop stops it and hides them. On each
 * tick, timer1Tick picks a phase for every dot from its position in m_pos and steps it by Step
 * twips, and place moves the widget there.
 */
#include "app/MovingDots.h"
#include "ui/window/Lamp.h"
#include "ui/window/Twips.h"

#include <QTimer>

namespace quillora {

const std::array<MovingDots::Track, MovingDots::Count>& MovingDots::tracks()
{
    // Fields in Track order: size, x0, y0, x1, y1, clockwise, outline, fill.
    static const std::array<Track, Count> table{{
        {45, 4320, 2500, 7160, 4380, true, QColor(255, 255, 255), QColor(128, 255, 128)},
        {50, 840, 840, 6360, 2400, true, QColor(255, 255, 255), QColor(255, 255, 128)},
        {45, 3120, 1920, 4560, 2400, false, QColor(225, 249, 206), QColor(255, 255, 128)},
        {45, 600, 3120, 2880, 3600, false, QColor(255, 255, 192), QColor(128, 255, 128)},
        {45, 240, 3960, 3840, 4320, false, QColor(192, 255, 255), QColor(128, 255, 128)},
    }};
    return table;
}

MovingDots::MovingDots(QWidget* window) : QObject(window), Timer1(new QTimer(this))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(IntervalMs);
    connect(Timer1, &QTimer::timeout, this, &MovingDots::timer1Tick);
    for (int i = 0; i < Count; ++i) {
        const Track& t = tracks()[i];
        Shape5[i] = new Lamp(window, QStringLiteral("Shape5[%1]").arg(i), t.fill, t.outline);
        // Phase 0 matches no case of the switch, so the first tick's tests must set the phase;
        // every dot starts on its corner (x0, y0), where phase 1 matches.
        m_pos[i] = QPoint(t.x0, t.y0);
        placeTw(Shape5[i], t.x0, t.y0, t.size, t.size);
        Shape5[i]->hide();
    }
}

void MovingDots::start()
{
    for (Lamp* d : Shape5) {
        d->show();
        // Raised so the dots are drawn above their sibling widgets on the window.
        d->raise();
    }
    Timer1->start();
}

void MovingDots::stop()
{
    Timer1->stop();
    for (Lamp* d : Shape5)
        d->hide();
}

bool MovingDots::isRunning() const
{
    return Timer1->isActive();
}

void MovingDots::place(int dot)
{
    moveTw(Shape5[dot], m_pos[dot].x(), m_pos[dot].y());
}

void MovingDots::timer1Tick()
{
    for (int i = 0; i < Count; ++i) {
        const Track& t = tracks()[i];
        int& left = m_pos[i].rx();
        int& top = m_pos[i].ry();
        int& phase = m_phase[i];
        // All four tests first, a later match overriding an earlier one; then the move.
        if (t.clockwise) {
            // Track 0 as a worked example: phase 1 goes right from x 4320 to 7160, then phase 2
            // goes down to y 4380 and one step more, to 4420. The dot then snaps back to 4380
            // while it starts phase 3 to the left, passes x0 by one step in the same way, and
            // phase 4 climbs back up to y0.
            if (left == t.x0 && top <= t.y0)
                phase = 1;
            if (left == t.x1 && top == t.y0)
                phase = 2;
            if (left == t.x1 && top > t.y1)
                phase = 3;
            if (left < t.x0 && top == t.y1)
                phase = 4;
            switch (phase) {
            case 1:
                left += Step;
                top = t.y0;
                break;
            case 2:
                top += Step;
                left = t.x1;
                break;
            case 3:
                left -= Step;
                top = t.y1;
                break;
            case 4:
                top -= Step;
                left = t.x0;
                break;
            default:
                break;
            }
        } else {
            // The other direction goes down first, then right, then up, then left; it passes the
            // bottom-left and top-right corners by one step before it turns.
            if (left <= t.x0 && top == t.y0)
                phase = 1;
            if (left == t.x0 && top > t.y1)
                phase = 2;
            if (left > t.x1 && top == t.y1)
                phase = 3;
            if (left == t.x1 && top < t.y0)
                phase = 4;
            switch (phase) {
            case 1:
                top += Step;
                left = t.x0;
                break;
            case 2:
                left += Step;
                top = t.y1;
                break;
            case 3:
                top -= Step;
                left = t.x1;
                break;
            case 4:
                left -= Step;
                top = t.y0;
                break;
            default:
                break;
            }
        }
        // The widget is moved after the tests and the step, so it shows this tick's position.
        place(i);
    }
}

} // namespace quillora
