#pragma once
#include <QColor>
#include <QObject>
#include <QPoint>
#include <array>

class QTimer;
class QWidget;

namespace quillora {

class Lamp;

// The five small dots of start screen 2 that travel round their rectangles, 40 twips per 100 ms tick.
// Dots 1 and 2 go clockwise, dots 3 to 5 the other way; each passes 40 twips beyond two corners
// before it turns.
class MovingDots : public QObject
{
    Q_OBJECT
public:
    static constexpr int Count = 5;
    static constexpr int Step = 40; // twips per tick
    static constexpr int IntervalMs = 100;

    struct Track
    {
        int size;
        int x0, y0, x1, y1; // the rectangle, by the dot's left and top (twips)
        bool clockwise;
        QColor outline;
        QColor fill;
    };
    static const std::array<Track, Count>& tracks();

    // Makes the dots (hidden) on the window and the timer Timer1 (stopped).
    explicit MovingDots(QWidget* window);

    void start();
    void stop();
    bool isRunning() const;
    QPoint positionTw(int dot) const { return m_pos[dot]; }
    int phase(int dot) const { return m_phase[dot]; }
    Lamp* dot(int index) const { return Shape5[index]; }
    QTimer* timer() const { return Timer1; }

    // One tick of Timer1: every dot picks its phase, then moves by it.
    void timer1Tick();

private:
    void place(int dot);
    std::array<Lamp*, Count> Shape5{};
    QTimer* Timer1;
    std::array<QPoint, Count> m_pos{};
    std::array<int, Count> m_phase{};
};

} // namespace quillora
