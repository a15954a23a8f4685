#pragma once
#include "EntryFiles.h"
#include "TestContext.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class QListWidget;

namespace quillora::test {

// Clicks the list's entry of that name (twice: then double-clicks it too); a missing name fails the test.
void clickEntryNamed(QListWidget* list, const QString& name, bool twice = false);

// What the tests of both anonymous editors share: a fresh program per test whose clock stands at one
// moment, and the files of the category folder the test works in.
class AnonymousEditorFixture
{
protected:
    AnonymousEditorFixture(QString folder, QDateTime moment);

    void startProgram(); // from the test's init()
    void endProgram();   // from the test's cleanup()
    // The category folder's files, hidden ones too.
    QStringList files() const;

    std::unique_ptr<TestContext> env;

private:
    QString m_folder;
    QDateTime m_moment;
};

} // namespace quillora::test
