// The text logic under the anonymous editors' search box and numbered-lines tool, case by case.
#include "store/TextSearch.h"
#include "ui/anonymous/NumberedLines.h"

#include <QTest>

using namespace quillora;

// Each case calls the search and numbered-line functions directly, with no window, and compares
// their results. Search positions count from 1, and 0 means no hit.
class AnonymousTextTest : public QObject
{
    Q_OBJECT

private slots:
    // A from of 0 searches from the start with exact letter case. Any other from continues after a
    // hit at that position: the search begins at the next character and ignores case.
    void findNextHit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("hit");
        QTest::newRow("from the top, exact") << "abcA"
                                             << "A" << 0 << 4;
        QTest::newRow("continuing ignores case") << "abcA"
                                                 << "a" << 1 << 4;
        // Continuing from 1 starts at the second character, so "aa" matches again at 2,
        // overlapping the hit at 1.
        QTest::newRow("continuing finds an overlap") << "aaaa"
                                                     << "aa" << 1 << 2;
        QTest::newRow("after the last hit") << "aaaa"
                                            << "aa" << 3 << 0;
        QTest::newRow("empty text") << ""
                                    << "a" << 0 << 0;
        // An empty search hits the place after from, up to one past the end. For "abc" that gives
        // 1 from 0 and 4 from 3, but 0 from 4.
        QTest::newRow("empty search at the start") << "abc"
                                                   << "" << 0 << 1;
        QTest::newRow("empty search one past the end") << "abc"
                                                       << "" << 3 << 4;
        QTest::newRow("empty search beyond that") << "abc"
                                                  << "" << 4 << 0;
        QTest::newRow("empty search in an empty text") << ""
                                                       << "" << 0 << 0;
        QTest::newRow("a position past the text") << "abc"
                                                  << "a" << 70000 << 0;
        // Ä and Ö at 3 and 4 would match when case is ignored, but continuing from 3 starts at 4,
        // so the hit is the lower-case pair at 7.
        QTest::newRow("non-Latin letters") << "日记ÄÖ日记äö"
                                           << "äö" << 3 << 7;
    }
    void findNextHit()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(int, from);
        QFETCH(int, hit);
        QCOMPARE(quillora::findNextHit(text, search, from), hit);
    }

    // Positions above 65535 must come back whole: 70000 dashes put "end" at 70001, found exactly
    // from the top and ignoring case from 40000.
    void hitsBeyondSixteenBits()
    {
        const QString text = QString(70000, QLatin1Char('-')) + QStringLiteral("end");
        QCOMPARE(quillora::findNextHit(text, QStringLiteral("end"), 0), 70001);
        QCOMPARE(quillora::findNextHit(text, QStringLiteral("END"), 40000), 70001);
        QCOMPARE(quillora::findNextHit(text, QStringLiteral("end"), 70001), 0);
    }

    // The step is the gap plus one: gap 0 steps by 1, gap 2 by 3, gap -3 by -2 and gap -0.75 by
    // 0.25. Fields are read by their leading number, with leading blanks skipped and trailing
    // words dropped. An empty or unreadable field reads as 0.
    void generateNumberedLines_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("gap");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("1 to 10") << "1"
                                 << "10"
                                 << "0" << QString("1 2 3 4 5 6 7 8 9 10").split(' ');
        // A step of 3 from 1 lands exactly on 10: 1, 4, 7, 10.
        QTest::newRow("gap 2") << "1"
                               << "10"
                               << "2" << QString("1 4 7 10").split(' ');
        QTest::newRow("downwards with a negative step") << "10"
                                                        << "1"
                                                        << "-3" << QString("10 8 6 4 2").split(' ');
        QTest::newRow("upwards with a negative step is empty") << "1"
                                                               << "10"
                                                               << "-3" << QStringList{};
        QTest::newRow("a single number") << "5"
                                         << "5"
                                         << "0" << QStringList{"5"};
        // "  3rd" reads as 3, "5 th" as 5, and "x" as gap 0, that is step 1.
        QTest::newRow("leading blanks and trailing words") << "  3rd"
                                                           << "5 th"
                                                           << "x" << QString("3 4 5").split(' ');
        QTest::newRow("empty fields read as 0") << ""
                                                << ""
                                                << "" << QStringList{"0"};
        QTest::newRow("decimal steps") << "0"
                                       << "1"
                                       << "-0.75" << QString("0 0.25 0.5 0.75 1").split(' ');
        QTest::newRow("negative numbers") << "-2"
                                          << "1"
                                          << "0" << QString("-2 -1 0 1").split(' ');
        // Gap -1 is a step of 0. With first above last nothing is listed and the call still
        // succeeds, unlike the refused rows below, where first does not exceed last.
        QTest::newRow("step 0 going nowhere") << "10"
                                              << "1"
                                              << "-1" << QStringList{};
    }
    void generateNumberedLines()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, gap);
        QFETCH(QStringList, numbers);
        // The fields are prefix, suffix, first, last and gap. Each number becomes a CRLF, the
        // prefix, the number and the suffix, so the text begins with a line break and count equals
        // the number of lines.
        const NumberedLines lines = quillora::generateNumberedLines({"No.", ".", first, last, gap});
        QVERIFY(lines.ok);
        QString expected;
        for (const QString& n : numbers)
            expected += "\r\nNo." + n + ".";
        QCOMPARE(lines.text, expected);
        QCOMPARE(lines.count, numbers.size());
    }

    // Refused: a zero step that never reaches last, 10001 lines, a step so small the count runs
    // away, and a 400-digit number. Each refusal leaves the text empty and gives a reason.
    void endlessOrHugeRangesAreRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("gap");
        QTest::newRow("gap -1") << "1"
                                << "10"
                                << "-1";
        QTest::newRow("gap -1 on one number") << "4"
                                              << "4"
                                              << "-1";
        // One line more than the largest list allowed.
        QTest::newRow("more lines than anyone writes") << "1"
                                                       << "10001"
                                                       << "0";
        QTest::newRow("a step too small to move") << "1"
                                                  << "2"
                                                  << "-0.99999999999";
        QTest::newRow("a number beyond any range") << "1" << QString(400, QLatin1Char('9')) << "0";
    }
    void endlessOrHugeRangesAreRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, gap);
        const NumberedLines lines = quillora::generateNumberedLines({{}, {}, first, last, gap});
        QVERIFY(!lines.ok);
        QVERIFY(lines.text.isEmpty());
        QVERIFY(!lines.refusal.isEmpty());
    }

    // 1 to 10000 with step 1 is exactly MaxNumberedLines lines, the edge that the refused 10001
    // row lies just past.
    void theLargestListIsAllowed()
    {
        const NumberedLines lines = quillora::generateNumberedLines({{}, {}, "1", "10000", "0"});
        QVERIFY(lines.ok);
        QCOMPARE(lines.count, MaxNumberedLines);
        QVERIFY(lines.text.endsWith("\r\n10000"));
    }
};

QTEST_MAIN(AnonymousTextTest)
#include "tst_anonymoustext.moc"
