// The diary-entry model without any window: naming, saving, opening, deleting and the change state,
// on real files, with a document body that needs no widget.
#include "TestContext.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/richtext/DocumentFingerprint.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "store/DiaryEntry.h"
#include "store/DiaryFiles.h"
#include "store/DiaryListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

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

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// A folder's change time moves in steps of the kernel's clock tick: a change from outside made in
// the same tick as the program's own one would leave the folder's time as the program took it.
void nextClockTick()
{
    QTest::qSleep(30);
}
const QString StampName = QStringLiteral("2010年09月02日18时42分06秒");

} // namespace

class DiaryEntryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    test::PrivateHome home{dir.path()}; // deletes go to a trash of the test's own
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
        QVERIFY(entry.isChanged());
        c.deletePreviousChar();
        QVERIFY(!entry.isChanged()); // back to the saved text, as before any scramble
    }

    // The content decides, not the document's flag: a body back to exactly what was saved is no change,
    // also when its formats were made afresh; any other content is one.
    void contentBackToTheSavedIsNoChange_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("changed");
        QTest::newRow("a letter typed and erased") << "type-erase" << false;
        QTest::newRow("a letter typed and undone") << "type-undo" << false;
        QTest::newRow("the same text set again") << "same-text" << false;
        QTest::newRow("another letter of the same length") << "replace" << true;
        QTest::newRow("the bold word set again as plain text") << "plain-again" << true;
    }
    void contentBackToTheSavedIsNoChange()
    {
        QFETCH(QString, edit);
        QFETCH(bool, changed);
        DocumentBody body;
        DiaryEntry entry(body, clock, QStringLiteral(".mmi"));
        QTextCursor c(&body.doc);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText(QStringLiteral("Rain"), bold);
        c.insertText(QStringLiteral(" today."), QTextCharFormat());
        entry.markSaved();
        c.movePosition(QTextCursor::End);
        if (edit == QLatin1String("type-erase")) {
            c.insertText(QStringLiteral("!"));
            c.deletePreviousChar();
        } else if (edit == QLatin1String("type-undo")) {
            c.insertText(QStringLiteral("!"));
            body.doc.undo();
        } else if (edit == QLatin1String("same-text") || edit == QLatin1String("plain-again")) {
            // Setting the whole text numbers the document's formats afresh.
            body.doc.setPlainText(QStringLiteral("Rain today."));
            if (edit == QLatin1String("same-text")) {
                QTextCursor word(&body.doc);
                word.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 4);
                word.setCharFormat(bold);
            }
            body.doc.setModified(true);
        } else {
            c.deletePreviousChar();
            c.insertText(QStringLiteral("?"));
        }
        QCOMPARE(entry.isChanged(), changed);
        QCOMPARE(entry.hasUnsavedText(), changed);
    }

    // A new entry emptied again holds nothing: no silent save writes it. An entry that has a file is
    // written emptied, as the user left it.
    void anEmptiedNewEntryIsNotWritten()
    {
        QTemporaryDir folder;
        DocumentBody body;
        DiaryEntry entry(body, clock, QStringLiteral(".mmi"));
        entry.setFolder(folder.path());
        body.type(QStringLiteral("x"));
        QVERIFY(entry.hasUnsavedText());
        QTextCursor c(&body.doc);
        c.select(QTextCursor::Document);
        c.removeSelectedText();
        QVERIFY(!entry.hasUnsavedText());
        QVERIFY(entry.saveIfChanged().ok);
        QCOMPARE(entry.list(), QStringList());

        body.type(QStringLiteral("kept"));
        QVERIFY(entry.saveIfChanged().ok);
        entry.markSaved();
        c.select(QTextCursor::Document);
        c.removeSelectedText();
        QVERIFY(entry.hasUnsavedText());
        QVERIFY(entry.saveIfChanged().ok);
        QCOMPARE(entry.list(), QStringList{StampName + QStringLiteral(".mmi")});
        QFile saved(folder.filePath(entry.currentFileName()));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QTextDocument read;
        QVERIFY(readRtf(saved.readAll(), &read).ok);
        QCOMPARE(read.toPlainText(), QString());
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
        QVERIFY(entry.remove(StampName + QStringLiteral(".mmi")).done());
        QCOMPARE(entry.currentFileName(), QString());
        QVERIFY(entry.list().isEmpty());
        QCOMPARE(body.doc.toPlainText(), QStringLiteral("Entry."));
        QVERIFY(!entry.remove(QStringLiteral("../") + QFileInfo(folder.path()).fileName()).done());
        QVERIFY(QDir(folder.path()).exists());
    }

    void aDeletedEntryGoesToTheTrashOrTheMessageSaysItIsGone_data()
    {
        QTest::addColumn<QString>("dataHome"); // relative to the private home; "file" names a plain file
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("message");
        QTest::newRow("the home trash, made on first use")
            << QStringLiteral(".local/share") << QStringLiteral("旅行 日记") << int(Removal::Way::Trashed)
            << QStringLiteral("已移到回收站（~/.local/share/Trash/files）：“旅行 日记”");
        QTest::newRow("no data folder can be made: deleted for good")
            << QStringLiteral("file/share") << QStringLiteral("x") << int(Removal::Way::Deleted)
            << QStringLiteral("没有可用的回收站，已彻底删除：“x”");
        QTest::newRow("a file that is not there")
            << QStringLiteral(".local/share") << QStringLiteral("gone") << int(Removal::Way::Failed)
            << QStringLiteral("无法删除“gone”：文件或文件夹不存在（No such file or directory）");
    }
    void aDeletedEntryGoesToTheTrashOrTheMessageSaysItIsGone()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, name);
        QFETCH(int, way);
        QFETCH(QString, message);
        QTemporaryDir scratch;
        test::PrivateHome ownHome(scratch.path());
        touch(ownHome.path() + QStringLiteral("/file"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(ownHome.path() + QLatin1Char('/') + dataHome));
        const QString folder = scratch.path() + QStringLiteral("/c0301a");
        QVERIFY(QDir().mkpath(folder));
        if (way != int(Removal::Way::Failed))
            touch(folder + QLatin1Char('/') + name);
        // Qt's trash falls back on the working folder; nothing may land there.
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(scratch.path()));

        const Removal removal = removeDiaryFile(folder, name);
        QVERIFY(QDir::setCurrent(working));
        QCOMPARE(int(removal.way), way);
        QCOMPARE(removalMessage(name, removal), message);
        QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + name));
        QVERIFY(!QFileInfo::exists(scratch.path() + QStringLiteral("/files")));
        const QString trashed = ownHome.trashFiles() + QLatin1Char('/') + name;
        QCOMPARE(QFileInfo::exists(trashed), way == int(Removal::Way::Trashed));
        if (way == int(Removal::Way::Trashed)) {
            QCOMPARE(removal.whereTo, trashed);
            // The trash knows where it came from, so the file manager can put it back.
            const QByteArray info =
                test::fileBytes(ownHome.path() + QStringLiteral("/.local/share/Trash/info/") + name +
                                QStringLiteral(".trashinfo"));
            const QString from = folder + QLatin1Char('/') + name;
            QVERIFY2(info.contains("Path=" + from.toUtf8()) ||
                         info.contains("Path=" + QUrl::toPercentEncoding(from, "/")),
                     info.constData());
            // A second entry of the same name gets a name of its own in the trash, which the message shows.
            touch(folder + QLatin1Char('/') + name);
            const Removal again = removeDiaryFile(folder, name);
            QCOMPARE(int(again.way), way);
            QVERIFY(again.whereTo != trashed && QFileInfo::exists(again.whereTo));
            QVERIFY(removalMessage(name, again).contains(QFileInfo(again.whereTo).fileName()));
        }
    }

    void theListingIsInQtsNameOrderOfFilesOnly()
    {
        // Names of every kind: letter case, digits, punctuation, Chinese, a leading dot, a link to a
        // file; not a folder, a link to one, a link to nothing, nor an interrupted save's leftover.
        QTemporaryDir folder;
        const QDir d(folder.path());
        for (const char* name :
             {"b", "A", "a1", "Zeta", "_x", "10", "9", ".hidden", "日记", "2010年09月02日.mmi", "~tilde",
              "B-2", "b1", "Ä", "ä2", ".~quillora-save-a1b2c3d4"})
            touch(d.filePath(QString::fromUtf8(name)));
        QVERIFY(d.mkdir(QStringLiteral("folder")));
        QVERIFY(QFile::link(d.filePath(QStringLiteral("b")), d.filePath(QStringLiteral("link to b"))));
        QVERIFY(
            QFile::link(d.filePath(QStringLiteral("folder")), d.filePath(QStringLiteral("link to folder"))));
        QVERIFY(
            QFile::link(d.filePath(QStringLiteral("gone")), d.filePath(QStringLiteral("link to nothing"))));

        QStringList expected = d.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
        expected.removeOne(QStringLiteral(".~quillora-save-a1b2c3d4"));
        QCOMPARE(listDiaryFiles(folder.path()), expected);
        QVERIFY(expected.contains(QStringLiteral("link to b")) &&
                !expected.contains(QStringLiteral("folder")));
        QVERIFY(listDiaryFiles(d.filePath(QStringLiteral("missing"))).isEmpty());
    }

    void ownSavesAndDeletesChangeTheListingInPlace()
    {
        QTemporaryDir folder;
        for (const char* name : {"b", "D", "f"})
            touch(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        DocumentBody body;
        DiaryEntry entry(body, clock, QString());
        entry.setFolder(folder.path());
        entry.setNaming(DiaryEntry::Naming::Custom);
        const std::shared_ptr<DiaryListing> listing = entry.listing();
        QCOMPARE(entry.list(), (QStringList{"b", "D", "f"}));
        // Another holder of the folder (the list of a window) shares the same listing.
        QCOMPARE(DiaryListing::of(folder.path() + QStringLiteral("/")), listing);
        const quint64 shown = listing->version();

        body.type(QStringLiteral("x"));
        for (const char* name : {"a", "c", "E", "g", "c"}) { // the second "c" overwrites
            entry.setCustomName(QString::fromLatin1(name));
            QVERIFY(entry.save().ok);
        }
        QVERIFY(entry.remove(QStringLiteral("D")).done());
        QVERIFY(!entry.remove(QStringLiteral("missing")).done());
        QCOMPARE(entry.list(), (QStringList{"a", "b", "c", "E", "f", "g"}));
        QCOMPARE(entry.list(), listDiaryFiles(folder.path()));

        // A list that showed the listing before gets those changes row by row, in order.
        const auto changes = listing->changesSince(shown);
        QVERIFY(changes.has_value());
        QStringList steps;
        for (const DiaryListing::Change& c : *changes)
            steps << QStringLiteral("%1%2@%3").arg(c.added ? '+' : '-').arg(c.name).arg(c.row);
        QCOMPARE(steps, (QStringList{"+a@0", "+c@2", "+E@4", "+g@6", "-D@3"}));
    }

    void changesFromOutsideAreReadAgain()
    {
        QTemporaryDir folder;
        const QDir d(folder.path());
        touch(d.filePath(QStringLiteral("b")));
        DocumentBody body;
        DiaryEntry entry(body, clock, QString());
        entry.setFolder(folder.path());
        entry.setNaming(DiaryEntry::Naming::Custom);
        QCOMPARE(entry.list(), QStringList{"b"});
        const quint64 before = entry.listing()->version();

        // Added, removed, and added beside one of the program's own saves.
        nextClockTick();
        touch(d.filePath(QStringLiteral("a")));
        QCOMPARE(entry.list(), (QStringList{"a", "b"}));
        QVERIFY(!entry.listing()->changesSince(before)); // read again: the list fills whole
        nextClockTick();
        QVERIFY(QFile::remove(d.filePath(QStringLiteral("b"))));
        QCOMPARE(entry.list(), QStringList{"a"});
        nextClockTick();
        touch(d.filePath(QStringLiteral("z")));
        entry.setCustomName(QStringLiteral("m"));
        body.type(QStringLiteral("x"));
        QVERIFY(entry.save().ok);
        QCOMPARE(entry.list(), (QStringList{"a", "m", "z"}));
        // The folder taken away and made again is another folder.
        QVERIFY(QDir(folder.path()).removeRecursively());
        QVERIFY(entry.list().isEmpty());
        QVERIFY(d.mkpath(QStringLiteral(".")));
        touch(d.filePath(QStringLiteral("new")));
        QCOMPARE(entry.list(), QStringList{"new"});
    }
};

QTEST_MAIN(DiaryEntryTest)
#include "tst_diaryentry.moc"
