// The diary-entry model without any window: naming, saving, opening, deleting and the change state,
// on real files, with a document body that needs no widget.
#include "TestContext.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/richtext/DocumentFingerprint.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "store/DiaryEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace quillora;

namespace {

// A diary body that is a bare document, saved and read with the program's own codec.
class DocumentBody final : public DiaryBody
{
public:
    QTextDocument doc;

    int length() const override
    {
        const QString text = doc.toPlainText();
        return int(text.size() + text.count(QLatin1Char('\n')));
    }
    bool isModified() const override { return doc.isModified(); }
    void setModified(bool modified) override { doc.setModified(modified); }
    QByteArray fingerprint() const override { return documentFingerprint(doc); }
    bool saveTo(const QString& path, QString* error) const override
    {
        return writeFileAtomically(path, writeRtf(&doc), error);
    }
    bool loadFrom(const QString& path, QString* error, bool* repaired) override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.errorString();
            return false;
        }
        QTextDocument scratch;
        const RtfReadResult read = readRtf(file.readAll(), &scratch);
        if (!read.ok) {
            *error = read.error;
            return false;
        }
        *repaired = read.repaired;
        doc.setPlainText(scratch.toPlainText());
        doc.clearUndoRedoStacks();
        return true;
    }
    void type(const QString& text)
    {
        QTextCursor c(&doc);
        c.movePosition(QTextCursor::End);
        c.insertText(text);
    }
};

const QDateTime Moment(QDate(2010, 9, 2), QTime(18, 42, 6));
const QString StampName = QStringLiteral("2010年09月02日18时42分06秒");

} // namespace

class DiaryEntryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    FakeClock clock{Moment};

