// The shared text helpers and the program's own text files.
#include "TestContext.h"
#include "store/Categories.h"
#include "store/DataLayout.h"
#include "store/DateTimeStamp.h"
#include "store/TextFile.h"
#include "store/TextUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace quillora;

class TextFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void getLine_data();
    void getLine();
    void readNumber_data();
    void readNumber();
    void dateTimeStampIsZeroPadded24Hour();
    void stampMomentReadsStandardNamesOnly_data();
    void stampMomentReadsStandardNamesOnly();
    void categoryNamesRoundTripThroughTheLocalCodePage();
    void writeGivesTextAndOneFinalLineBreak();
    void failedRewriteLeavesTheOldFileWhole();
    void undecodableFileIsReported();
    void charactersBeyondGbkAreKept();
    void layoutIsCreatedOnceAndNeverOverwritten();
};

// Lines are split on CRLF only, so a lone LF stays inside a line. Text ending in a break has an
// empty last line, and empty text counts as one line. A negative index or one past the end gives
// an empty string.
void TextFilesTest::getLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("count");
    QTest::newRow("first") << "a\r\nb\r\nc" << 0 << "a" << 3;
    QTest::newRow("last without break") << "a\r\nb\r\nc" << 2 << "c" << 3;
    QTest::newRow("ends with break: empty last line") << "a\r\nb\r\n" << 2 << "" << 3;
    QTest::newRow("past the end") << "a\r\nb" << 5 << "" << 2;
    QTest::newRow("empty line in the middle") << "a\r\n\r\nc" << 1 << "" << 3;
    QTest::newRow("empty text is one line") << "" << 0 << "" << 1;
    QTest::newRow("negative index") << "a" << -1 << "" << 1;
    QTest::newRow("lone LF is not a break") << "a\nb" << 0 << "a\nb" << 1;
}

void TextFilesTest::getLine()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, line);
    QFETCH(int, count);
    QCOMPARE(TB_GetLine(text, index), line);
    QCOMPARE(lineCount(text), count);
}

// Leading blanks are skipped, then decimal digits are read up to the first non-digit. Text with no
// digits there, or with a sign, gives 0. Forty nines come out as fifteen nines.
void TextFilesTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("value");
    QTest::newRow("leading blanks, trailing letters") << "  12abc" << 12LL;
    QTest::newRow("empty") << "" << 0LL;
    QTest::newRow("not a number") << "x" << 0LL;
    QTest::newRow("leading zero") << "03" << 3LL;
    QTest::newRow("blank only") << "   " << 0LL;
    QTest::newRow("digits after a letter are not read") << "a12" << 0LL;
    QTest::newRow("a sign is not a digit") << "-7" << 0LL;
    QTest::newRow("absurdly long stays finite") << QString(40, QLatin1Char('9')) << 999999999999999LL;
}

void TextFilesTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, value);
    QCOMPARE(quillora::readNumber(text), value);
}

// Each field is zero-padded and the hour uses the 24-hour clock, so midnight comes out as
// 00时00分00秒.
void TextFilesTest::dateTimeStampIsZeroPadded24Hour()
{
    QCOMPARE(DateTimeStamp(QDateTime(QDate(2010, 9, 2), QTime(18, 42, 6))),
             QStringLiteral("2010年09月02日18时42分06秒"));
    QCOMPARE(DateTimeStamp(QDateTime(QDate(2026, 1, 5), QTime(0, 0, 0))),
             QStringLiteral("2026年01月05日00时00分00秒"));
}

// stampMoment accepts the stamp alone or followed by .mmi. An invalid QDateTime in a row means no
// value is expected.
void TextFilesTest::stampMomentReadsStandardNamesOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDateTime>("moment"); // invalid: not a standard name
    const QDateTime moment(QDate(2010, 9, 2), QTime(18, 42, 6));
    QTest::newRow("diary entry") << "2010年09月02日18时42分06秒.mmi" << moment;
    QTest::newRow("anonymous entry, no extension") << "2010年09月02日18时42分06秒" << moment;
    // A stamp written by DateTimeStamp must read back as the same moment.
    QTest::newRow("round trip of midnight") << DateTimeStamp(QDateTime(QDate(2026, 1, 5), QTime(0, 0)))
                                            << QDateTime(QDate(2026, 1, 5), QTime(0, 0));
    QTest::newRow("custom name") << "春游.mmi" << QDateTime();
    QTest::newRow("text after the stamp") << "2010年09月02日18时42分06秒 续.mmi" << QDateTime();
    QTest::newRow("cut short") << "2010年09月02日18时42分" << QDateTime();
    // Dates and times that do not exist are refused, not rolled over into the next day or hour.
    QTest::newRow("no such day") << "2010年02月30日18时42分06秒.mmi" << QDateTime();
    QTest::newRow("no such hour") << "2010年09月02日25时42分06秒.mmi" << QDateTime();
    // Only ASCII digits are read.
    QTest::newRow("full-width digit") << "2010年09月02日18时42分0６秒.mmi" << QDateTime();
}

void TextFilesTest::stampMomentReadsStandardNamesOnly()
{
    QFETCH(QString, name);
    QFETCH(QDateTime, moment);
    const std::optional<QDateTime> read = stampMoment(name);
    QCOMPARE(read.has_value(), moment.isValid());
    if (read)
        QCOMPARE(*read, moment);
}

