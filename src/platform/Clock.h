#pragma once
#include <QDateTime>

namespace quillora {

// Where the program reads the time of day; tests put a fixed moment here.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime moment = QDateTime(QDate(2026, 5, 4), QTime(9, 5, 7))) : m_now(moment) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime& moment) { m_now = moment; }
    void advance(int seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

} // namespace quillora
