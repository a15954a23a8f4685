#pragma once
#include "context/AppContext.h"

#include <QTemporaryDir>
#include <memory>

namespace quillora::test {

// While it lives, the home folder and the desktop's data folder (where the trash lies) are folders of
// its own below a temporary folder, so nothing a test deletes lands in the real trash. The old values
// come back at the end.
class PrivateHome
{
public:
    explicit PrivateHome(const QString& inFolder);
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;
    QString path() const { return m_home; }
    // The freedesktop trash's folder of trashed files.
    QString trashFiles() const { return m_home + QStringLiteral("/.local/share/Trash/files"); }

private:
    QString m_home;
    QByteArray m_oldHome;
    QByteArray m_oldDataHome;
    bool m_hadHome = false;
    bool m_hadDataHome = false;
};

// A whole program on a temporary program folder with fake services, its data layout made.
// The fakes are reachable typed, so a test scripts dialogs, sets the clock and reads the shell's log.
// The home folder is a private one below the program folder meanwhile (see PrivateHome).
class TestContext
{
public:
    explicit TestContext(bool registerWindows = true);
    ~TestContext();

    AppContext& ctx() { return *m_ctx; }
    // The program ends in order (its windows unloaded) and starts again on the same folder: a new run.
    void restart();
    QString programFolder() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    const PrivateHome& home() const { return *m_home; }

    FakeClock& clock() { return static_cast<FakeClock&>(m_ctx->clock()); }
    FakeScreen& screen() { return static_cast<FakeScreen&>(m_ctx->screen()); }
    FakeDialogs& dialogs() { return static_cast<FakeDialogs&>(m_ctx->dialogs()); }
    FakeShellOpen& shell() { return static_cast<FakeShellOpen&>(m_ctx->shell()); }
    FakeMidiDevice& midi() { return static_cast<FakeMidiDevice&>(m_ctx->midi()); }
    FakeSingleInstance& singleInstance() { return static_cast<FakeSingleInstance&>(m_ctx->singleInstance()); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PrivateHome> m_home;
    std::unique_ptr<AppContext> m_ctx;
};

// While it lives, no file of this process may grow past the given size: a write beyond it fails the way
// a full disk does (also for root, who ignores permissions). The old limit comes back at the end.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isActive() const { return m_active; }

private:
    unsigned long long m_savedCurrent = 0;
    bool m_active = false;
};

// While it lives, the process's temporary folder (TMPDIR, which QDir::tempPath() and the programs it
// starts follow) is the folder given; the old one comes back at the end.
class TemporaryFolderOverride
{
public:
    explicit TemporaryFolderOverride(const QString& folder);
    ~TemporaryFolderOverride();
    TemporaryFolderOverride(const TemporaryFolderOverride&) = delete;
    TemporaryFolderOverride& operator=(const TemporaryFolderOverride&) = delete;

private:
    QByteArray m_saved;
};

// Bytes of a file, or an empty array when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes bytes to a file, making its folder; fails the test when it cannot.
void writeBytes(const QString& path, const QByteArray& bytes);

} // namespace quillora::test
