/*
 * Runs verifyPassword on m_thread through a Verifier moved onto that thread. A request goes out
 * through the queued requested signal, and its answer comes back through verified into finished on
 * the owner's thread. m_busy keeps at most one request in flight, m_pending holds only the newest
 * one waiting, and m_last with m_lastMatches answers a repeat of the last request. The destructor
 * quits the thread and waits for it.
 */
#include "app/PasswordCheck.h"
#include "app/PasswordHash.h"

namespace quillora {

namespace {
// Lives on the check thread and does nothing but verify.
class Verifier : public QObject
{
    Q_OBJECT
public:
    void verify(const QString& hash, const QString& password)
    {
        emit verified(hash, password, verifyPassword(hash, password));
    }
signals:
    void verified(const QString& hash, const QString& password, bool matches);
};
} // namespace

PasswordCheck::PasswordCheck(QObject* parent) : QObject(parent)
{
    auto* verifier = new Verifier;
    verifier->moveToThread(&m_thread);
    // The verifier has no parent; it is deleted on its own thread once the thread finishes, which
    // the destructor's quit brings about.
    connect(&m_thread, &QThread::finished, verifier, &QObject::deleteLater);
    connect(this, &PasswordCheck::requested, verifier, &Verifier::verify, Qt::QueuedConnection);
    connect(verifier, &Verifier::verified, this, &PasswordCheck::finished, Qt::QueuedConnection);
    m_thread.setObjectName(QStringLiteral("PasswordCheck"));
    m_thread.start();
}

PasswordCheck::~PasswordCheck()
{
    m_thread.quit();
    // Blocks until any verification still running has ended, so the thread never outlives this
    // object.
    m_thread.wait();
}

void PasswordCheck::check(const QString& hash, const QString& password)
{
    // A repeat of the last request is answered synchronously: checked is emitted before check
    // returns.
    if (m_last && m_last->hash == hash && m_last->password == password) {
        emit checked(password, m_lastMatches);
        return;
    }
    if (m_busy) {
        // Overwrites any request already waiting, so only the latest one reaches the worker.
        m_pending = Request{hash, password};
        return;
    }
    m_busy = true;
    emit requested(hash, password);
}

void PasswordCheck::finished(const QString& hash, const QString& password, bool matches)
{
    m_busy = false;
    // m_last is set before checked is emitted, so a handler that asks again for the same text is
    // answered from it.
    m_last = Request{hash, password};
    m_lastMatches = matches;
    emit checked(password, matches);
    if (m_pending) {
        // The request is copied out and cleared before check runs, since check may answer from
        // m_last or start a new request.
        const Request next = *m_pending;
        m_pending.reset();
        check(next.hash, next.password);
    }
}

} // namespace quillora

#include "PasswordCheck.moc"
