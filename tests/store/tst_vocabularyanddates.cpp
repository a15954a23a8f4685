// The vocabulary file tool.txt and the entries of the date list.
#include "TestContext.h"
#include "store/DateEntries.h"
#include "store/DateTimeStamp.h"
#include "store/TextFile.h"
#include "store/VocabularyFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace quillora;

// Rows from each _data slot feed the test slot of the same name, and each row runs as its own
// case.
class VocabularyAndDatesTest : public QObject
{
    Q_OBJECT
private slots:
    void readsAllButTheLastTwoLines_data();
    void readsAllButTheLastTwoLines();
    void fileWithLinuxLineEnds();
    void saveSkipsEmptyEntriesAndReadsBack();
    void emptyListIsOneLineBreak();
    void missingFileReadsEmptyAndIsCreatedOnSave();
    void unreadableFileIsReportedNotEmptied();
    void dateEntries_data();
    void dateEntries();
    void weekdayIsSundayFirst();
};

void VocabularyAndDatesTest::readsAllButTheLastTwoLines_data()
{
    // Each row gives a file's text, the entries it must read as and the count it must report. The
    // count covers every kept line, blank lines included.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("count");
    // Splitting on CR LF gives e1, e2, e3 and two empty pieces. Dropping the last two pieces
    // leaves three entries and a count of 3.
    QTest::newRow("as the program writes it") << "e1\r\ne2\r\ne3\r\n\r\n"
                                              << QStringList{"e1", "e2", "e3"} << 3;
    QTest::newRow("empty file") << "" << QStringList{} << 0;
    QTest::newRow("only a line break") << "\r\n" << QStringList{} << 0;
    // The pieces are e1, e2 and one empty piece. Dropping the last two leaves only e1, so e2 is
    // lost.
    QTest::newRow("single break after the last entry loses it") << "e1\r\ne2\r\n" << QStringList{"e1"} << 1;
    QTest::newRow("no break after the last entry loses two lines")
        << "e1\r\ne2\r\ne3" << QStringList{"e1"} << 1;
    // The pieces are e1, a blank, e2 and two empty pieces. The kept lines are e1, the blank and
    // e2, so the count is 3 while the list holds two entries.
    QTest::newRow("empty lines are skipped but counted") << "e1\r\n\r\ne2\r\n\r\n"
                                                         << QStringList{"e1", "e2"} << 3;
    // One piece minus two would give -1. The expected count is 0.
    QTest::newRow("one line without a break counts 0, not -1") << "solo" << QStringList{} << 0;
    // A 400-character entry of one non-ASCII character must come back whole, in one piece.
    QTest::newRow("long entries stay whole")
        << QString(QString(400, QChar(0x6587)) + "\r\n\r\n") << QStringList{QString(400, QChar(0x6587))} << 1;
}

// A tool.txt saved by a Linux editor has LF lines: the file reads as if it had the program's CR LF.
void VocabularyAndDatesTest::fileWithLinuxLineEnds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tool.txt"));
    // Each line ends in LF only, yet the expected entries and count match those of the same text
    // written with CR LF.
    test::writeBytes(path, encodeLocalText(QStringLiteral("词一\n词二\ne3\n\n")));
    const VocabularyList read = readVocabularyFile(path);
    QVERIFY(read.ok);
    QCOMPARE(read.entries,
             (QStringList{QStringLiteral("词一"), QStringLiteral("词二"), QStringLiteral("e3")}));
    QCOMPARE(read.count, 3);
}

void VocabularyAndDatesTest::readsAllButTheLastTwoLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QFETCH(int, count);
    // The same row is checked twice: once on the parsed string, then through a file on disk. Both
    // must agree.
    const VocabularyList parsed = parseVocabularyText(text);
    QCOMPARE(parsed.entries, entries);
    QCOMPARE(parsed.count, count);

    // The same through a GBK file on disk.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tool.txt"));
    // The text is encoded the way the program encodes local text, so the reader decodes exactly
    // what the program would have saved.
    test::writeBytes(path, encodeLocalText(text));
    const VocabularyList read = readVocabularyFile(path);
    QVERIFY(read.ok);
    QCOMPARE(read.entries, entries);
    QCOMPARE(read.count, count);
}

void VocabularyAndDatesTest::saveSkipsEmptyEntriesAndReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tool.txt"));
    // Old content is written first. The exact byte comparison below then proves that saving
    // replaces the file rather than appending to it.
    test::writeBytes(path, QByteArray("old\r\nstuff\r\nhere\r\n\r\n"));
    // The empty second entry is not written. Each kept entry gets CR LF, and one extra CR LF ends
    // the file: the shape whose last two pieces the reader drops.
    QVERIFY(writeVocabularyFile(path, {"e1", "", QStringLiteral("今天很开心"), "e3"}));
    // The middle bytes are the locally encoded Chinese entry, so the comparison checks the
    // encoding as well as the layout.
    QCOMPARE(test::fileBytes(path), QByteArray("e1\r\n") +
                                        QByteArray("\xbd\xf1\xcc\xec\xba\xdc\xbf\xaa\xd0\xc4") +
                                        "\r\ne3\r\n\r\n");
    const VocabularyList read = readVocabularyFile(path);
    QCOMPARE(read.entries, (QStringList{"e1", QStringLiteral("今天很开心"), "e3"}));
    QCOMPARE(read.count, 3);
}

