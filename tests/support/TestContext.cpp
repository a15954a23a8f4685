#include "TestContext.h"
#include "app/Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace quillora::test {

TestContext::TestContext(bool registerWindows)
{
    m_ctx = std::make_unique<AppContext>(m_dir.path(), Services::fakes(m_dir.path()));
    if (registerWindows)
        prepareProgram(*m_ctx);
    else
        m_ctx->layout().ensure();
}

TestContext::~TestContext() = default;

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace quillora::test
