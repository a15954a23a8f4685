/*
 * Builds the isolated program tests run: a temporary program folder, a private HOME and
 * XDG_DATA_HOME below it, and an AppContext with fake services. PrivateHome,
 * TemporaryFolderOverride and FileSizeLimit each save a process setting in their constructor and
 * put it back in their destructor. fileBytes and writeBytes move raw bytes to and from files for
 * tests.
 */
#include "TestContext.h"
#include "Messages.h"
#include "app/Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace quillora::test {

TestContext::TestContext(bool registerWindows)
{
    failOnCriticalMessages();
    // The private home is set before the context is made, so the program sees the private HOME
    // from its start.
    m_home = std::make_unique<PrivateHome>(m_dir.path());
    m_ctx = std::make_unique<AppContext>(m_dir.path(), Services::fakes(m_dir.path()));
    // prepareProgram registers the windows. Without it, only the folder layout is made.
    if (registerWindows)
        prepareProgram(*m_ctx);
    else
        m_ctx->layout().ensure();
}

// Members are destroyed in reverse order: the context, then the private home. The temporary folder
// and its contents go last.
TestContext::~TestContext() = default; // the program goes first, then the private home

PrivateHome::PrivateHome(const QString& inFolder)
    : m_home(inFolder + QStringLiteral("/home")), m_oldHome(qgetenv("HOME")),
      m_oldDataHome(qgetenv("XDG_DATA_HOME")), m_hadHome(qEnvironmentVariableIsSet("HOME")),
      m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    QDir().mkpath(m_home);
    qputenv("HOME", QFile::encodeName(m_home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home + QStringLiteral("/.local/share")));
}

PrivateHome::~PrivateHome()
{
    // Restoring "had" separately tells a variable that was unset apart from one set to an empty
    // value.
    const auto restore = [](const char* name, bool had, const QByteArray& value) {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    restore("HOME", m_hadHome, m_oldHome);
    restore("XDG_DATA_HOME", m_hadDataHome, m_oldDataHome);
}

void TestContext::restart()
{
    // The old context is destroyed before the new one is made, so two programs never live on the
    // same folder at once.
    m_ctx.reset();
    m_ctx = std::make_unique<AppContext>(m_dir.path(), Services::fakes(m_dir.path()));
    prepareProgram(*m_ctx);
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // By default SIGXFSZ ends the process. Ignoring it makes an oversize write simply fail.
    std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a killed process
    rlimit limit{};
    // If the limit cannot be read, m_active stays false and the destructor changes nothing.
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    m_savedCurrent = limit.rlim_cur;
    // Only the soft limit changes. If bytes exceeds the hard limit, setrlimit fails and m_active
    // stays false.
    limit.rlim_cur = rlim_t(bytes);
    m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    if (!m_active || getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    limit.rlim_cur = rlim_t(m_savedCurrent);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TemporaryFolderOverride::TemporaryFolderOverride(const QString& folder) : m_saved(qgetenv("TMPDIR"))
{
    qputenv("TMPDIR", QFile::encodeName(folder));
}

TemporaryFolderOverride::~TemporaryFolderOverride()
{
    // qgetenv gives a null array for an unset variable, so a variable that was unset is removed
    // again rather than set to an empty value.
    if (m_saved.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_saved);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // An unreadable or missing file gives the same empty array as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // On failure QVERIFY2 returns at once, so no write is tried on a file that did not open.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace quillora::test
