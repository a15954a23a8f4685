// The five glossaries of the glossary panel, read from the source tree: their size, their encoding and the
// form of every entry, which the panel's insertion relies on to split an entry into its English and Chinese
// parts.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

namespace {

// Two entry layouts. Domain lines look like "code  : English name , Chinese name". Term lines look
// like "English part  Chinese part", with two spaces between the parts.
enum class Form { Domain, Term };

// Covers three Unicode ideograph blocks: the unified block, extension A and the compatibility
// block. Full-width punctuation such as （ falls outside all three, so it never counts as Chinese
// on its own.
bool isCjk(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}

// Works on UCS-4 code points, so a surrogate pair is tested as one character. Returns true at the
// first character found in the ranges.
bool hasCjk(const QString& s)
{
    for (char32_t c : s.toUcs4())
        if (isCjk(c))
            return true;
    return false;
}

// The English part of a term ends where the last run of two spaces begins; the panel cuts it as the first
// p - 2 characters, p being the 1-based position of the last space, so the two must agree.
QString termProblem(const QString& entry)
{
    // Example: "anchor  锚" gives last = 7. The character at 6 is a space, so english = left(6) =
    // "anchor" and chinese = "锚". The panel's p is 8, and 8 - 2 = 6 gives the same cut. With no
    // space, last is -1 and fails the < 2 test.
    const qsizetype last = entry.lastIndexOf(u' ');
    // Example: "anchor  锚 链" has its last space between the two characters, and the character
    // before it is not a space. That entry fails here, not at the Chinese-part check.
    if (last < 2 || entry.at(last - 1) != u' ')
        return QStringLiteral("no two spaces before the Chinese part");
    const QString english = entry.left(last - 1);
    const QString chinese = entry.mid(last + 1);
    // With three spaces, as in "anchor   锚", last = 8 and left(7) = "anchor ". That keeps a
    // trailing space and is caught here.
    if (english.endsWith(u' ') || english.trimmed() != english)
        return QStringLiteral("the English part has spaces at its ends");
    // The English part needs at least one Latin letter and no ideographs. Digits or punctuation
    // alone are rejected.
    if (!english.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) || hasCjk(english))
        return QStringLiteral("the English part is not English");
    // The Chinese part must be non-empty, hold no whitespace, and contain at least one ideograph.
    if (chinese.isEmpty() || chinese.contains(QRegularExpression(QStringLiteral("\\s"))) || !hasCjk(chinese))
        return QStringLiteral("the Chinese part is not one run of Chinese text");
    return {};
}

QString headword(const QString& entry, Form form)
{
    // Only called on lines with no fault. For a term the cut therefore matches termProblem's:
    // "buoy  浮标" gives "buoy". For a domain it is the two-letter code.
    return form == Form::Domain ? entry.left(2) : entry.left(entry.lastIndexOf(u' ') - 1);
}

// Every fault in a glossary file, one line each; empty when the file is sound.
QStringList problemsIn(const QByteArray& bytes, Form form, int expectedCount)
{
    QStringList problems;
    // The decoder is stateless, so hasError reports the whole buffer after one decode call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // Invalid UTF-8 ends the check at once with that single problem, so no entry checks run on the
    // damaged text.
    if (utf8.hasError())
        return {QStringLiteral("not valid UTF-8")};
    // The byte order mark is tested on the raw bytes, before any decoding concerns.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        problems << QStringLiteral("starts with a byte order mark");
    if (bytes.contains('\r'))
        problems << QStringLiteral("has a carriage return");
    // A text ending in "\n\n" has a blank last line. It is reported here and again as an "empty"
    // entry below.
    if (!text.endsWith(u'\n') || text.endsWith(QStringLiteral("\n\n")))
        problems << QStringLiteral("does not end in exactly one line feed");

    // Two lowercase letters, two spaces, ": ", a name without commas, " , ", then one run without
    // whitespace. Example: "cz  : Czechia , 捷克".
    static const QRegularExpression domainForm(QStringLiteral("^[a-z]{2}  : [^,]+ , \\S+$"));
    QStringList entries = text.split(u'\n');
    // Only the one empty string left by the final line feed is dropped. Any earlier blank line
    // stays and counts as an entry.
    if (!entries.isEmpty() && entries.last().isEmpty())
        entries.removeLast();
    // The count is compared after the trailing empty string is removed. Blank lines therefore
    // change the count too.
    if (entries.size() != expectedCount)
        problems << QStringLiteral("%1 entries, not %2").arg(entries.size()).arg(expectedCount);

    QSet<QString> seenEntries, seenHeads;
    QString previousCode;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& e = entries.at(i);
        const QString where = QStringLiteral("line %1 \"%2\": ").arg(i + 1).arg(e);
        QString fault;
        // The checks are chained, so each line reports only its first fault, in this order.
        if (e.trimmed().isEmpty())
            fault = QStringLiteral("empty");
        else if (e.contains(u'\t'))
            fault = QStringLiteral("has a tab");
        else if (e.toUcs4().size() > 120)
            fault = QStringLiteral("longer than 120 characters");
        else if (form == Form::Domain && !domainForm.match(e).hasMatch())
            fault = QStringLiteral("not in the form \"code  : English , Chinese\"");
        else if (form == Form::Domain && !hasCjk(e.mid(e.lastIndexOf(u' ') + 1)))
            fault = QStringLiteral("the country name after the comma is not Chinese");
        else if (form == Form::Term)
            fault = termProblem(e);
        // A faulty line is kept out of both seen sets and out of the order check. The next sound
        // line's order is judged against the last sound code.
        if (!fault.isEmpty()) {
            problems << where + fault;
            continue;
        }
        // An exact repeat is reported only as "repeated", never also as a repeated headword.
        if (seenEntries.contains(e))
            problems << where + QStringLiteral("repeated");
        else if (seenHeads.contains(headword(e, form)))
            problems << where + QStringLiteral("its English part or code is already listed");
        seenEntries.insert(e);
        seenHeads.insert(headword(e, form));
        if (form == Form::Domain) {
            // Codes must rise strictly. A repeated code is reported both as already listed and as
            // out of order, because "ad" <= "ad".
            if (!previousCode.isEmpty() && e.left(2) <= previousCode)
                problems << where + QStringLiteral("code out of order after %1").arg(previousCode);
            previousCode = e.left(2);
        }
    }
    return problems;
}