void VocabularyAndDatesTest::emptyListIsOneLineBreak()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tool.txt"));
    // With only empty entries nothing is written but the closing CR LF. That single break reads
    // back as no entries and a count of 0.
    QVERIFY(writeVocabularyFile(path, {"", ""}));
    QCOMPARE(test::fileBytes(path), QByteArray("\r\n"));
    const VocabularyList read = readVocabularyFile(path);
    QVERIFY(read.entries.isEmpty());
    QCOMPARE(read.count, 0);
}

void VocabularyAndDatesTest::missingFileReadsEmptyAndIsCreatedOnSave()
{
    // Passing false builds only the folder layout, without windows. A reader-only test needs
    // nothing more.
    test::TestContext env(false);
    const QString path = env.ctx().layout().vocabularyFile();
    // A missing file must read as a success with no entries. This is unlike an unreadable file,
    // which must report an error.
    QFile::remove(path);
    const VocabularyList read = readVocabularyFile(path);
    QVERIFY(read.ok);
    QVERIFY(read.entries.isEmpty());
    QCOMPARE(read.count, 0);
    // Saving to the missing path must create the file, and reading it back must give the one
    // entry.
    QVERIFY(writeVocabularyFile(path, {QStringLiteral("晴")}));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(readVocabularyFile(path).entries, QStringList{QStringLiteral("晴")});
}

void VocabularyAndDatesTest::unreadableFileIsReportedNotEmptied()
{
    // A file that is not Chinese text must not pass for an empty list: saving that would wipe it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tool.txt"));
    // Besides the non-Chinese bytes, the file holds a readable e1. The read must still fail as a
    // whole, with a message, instead of returning e1 alone.
    test::writeBytes(path, QByteArray("e1\r\n\x81\x20\r\n\r\n"));
    const VocabularyList read = readVocabularyFile(path);
    QVERIFY(!read.ok);
    QVERIFY(!read.error.isEmpty());
}

void VocabularyAndDatesTest::dateEntries_data()
{
    // A null expected string marks text that is not a date-list entry.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("weekday") << QStringLiteral("添加当前星期") << QStringLiteral("星期六");
    QTest::newRow("year") << QStringLiteral("添加当前年") << QStringLiteral("2024年");
    QTest::newRow("month in May is two digits") << QStringLiteral("添加当前月") << QStringLiteral("05月");
    QTest::newRow("day") << QStringLiteral("添加当前日") << QStringLiteral("07日");
    QTest::newRow("whole line") << QStringLiteral("插入当前具体日期:XXXX年XX月XX日XX时XX分XX秒")
                                << QStringLiteral("2024年05月07日09时03分02秒");
    QTest::newRow("not an entry") << QStringLiteral("添加当前") << QString();
}

void VocabularyAndDatesTest::dateEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, inserted);
    // The line is built from one fixed moment, 2024-05-07 09:03:02. Every field comes out two
    // digits wide, as the whole-line row shows: 2024年05月07日09时03分02秒.
    const QString line = DateTimeStamp(QDateTime(QDate(2024, 5, 7), QTime(9, 3, 2)));
    // The weekday is the one taken at load (a Saturday), not the date of the line.
    const QString got = dateEntryText(entry, line, weekdayText(QDate(2024, 5, 4)));
    QCOMPARE(got, inserted);
    // QCOMPARE treats a null and an empty QString as equal. This check is what makes the
    // not-an-entry row require a null result.
    QCOMPARE(got.isNull(), inserted.isNull());
    // Any text that yields an insertion must also be offered in the date list.
    if (!inserted.isNull())
        QVERIFY(dateListEntries().contains(entry));
}

void VocabularyAndDatesTest::weekdayIsSundayFirst()
{
    const QStringList names{QStringLiteral("星期日"), QStringLiteral("星期一"), QStringLiteral("星期二"),
                            QStringLiteral("星期三"), QStringLiteral("星期四"), QStringLiteral("星期五"),
                            QStringLiteral("星期六")};
    // Adding 0 to 6 days walks from Sunday to Saturday, so index 0 of the names must be the Sunday
    // name.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(weekdayText(QDate(2024, 5, 5).addDays(i)), names[i]); // 2024-05-05 was a Sunday
    // Five entries, matching the five rows of dateEntries_data that insert text.
    QCOMPARE(dateListEntries().size(), 5);
}

// Runs the tests without a GUI application object, since no widget is made.
QTEST_GUILESS_MAIN(VocabularyAndDatesTest)
#include "tst_vocabularyanddates.moc"
