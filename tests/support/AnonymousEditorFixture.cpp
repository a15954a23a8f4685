/*
 * Shared setup for the anonymous-editor tests. clickEntryNamed clicks a list entry found by its
 * exact text. The fixture makes a fresh TestContext per test and stands its fake clock at the
 * moment given at construction. env is null until startProgram, so files() must not be called
 * before it. endProgram destroys the program.
 */
#include "AnonymousEditorFixture.h"

#include <QDir>
#include <QListWidget>
#include <QTest>

namespace quillora::test {

void clickEntryNamed(QListWidget* list, const QString& name, bool twice)
{
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    // On failure QVERIFY2 returns from the function, so no click reaches an item that is not
    // there.
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // The double-click follows a single click at the same point, as a person's double-click does.
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

AnonymousEditorFixture::AnonymousEditorFixture(QString folder, QDateTime moment)
    : m_folder(std::move(folder)), m_moment(std::move(moment))
{
}

void AnonymousEditorFixture::startProgram()
{
    env = std::make_unique<TestContext>();
    env->clock().set(m_moment);
}

void AnonymousEditorFixture::endProgram()
{
    env.reset();
}

QStringList AnonymousEditorFixture::files() const
{
    return QDir(env->path(m_folder)).entryList(QDir::Files | QDir::Hidden);
}

} // namespace quillora::test