// QUILLORA_SOURCE_DIR is pasted onto the literal, so it must expand to a string literal. A file
// that fails to open yields an empty array, which the caller reports as missing or empty.
QByteArray glossaryBytes(const QString& name)
{
    QFile f(QStringLiteral(QUILLORA_SOURCE_DIR "/assets/glossary/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Needed so Form can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Form)

class GlossaryDataTest : public QObject
{
    Q_OBJECT
private slots:
    void glossaryFileIsSound_data();
    void glossaryFileIsSound();
    void entryPartsAreWhatThePanelInserts_data();
    void entryPartsAreWhatThePanelInserts();
    void malformedFilesAreReported_data();
    void malformedFilesAreReported();
};

// Each row holds the exact entry count expected in the file. Adding or removing an entry means
// updating the number here.
void GlossaryDataTest::glossaryFileIsSound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("count");
    QTest::newRow("domains") << "tld.txt" << Form::Domain << 240;
    QTest::newRow("library") << "library.txt" << Form::Term << 142;
    QTest::newRow("navigation") << "navigation.txt" << Form::Term << 137;
    QTest::newRow("aviation") << "aviation.txt" << Form::Term << 103;
    QTest::newRow("entertainment") << "entertainment.txt" << Form::Term << 133;
}

void GlossaryDataTest::glossaryFileIsSound()
{
    QFETCH(QString, file);
    QFETCH(Form, form);
    QFETCH(int, count);
    const QByteArray bytes = glossaryBytes(file);
    QVERIFY2(!bytes.isEmpty(), qPrintable(file + QStringLiteral(" is missing or empty")));
    const QStringList problems = problemsIn(bytes, form, count);
    // Only the first ten problems go into the failure message, to keep it readable.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(u'\n')));
}

// Known entries split the way the panel splits them: the Chinese part after the last space, the English
// part as the first p - 2 characters.
void GlossaryDataTest::entryPartsAreWhatThePanelInserts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("domain") << "tld.txt"
                            << "cz  : Czechia"
                            << "捷克";
    QTest::newRow("domain with parentheses") << "tld.txt"
                                             << "cd  : Democratic Republic of the Congo"
                                             << "刚果（金）";
    QTest::newRow("library") << "library.txt"
                             << "call number"
                             << "索书号";
    QTest::newRow("navigation verb") << "navigation.txt"
                                     << "to weigh anchor"
                                     << "起锚";
    QTest::newRow("aviation with synonym") << "aviation.txt"
                                           << "landing gear, undercarriage"
                                           << "起落架";
    QTest::newRow("dance") << "entertainment.txt"
                           << "pas de deux"
                           << "双人舞";
}

void GlossaryDataTest::entryPartsAreWhatThePanelInserts()
{
    QFETCH(QString, file);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    // The lines are decoded without validation. File soundness is the other test's job.
    const QStringList entries = QString::fromUtf8(glossaryBytes(file)).split(u'\n');
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const QString& e) { return e.startsWith(english + u' '); });
    QVERIFY2(it != entries.end(), qPrintable(english + QStringLiteral(" not found")));
    const QString entry = *it;
    // p is the 1-based position of the last space, the same number the panel works from.
    const qsizetype p = entry.lastIndexOf(u' ') + 1;
    QCOMPARE(entry.mid(p), chinese);
    // A domain entry keeps " ," before its last space, so its cut ends after the English name's space.
    QCOMPARE(entry.left(p - 2), file == QLatin1String("tld.txt") ? english + u' ' : english);
}