private slots:
    void stampNamesCarryTheWindowsExtension_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("the user's diary") << QStringLiteral(".mmi");
        QTest::newRow("anonymous") << QString();
    }
    void stampNamesCarryTheWindowsExtension()
    {
        QFETCH(QString, extension);
        QTemporaryDir folder;
        DocumentBody body;
        DiaryEntry entry(body, clock, extension);
        entry.setFolder(folder.path());
        body.type(QStringLiteral("Rain."));
        QVERIFY(entry.isChanged());

        const DiaryEntry::Outcome saved = entry.save();
        QVERIFY(saved.ok);
        QCOMPARE(saved.name, StampName + extension);
        QCOMPARE(entry.currentFileName(), StampName + extension);
        QCOMPARE(entry.list(), QStringList{StampName + extension});
        QVERIFY(entry.isChanged()); // the caller takes the body as saved
        entry.markSaved();
        QVERIFY(!entry.isChanged());
    }

    void customNamesAreRefusedUnlessPlain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::newRow("plain") << QStringLiteral("旅行 day one") << true;
        QTest::newRow("dot file") << QStringLiteral(".hidden") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("slash") << QStringLiteral("../escape") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) << false;
    }
    void customNamesAreRefusedUnlessPlain()
    {
        QFETCH(QString, name);
        QFETCH(bool, written);
        QTemporaryDir folder;
        DocumentBody body;
        DiaryEntry entry(body, clock, QStringLiteral(".mmi"));
        entry.setFolder(folder.path());
        entry.setCurrentFileName(QStringLiteral("before"));
        entry.setNaming(DiaryEntry::Naming::Custom);
        entry.setCustomName(name);
        body.type(QStringLiteral("x"));
        const DiaryEntry::Outcome saved = entry.save();
        QCOMPARE(saved.ok, written);
        QCOMPARE(entry.currentFileName(), written ? name : QStringLiteral("before"));
        QCOMPARE(entry.list(), written ? QStringList{name} : QStringList{});
        QCOMPARE(saved.error.isEmpty(), written);
    }

    void aFailedSaveChangesNothing()
    {
        DocumentBody body;
        DiaryEntry entry(body, clock, QStringLiteral(".mmi"));
        entry.setFolder(dir.filePath(QStringLiteral("no such folder")));
        body.type(QStringLiteral("Kept in memory."));
        const DiaryEntry::Outcome saved = entry.save();
        QVERIFY(!saved.ok);
        QVERIFY(!saved.error.isEmpty());
        QCOMPARE(entry.currentFileName(), QString());
        QVERIFY(entry.isChanged());
        QVERIFY(!entry.saveIfChanged().ok);
    }

    void openTakesTheFileAsSavedAndAFailureKeepsTheBody()
    {
        QTemporaryDir folder;
        DocumentBody writer;
        writer.type(QStringLiteral("Old entry.\nSecond line."));
        QVERIFY(writer.saveTo(folder.filePath(QStringLiteral("old")), nullptr));
        test::writeBytes(folder.filePath(QStringLiteral("broken")), "no rich text");

        DocumentBody body;
        DiaryEntry entry(body, clock, QStringLiteral(".mmi"));
        entry.setFolder(folder.path());
        body.type(QStringLiteral("Typed."));
        const DiaryEntry::Outcome bad = entry.open(QStringLiteral("broken"));
        QVERIFY(!bad.ok && !bad.error.isEmpty());
        QCOMPARE(body.doc.toPlainText(), QStringLiteral("Typed."));
        QCOMPARE(entry.currentFileName(), QString());
        QVERIFY(entry.isChanged());
        QVERIFY(!entry.open(QStringLiteral("../old")).ok);

        const DiaryEntry::Outcome good = entry.open(QStringLiteral("old"));
        QVERIFY(good.ok && !good.repaired);
        QCOMPARE(body.doc.toPlainText(), QStringLiteral("Old entry.\nSecond line."));
        QCOMPARE(entry.currentFileName(), QStringLiteral("old"));
        QCOMPARE(entry.savedLength(), 24);
        QVERIFY(!entry.isChanged());
        QVERIFY(entry.saveIfChanged().ok);
        QCOMPARE(entry.list(), (QStringList{QStringLiteral("broken"), QStringLiteral("old")}));
    }

    void changesAreEditsOrOtherLengths()
    {
        DocumentBody body;
        DiaryEntry entry(body, clock, QStringLiteral(".mmi"));
        QVERIFY(!entry.isChanged());
        // Replacing one character by another keeps the length but is an edit.
        body.type(QStringLiteral("a"));
        entry.markSaved();
        QTextCursor c(&body.doc);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("b"));
        QVERIFY(entry.isChanged());
        entry.markSaved();
        // A body set without marking it as modified is still seen by its length.
        body.doc.setPlainText(QStringLiteral("set by another window"));
        body.doc.setModified(false);
        QVERIFY(entry.isChanged());
    }

    // A step that is no edit (the scramble) keeps an unchanged entry unchanged through the step, a
    // second run of it and an undo; a real edit afterwards is a change, and so is one before.
    void uncountedStepsKeepTheChangeState()
    {
        DocumentBody body;
        DiaryEntry entry(body, clock, QStringLiteral(".mmi"));
        body.type(QStringLiteral("abc"));
        entry.markSaved();
        // Swaps the letter case, as the scramble does its own inverse.
        const auto upper = [&body] {
            QTextCursor c(&body.doc);
            c.select(QTextCursor::Document);
            QString text = c.selectedText();
            for (QChar& ch : text)
                ch = QChar(ch.unicode() ^ 0x20);
            c.insertText(text);
        };
        entry.runUncountedStep(upper);
        QCOMPARE(body.doc.toPlainText(), QStringLiteral("ABC"));
        QVERIFY(!entry.isChanged());
        body.doc.undo();
        QCOMPARE(body.doc.toPlainText(), QStringLiteral("abc"));
        QVERIFY(!entry.isChanged());
        entry.runUncountedStep(upper);
        entry.runUncountedStep(upper);
        QVERIFY(!entry.isChanged());
        QTextCursor c(&body.doc);
        c.movePosition(QTextCursor::End);
        c.deletePreviousChar();
        c.insertText(QStringLiteral("z"));
        QVERIFY(entry.isChanged());
        entry.runUncountedStep(upper);
        QVERIFY(entry.isChanged());
        entry.markSaved();
        QVERIFY(!entry.isChanged());
        c.insertText(QStringLiteral("!"));
        c.deletePreviousChar();
        QVERIFY(entry.isChanged()); // same text, but an edit since the save, as before any scramble
    }

    void deletingTheCurrentFileForgetsOnlyItsName()
    {
        QTemporaryDir folder;
        DocumentBody body;
        DiaryEntry entry(body, clock, QStringLiteral(".mmi"));
        entry.setFolder(folder.path());
        body.type(QStringLiteral("Entry."));
        QVERIFY(entry.save().ok);
        entry.markSaved();
        QVERIFY(entry.remove(StampName + QStringLiteral(".mmi")));
        QCOMPARE(entry.currentFileName(), QString());
        QVERIFY(entry.list().isEmpty());
        QCOMPARE(body.doc.toPlainText(), QStringLiteral("Entry."));
        QVERIFY(!entry.remove(QStringLiteral("../") + QFileInfo(folder.path()).fileName()));
        QVERIFY(QDir(folder.path()).exists());
    }
};

QTEST_MAIN(DiaryEntryTest)
#include "tst_diaryentry.moc"
