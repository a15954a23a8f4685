// The diary store without windows: the names file, the diary files, the text scramble.
#include "store/Categories.h"
#include "store/DiaryFiles.h"
#include "store/NamesFile.h"
#include "store/TextFile.h"
#include "store/TextScramble.h"
#include "store/TextUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillora;

namespace {

// Writes the bytes over any earlier content. When the open fails, QVERIFY records the failure and
// returns from this helper only, so the calling test keeps running after the call.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Yields an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each private slot is one test case. A slot with a matching _data slot runs once per row that the
// _data slot adds.
class DiaryStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void oldNamesFileIsUpgradedOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("uib.txt"));
        // Two values, the skin code and the button scheme, each ended by a break. The count of 3
        // checked below shows that the reader counts the empty text after the last break as a
        // line.
        writeFile(path, "05\r\n2\r\n");

        const NamesFileContent old = readNamesFile(path);
        QVERIFY(old.ok);
        QCOMPARE(old.lines, 3);
        QCOMPARE(namesFileAge(old.lines), NamesFileAge::Old);

        // The upgrade is built only from the skin code and scheme read from the old file. The
        // reread shows both kept as the first two lines, with the category names filled with the
        // defaults.
        QVERIFY(writeNamesFile(path, upgradedNamesFileText(old.skinCode, old.buttonScheme)));
        const NamesFileContent upgraded = readNamesFile(path);
        QCOMPARE(TB_GetLine(upgraded.text, 0), QStringLiteral("05"));
        QCOMPARE(TB_GetLine(upgraded.text, 1), QStringLiteral("2"));
        QCOMPARE(namesFileAge(upgraded.lines), NamesFileAge::Current); // the next load shows no message
        QCOMPARE(namesFromFile(upgraded.text), defaultCategoryNames());
        QVERIFY(
            readFile(path).endsWith("\xd0\xa6\xbb\xb0\xbc\xaf\xbd\xf5\r\n")); // "笑话集锦" in GBK, one break
    }

    // Both styles read back as scheme 3. They differ only in how the second line spells it.
    void writersGiveTwentyLinesAndTwoEmpty_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("schemeLine");
        QTest::newRow("rename writes the scheme plain") << int(SchemeStyle::Plain) << QStringLiteral("3");
        QTest::newRow("save interface writes a leading zero")
            << int(SchemeStyle::LeadingZero) << QStringLiteral("03");
    }
    void writersGiveTwentyLinesAndTwoEmpty()
    {
        QFETCH(int, style);
        QFETCH(QString, schemeLine);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("uib.txt"));
        CategoryNames names = CategoryNames::defaults();
        names.skinCode = QStringLiteral("07");
        names.buttonScheme = 3;
        names.names[11] = QStringLiteral("剪报");
        QVERIFY(writeNamesFile(path, namesFileText(names, SchemeStyle(style))));

        const NamesFileContent read = readNamesFile(path);
        QCOMPARE(read.lines, 22);
        QCOMPARE(TB_GetLine(read.text, 1), schemeLine);
        QCOMPARE(read.buttonScheme, 3);
        QCOMPARE(TB_GetLine(read.text, 13), QStringLiteral("剪报"));
        QVERIFY(TB_GetLine(read.text, 20).isEmpty() && TB_GetLine(read.text, 21).isEmpty());
        QCOMPARE(namesFromFile(read.text), names.names);
    }

    // A names file saved by a Linux editor (LF) or an old Mac one (CR) is read as the program's own.
    void namesFileWithOtherLineEnds_data()
    {
        QTest::addColumn<QString>("lineEnd");
        QTest::newRow("LF") << QStringLiteral("\n");
        QTest::newRow("CR") << QStringLiteral("\r");
        QTest::newRow("CR LF") << QStringLiteral("\r\n");
    }
    void namesFileWithOtherLineEnds()
    {
        QFETCH(QString, lineEnd);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("uib.txt"));
        CategoryNames names = CategoryNames::defaults();
        names.skinCode = QStringLiteral("09");
        names.names[4] = QStringLiteral("旅行");
        QString text = namesFileText(names, SchemeStyle::Plain);
        // The writer's CRLF breaks are swapped for the row's ending, and one more ending is
        // appended. The reader must therefore handle a trailing break in every style.
        text.replace(QStringLiteral("\r\n"), lineEnd);
        writeFile(path, encodeLocalText(text + lineEnd));

        const NamesFileContent read = readNamesFile(path);
        QVERIFY(read.ok);
        // The age stays Current, so the other break styles are counted as line breaks just as CRLF
        // is.
        QCOMPARE(namesFileAge(read.lines), NamesFileAge::Current);
        QCOMPARE(read.skinCode, QStringLiteral("09"));
        QCOMPARE(namesFromFile(read.text), names.names);
    }

    void namesByLineCount()
    {
        // The bounds on a line count: 1 and 9 give Old, exactly 10 gives TenLines, and 11 gives
        // Current.
        QCOMPARE(namesFileAge(1), NamesFileAge::Old);
        QCOMPARE(namesFileAge(9), NamesFileAge::Old);
        QCOMPARE(namesFileAge(10), NamesFileAge::TenLines);
        QCOMPARE(namesFileAge(11), NamesFileAge::Current);
        // A file cut short keeps the defaults where it has no line.
        const QString shortFile =
            QStringLiteral("01\r\n0\r\n甲类\r\n乙类\r\n丙类\r\n丁类\r\n戊类\r\n己类\r\n庚类\r\n辛类\r\n壬类");
        // The short file has eleven lines: two header lines, then nine names. Indexes 0 to 8 take
        // the file's names, and every later index keeps the default.
        QStringList expected = defaultCategoryNames();
        const QStringList given = {QStringLiteral("甲类"), QStringLiteral("乙类"), QStringLiteral("丙类"),
                                   QStringLiteral("丁类"), QStringLiteral("戊类"), QStringLiteral("己类"),
                                   QStringLiteral("庚类"), QStringLiteral("辛类"), QStringLiteral("壬类")};
        for (int k = 0; k < given.size(); ++k)
            expected[k] = given[k];
        QCOMPARE(namesFromFile(shortFile), expected);
    }

    void missingAndUnreadableNamesFiles()
    {
        QTemporaryDir dir;
        const NamesFileContent missing = readNamesFile(dir.filePath(QStringLiteral("uib.txt")));
        // A missing file also sets missing, alongside the cleared ok. The second file exists but
        // cannot be decoded, so only ok is cleared and missing stays false.
        QVERIFY(!missing.ok && missing.missing);
        const QString broken = dir.filePath(QStringLiteral("broken.txt"));
        writeFile(broken, "01\r\n\x81\r\n"); // a lone lead byte is no Chinese text
        const NamesFileContent unreadable = readNamesFile(broken);
        QVERIFY(!unreadable.ok && !unreadable.missing);
    }

    void scrambleIsItsOwnInverse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("abc") << QStringLiteral("abc");
        QTest::newRow("empty") << QString();
        QTest::newRow("chinese with line breaks") << QStringLiteral("今天天气很好。\r\n2010年9月2日，晴！");
        // The surrogate pair makes the per-unit checks below look at each half of the pair on its
        // own.
        QTest::newRow("surrogate pair") << QStringLiteral("心情 😀 好");
    }
    void scrambleIsItsOwnInverse()
    {
        QFETCH(QString, text);
        const QString once = scrambleText(text, DefaultScrambleKey);
        // The length is kept and each unit's high byte is unchanged, so only the low byte of a
        // UTF-16 unit is altered. Applying the same key a second time returns the input.
        QCOMPARE(once.size(), text.size());
        // This check is skipped for the empty string, whose scrambled form is empty as well.
        if (!text.isEmpty())
            QVERIFY(once != text);
        for (qsizetype i = 0; i < text.size(); ++i)
            QCOMPARE(once[i].unicode() >> 8, text[i].unicode() >> 8); // the high byte stays
        QCOMPARE(scrambleText(once, DefaultScrambleKey), text);
    }

    // No character that a keyboard types scrambles into a line break, or back: a body turns those
    // into paragraph breaks, and the text would not come back unit for unit.
    void defaultKeyNeverMakesLineBreaksOfTypedText()
    {
        QVERIFY(DefaultScrambleKey != 0);
        QString typed;
        // Printable ASCII from space to tilde, plus a tab, Chinese punctuation, Hangul and an
        // emoji, covers what a keyboard types.
        for (char16_t c = 0x20; c < 0x7f; ++c)
            typed += QChar(c);
        typed += QStringLiteral("\t中文，标点。！한국어😀");
        const QString breaks = QStringLiteral("\r\n") + QChar(0x2028) + QChar(0x2029);
        for (QChar c : scrambleText(typed, DefaultScrambleKey))
            QVERIFY2(!breaks.contains(c), qPrintable(QString::number(c.unicode(), 16)));
        // Scrambling the break characters themselves must give no break either. Because a second
        // scramble undoes the first, this also means no stored break can come back from a typed
        // character.
        for (QChar c : scrambleText(breaks, DefaultScrambleKey))
            QVERIFY2(!breaks.contains(c), qPrintable(QString::number(c.unicode(), 16)));
    }

    void scrambledTextsAreTold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("told"); // its scrambled form is told apart from plain text
        // The entry mixes Chinese characters, full-width punctuation, ASCII letters and digits,
        // and a line break.
        const QString diary = QStringLiteral("今天下雨，没出门。\r\n读完了《围城》，写了 3 页 notes！");
        QTest::newRow("a Chinese entry") << diary << int(DefaultScrambleKey) << true;
        QTest::newRow("an English entry") << QStringLiteral("Rain all day.\r\nRead a book.") << 0x80 << true;
        QTest::newRow("French letters") << QStringLiteral("Café crème à Paris") << 0x80 << true;
        QTest::newRow("another key") << diary << 0x5C << true;
        QTest::newRow("empty") << QString() << 0x80 << false;
        // Chinese characters alone stay Chinese characters: nothing tells, and nothing is left out.
        QTest::newRow("characters alone") << QStringLiteral("今天很开心") << 0x80 << false;
    }
    // The plain text must never be flagged. Its scrambled form must be flagged exactly as the
    // row's told column says, for the default key and for other keys.
    void scrambledTextsAreTold()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(bool, told);
        QVERIFY(!looksScrambled(text, quint8(key)));
        QCOMPARE(looksScrambled(scrambleText(text, quint8(key)), quint8(key)), told);
    }

    void scrambleKeySetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("key");
        QTest::newRow("never written") << QString() << int(DefaultScrambleKey);
        QTest::newRow("zero") << QStringLiteral("0") << int(DefaultScrambleKey);
        QTest::newRow("too large") << QStringLiteral("300") << int(DefaultScrambleKey);
        QTest::newRow("not a number") << QStringLiteral("abc") << int(DefaultScrambleKey);
        QTest::newRow("a chosen key") << QStringLiteral(" 77") << 77;
    }
    // A value that was never written, that is zero, that is out of range like 300, or that is not
    // a number falls back to DefaultScrambleKey. A leading space is accepted, so " 77" gives 77.
    void scrambleKeySetting()
    {
        QFETCH(QString, stored);
        QFETCH(int, key);
        QCOMPARE(int(scrambleKeyFromSetting(stored)), key);
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("standard") << QStringLiteral("2010年09月02日18时42分06秒.mmi") << true;
        QTest::newRow("no extension") << QStringLiteral("我的日记") << true;
        QTest::newRow("backslash is an ordinary character here") << QStringLiteral("a\\b") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("climbs out") << QStringLiteral("../../uib.txt") << false;
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
        QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
    }
    // Only names that stay inside a folder when joined to it count as plain. Empty names, . and
    // .., names that climb out or start at the root, and names holding a NUL are refused, while a
    // backslash is an ordinary character.
    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(isPlainFileName(name), plain);
    }

    // nameWithoutLastFour drops exactly four characters, whatever they are. So ".mmi" becomes
    // empty and "abcde" becomes "a".
    void standardNameAndNameBoxOffer()
    {
        const QDateTime moment(QDate(2010, 9, 2), QTime(18, 42, 6));
        QCOMPARE(standardDiaryName(moment), QStringLiteral("2010年09月02日18时42分06秒.mmi"));
        QCOMPARE(nameWithoutLastFour(standardDiaryName(moment)),
                 QStringLiteral("2010年09月02日18时42分06秒"));
        QCOMPARE(nameWithoutLastFour(QStringLiteral(".mmi")), QString());
        QCOMPARE(nameWithoutLastFour(QStringLiteral("abcde")), QStringLiteral("a"));
    }

    // Entries come back sorted by name with the sub folder left out. "." sorts before "2", which
    // sorts before the Chinese name, so the dot file is first and "随笔" is last. A folder that does
    // not exist gives an empty list.
    void listShowsEveryFileInNameOrder()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("2010年09月02日18时42分06秒.mmi")), "x");
        writeFile(dir.filePath(QStringLiteral("2009年01月01日00时00分00秒.mmi")), "x");
        writeFile(dir.filePath(QStringLiteral("随笔")), "x");
        writeFile(dir.filePath(QStringLiteral(".私密")), "a custom name may begin with a dot");
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        QCOMPARE(listDiaryFiles(dir.path()),
                 QStringList({QStringLiteral(".私密"), QStringLiteral("2009年01月01日00时00分00秒.mmi"),
                              QStringLiteral("2010年09月02日18时42分06秒.mmi"), QStringLiteral("随笔")}));
        QVERIFY(listDiaryFiles(dir.filePath(QStringLiteral("gone"))).isEmpty());
    }

    // A name that reaches out of the folder is refused, and the file it points at survives. A
    // plain name inside the folder is removed.
    void deleteStaysInTheFolder()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("c0301a"));
        const QString folder = dir.filePath(QStringLiteral("c0301a"));
        writeFile(dir.filePath(QStringLiteral("uib.txt")), "keep");
        writeFile(folder + QStringLiteral("/entry"), "x");
        QVERIFY(!deleteDiaryFile(folder, QStringLiteral("../uib.txt")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("uib.txt"))));
        QVERIFY(deleteDiaryFile(folder, QStringLiteral("entry")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/entry")));
    }
};

// The generated main creates only a core application, so the store code runs with no GUI
// application object.
QTEST_GUILESS_MAIN(DiaryStoreTest)
#include "tst_diarystore.moc"
