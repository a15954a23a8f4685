#pragma once
// An event-loop stall watchdog: a timer that should fire every few milliseconds notes how late each
// turn comes; the worst lateness is the longest the GUI thread was held up while it ran.
#include <QElapsedTimer>
#include <QTimer>

namespace quillora::bench {

class StallWatchdog
{
public:
    explicit StallWatchdog(int intervalMs = 5) : m_interval(intervalMs)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_worstNs = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop()
    {
        tick();
        m_timer.stop();
    }
    // The worst lateness of a turn since start(), in milliseconds.
    double worstMs() const { return double(m_worstNs) / 1e6; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_worstNs = std::max(m_worstNs, now - m_last - qint64(m_interval) * 1'000'000);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_interval;
    qint64 m_last = 0;
    qint64 m_worstNs = 0;
};

} // namespace quillora::bench