// The default names, joined with CRLF, must encode with ok set, and decoding those bytes must give
// the same text back.
void TextFilesTest::categoryNamesRoundTripThroughTheLocalCodePage()
{
    const QString text = defaultCategoryNames().join(CrLf);
    bool ok = false;
    const QByteArray bytes = encodeLocalText(text, &ok);
    QVERIFY(ok);
    // GBK bytes of the first name, as any GBK reader expects them: 正常日记
    QCOMPARE(bytes.left(8), QByteArray("\xD5\xFD\xB3\xA3\xC8\xD5\xBC\xC7"));
    QCOMPARE(decodeLocalText(bytes, &ok), text);
    QVERIFY(ok);
}

// writeTextFile adds one CRLF at the end, so "7" is stored as "7\r\n". Breaks inside the text are
// kept, and reading the file back returns the text with that final break.
void TextFilesTest::writeGivesTextAndOneFinalLineBreak()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("uia.txt"));
    QVERIFY(writeTextFile(path, QStringLiteral("7")).ok);
    QCOMPARE(test::fileBytes(path), QByteArray("7\r\n"));
    QVERIFY(writeTextFile(path, QStringLiteral("01\r\n家")).ok);
    QCOMPARE(test::fileBytes(path), QByteArray("01\r\n\xBC\xD2\r\n"));
    const TextFileResult read = readTextFile(path);
    QVERIFY(read.ok);
    QCOMPARE(read.text, QStringLiteral("01\r\n家\r\n"));
}

void TextFilesTest::failedRewriteLeavesTheOldFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tool.txt"));
    QVERIFY(writeTextFile(path, QStringLiteral("old entry\r\n")).ok);
    const QByteArray before = test::fileBytes(path);

    // A file size limit makes the write stop midway, as a full disk would (also for root).
    TextFileResult r;
    {
        test::FileSizeLimit limit(256);
        QVERIFY(limit.isActive());
        r = writeTextFile(path, QString(4000, QLatin1Char('x')));
    }

    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(test::fileBytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("tool.txt")}); // no leftovers
}

// A lead byte followed by a blank cannot be decoded, and a missing file is not ok either.
void TextFilesTest::undecodableFileIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("uib.txt"));
    test::writeBytes(path, QByteArray("01\r\n\x81\x20\r\n")); // a lead byte followed by a blank
    QVERIFY(!readTextFile(path).ok);
    QVERIFY(!readTextFile(dir.filePath(QStringLiteral("missing.txt"))).ok);
}

void TextFilesTest::charactersBeyondGbkAreKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tool.txt"));
    const QString text = QStringLiteral("€ 𠀀 😀");
    QVERIFY(writeTextFile(path, text).ok);
    // Reading back gives the written text plus the final CRLF, so no character was replaced.
    QCOMPARE(readTextFile(path).text, text + CrLf);
}

// On first ensure, both trees get eighteen category folders, and the names file and the other text
// files are written with their defaults. On a second ensure, data the user has changed is kept
// byte for byte.
void TextFilesTest::layoutIsCreatedOnceAndNeverOverwritten()
{
    QTemporaryDir dir;
    DataLayout layout(dir.path());
    QVERIFY(layout.ensure().isEmpty());
    for (const QString& tree : {QStringLiteral("userb"), QStringLiteral("usera")}) {
        for (int i = 1; i <= 18; ++i)
            QVERIFY(QFileInfo(dir.filePath(
                                  QStringLiteral("user/%1/c03%2a").arg(tree).arg(i, 2, 10, QLatin1Char('0'))))
                        .isDir());
    }
    const TextFileResult names = readTextFile(layout.namesFile());
    QVERIFY(names.ok);
    QCOMPARE(TB_GetLine(names.text, 0), QStringLiteral("01"));
    QCOMPARE(TB_GetLine(names.text, 1), QStringLiteral("0"));
    QCOMPARE(TB_GetLine(names.text, 2), QStringLiteral("正常日记"));
    QCOMPARE(TB_GetLine(names.text, 19), QStringLiteral("笑话集锦"));
    QCOMPARE(lineCount(names.text), 22);
    QCOMPARE(test::fileBytes(layout.startScreenFile()), QByteArray("1\r\n"));
    QCOMPARE(test::fileBytes(layout.vocabularyFile()), QByteArray("\r\n"));

    // The user's own data survives the next start byte for byte.
    test::writeBytes(layout.namesFile(), QByteArray("05\r\n2\r\n"));
    test::writeBytes(dir.filePath(QStringLiteral("user/userb/c0301a/entry.mmi")), QByteArray("{\\rtf1 hi}"));
    QVERIFY(layout.ensure().isEmpty());
    QCOMPARE(test::fileBytes(layout.namesFile()), QByteArray("05\r\n2\r\n"));
    QCOMPARE(test::fileBytes(dir.filePath(QStringLiteral("user/userb/c0301a/entry.mmi"))),
             QByteArray("{\\rtf1 hi}"));
}

QTEST_GUILESS_MAIN(TextFilesTest)
#include "tst_textfiles.moc"