// The checks themselves: each fault in a small file is named.
void GlossaryDataTest::malformedFilesAreReported_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("expected");
    // Holds two entries, because the test below always expects a count of 2. Each fault fixture
    // changes this sound file in one way.
    const QByteArray good = "anchor  锚\nbuoy  浮标\n";
    QTest::newRow("sound") << good << Form::Term << QString();
    // The ideograph's three-byte sequence is cut after two bytes.
    QTest::newRow("bad UTF-8") << QByteArray("anchor  \xE9\x94\nbuoy  浮标\n") << Form::Term << "UTF-8";
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF") + good << Form::Term << "byte order mark";
    QTest::newRow("CRLF") << QByteArray("anchor  锚\r\nbuoy  浮标\r\n") << Form::Term << "carriage return";
    QTest::newRow("no final line feed") << good.chopped(1) << Form::Term << "exactly one line feed";
    QTest::newRow("blank line") << QByteArray("anchor  锚\n\nbuoy  浮标\n") << Form::Term << "empty";
    QTest::newRow("tab") << QByteArray("anchor\t锚\nbuoy  浮标\n") << Form::Term << "tab";
    QTest::newRow("one space") << QByteArray("anchor 锚\nbuoy  浮标\n") << Form::Term << "two spaces";
    QTest::newRow("three spaces") << QByteArray("anchor   锚\nbuoy  浮标\n") << Form::Term
                                  << "spaces at its ends";
    QTest::newRow("space in Chinese")
        << QByteArray("anchor  锚 链\nbuoy  浮标\n") << Form::Term << "two spaces";
    QTest::newRow("no Chinese") << QByteArray("anchor  mao\nbuoy  浮标\n") << Form::Term
                                << "not one run of Chinese";
    QTest::newRow("Chinese on the left") << QByteArray("锚  锚\nbuoy  浮标\n") << Form::Term << "not English";
    QTest::newRow("repeated entry") << QByteArray("buoy  浮标\nbuoy  浮标\n") << Form::Term << "repeated";
    QTest::newRow("repeated English")
        << QByteArray("buoy  浮标\nbuoy  航标\n") << Form::Term << "already listed";
    // Gives 6 + 120 + 2 + 1 = 129 code points, over the 120 limit.
    QTest::newRow("too long") << "anchor" + QByteArray(120, 'x') + "  锚\nbuoy  浮标\n"
                              << Form::Term << "longer than 120";
    QTest::newRow("too few") << QByteArray("anchor  锚\n") << Form::Term << "1 entries, not 2";
    // One space before the colon fails the domain pattern.
    QTest::newRow("domain one space") << QByteArray("ad : Andorra , 安道尔\naf  : Afghanistan , 阿富汗\n")
                                      << Form::Domain << "not in the form";
    // A comma inside the name fails the [^,]+ part of the pattern.
    QTest::newRow("domain comma in name")
        << QByteArray("ad  : Andorra, The , 安道尔\naf  : Afghanistan , 阿富汗\n") << Form::Domain
        << "not in the form";
    QTest::newRow("domain no Chinese") << QByteArray("ad  : Andorra , Andorre\naf  : Afghanistan , 阿富汗\n")
                                       << Form::Domain << "not Chinese";
    QTest::newRow("domain order") << QByteArray("af  : Afghanistan , 阿富汗\nad  : Andorra , 安道尔\n")
                                  << Form::Domain << "out of order";
    QTest::newRow("domain repeated code")
        << QByteArray("ad  : Andorra , 安道尔\nad  : Andorre , 安道尔\n") << Form::Domain << "already listed";
}

void GlossaryDataTest::malformedFilesAreReported()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Form, form);
    QFETCH(QString, expected);
    // filter matches substrings. Extra problems, such as the count error a blank line adds, do not
    // fail a row as long as one message contains the expected text.
    const QStringList problems = problemsIn(bytes, form, 2);
    if (expected.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        return;
    }
    QVERIFY2(
        !problems.filter(expected).isEmpty(),
        qPrintable(
            QStringLiteral("wanted \"%1\", got: %2").arg(expected, problems.join(QStringLiteral("; ")))));
}

// No widgets or painting are used, so a core application is enough.
QTEST_GUILESS_MAIN(GlossaryDataTest)
#include "tst_glossarydata.moc"
