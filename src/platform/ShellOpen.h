#pragma once
#include <QList>
#include <QUrl>

namespace quillora {

// Hands a web address or a file to the desktop's default application.
class ShellOpen
{
public:
    virtual ~ShellOpen() = default;
    virtual bool open(const QUrl& url) = 0;
};

class DesktopShellOpen final : public ShellOpen
{
public:
    bool open(const QUrl& url) override;
};

class FakeShellOpen final : public ShellOpen
{
public:
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        return succeed;
    }
    QList<QUrl> opened;
    bool succeed = true;
};

} // namespace quillora
