#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace quillora {

// Knows whether another copy of the program runs for this user and can ask it to come forward.
class SingleInstance
{
public:
    virtual ~SingleInstance() = default;
    // True when another copy already holds the program's name; that copy is asked to come forward.
    virtual bool anotherCopyRuns() = 0;
    // Claims the name for this copy; onRaise runs when a later copy asks this one to come forward.
    virtual void claim(std::function<void()> onRaise) = 0;
};

// A Unix socket in a folder only this user may enter. A plain socket on the event loop's notifier:
// the start of the program loads no network library for it.
class LocalSocketSingleInstance final : public SingleInstance
{
public:
    // A name without "/" lives in the user's runtime folder; a path is taken as it is.
    explicit LocalSocketSingleInstance(QString name);
    ~LocalSocketSingleInstance() override;
    bool anotherCopyRuns() override;
    void claim(std::function<void()> onRaise) override;
    static QString defaultName();
    // The socket's path: $XDG_RUNTIME_DIR, else a folder of our own under the temporary folder,
    // made 0700 and refused when another user owns it. Empty when there is no safe place.
    QString socketPath() const;

private:
    QString m_name;
    mutable std::optional<QString> m_path; // socketPath(), once found
    int m_listener = -1;
    QString m_boundPath;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

class FakeSingleInstance final : public SingleInstance
{
public:
    bool anotherCopyRuns() override
    {
        if (otherCopy)
            ++raiseRequests;
        return otherCopy;
    }
    void claim(std::function<void()> onRaise) override
    {
        claimed = true;
        raise = std::move(onRaise);
    }
    bool otherCopy = false;
    bool claimed = false;
    int raiseRequests = 0;
    std::function<void()> raise;
};

} // namespace quillora
