#pragma once
#include <QObject>
#include <QString>
#include <QThread>
#include <optional>

namespace quillora {

// Checks typed passwords against the stored hash on a thread of its own, so a key release in the
// sign-in window never waits for a hash. Requests that arrive while one is being checked are
// folded: only the newest one is checked next. A repeated request for the text just checked is
// answered at once from the last result.
class PasswordCheck : public QObject
{
    Q_OBJECT
public:
    explicit PasswordCheck(QObject* parent = nullptr);
    ~PasswordCheck() override;

    void check(const QString& hash, const QString& password);
    bool isBusy() const { return m_busy; }

signals:
    // The answer for one password, on the window thread.
    void checked(const QString& password, bool matches);
    // Internal: hands a request to the worker thread.
    void requested(const QString& hash, const QString& password);

private:
    void finished(const QString& hash, const QString& password, bool matches);

    struct Request
    {
        QString hash;
        QString password;
    };
    QThread m_thread;
    bool m_busy = false;
    std::optional<Request> m_pending;
    std::optional<Request> m_last;
    bool m_lastMatches = false;
};

} // namespace quillora
