#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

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

class LocalSocketSingleInstance final : public SingleInstance
{
public:
    explicit LocalSocketSingleInstance(QString name);
    ~LocalSocketSingleInstance() override;
    bool anotherCopyRuns() override;
    void claim(std::function<void()> onRaise) override;
    static QString defaultName();

private:
    QString m_name;
    std::unique_ptr<QLocalServer> m_server;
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
