// The 900 English sentences with their Chinese translations, read from the source tree as the program ships
// them.
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

// Each slot reads the file afresh through sentenceLines, and lineChecksCatchBadLines runs
// lineProblem on hand-made lines, so the rules are themselves tested before they judge the shipped
// file.
class SentenceDataTest : public QObject
{
    Q_OBJECT
private slots:
    void lineChecksCatchBadLines_data();
    void lineChecksCatchBadLines();
    void fileIsPlainUtf8Lines();
    void everyLineIsAnEnglishChinesePair();
    void englishSentencesAreUnique();
};

// Compared against the entries left after the final line feed is dropped and the text is split on
// line feeds.
static constexpr int sentenceCount = 900;
// Counted per half in code points, not UTF-16 units.
static constexpr int maxEntryLength = 120;

// A character outside the Basic Multilingual Plane is two UTF-16 units but one element of
// toUcs4(), so it counts as 1 here.
static int codePoints(const QString& s)
{
    return int(s.toUcs4().size());
}

// True as soon as one code point falls in the CJK Unified Ideographs block or its Extension A;
// digits and Latin letters alone give false, so "带个U盘。" passes only because of its ideographs.
static bool hasCjk(const QString& s)
{
    for (const char32_t c : s.toUcs4())
        if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF))
            return true;
    return false;
}

// What is wrong with one line of the file, or an empty string when it is a sound pair.
static QString lineProblem(const QString& line)
{
    // Checked first, so the two section() calls below always see exactly two halves;
    // "Hi!\t你好！\t您好！" stops here.
    if (line.count(QLatin1Char('\t')) != 1)
        return QStringLiteral("not exactly one tab");
    const QString english = line.section(QLatin1Char('\t'), 0, 0);
    const QString chinese = line.section(QLatin1Char('\t'), 1, 1);
    // Trimming first makes a whitespace-only half such as "Hi!\t  " count as empty.
    if (english.trimmed().isEmpty() || chinese.trimmed().isEmpty())
        return QStringLiteral("empty half");
    if (english.trimmed() != english || chinese.trimmed() != chinese)
        return QStringLiteral("space around a half");
    // The "too long" row has an English half of 1 + 120 + 1 = 122 code points, two over the limit.
    if (codePoints(english) > maxEntryLength || codePoints(chinese) > maxEntryLength)
        return QStringLiteral("longer than %1 characters").arg(maxEntryLength);
    // The range 0x20–0x7E rejects control characters, Chinese text and curly punctuation such as
    // U+2019 in the English half.
    for (const QChar c : english)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return QStringLiteral("English half is not printable ASCII");
    if (!hasCjk(chinese))
        return QStringLiteral("Chinese half has no Chinese characters");
    // Chinese sentences take full-width punctuation; a half-width mark is a typing slip.
    for (const QChar c : chinese)
        if (QStringLiteral(",.?!;:()").contains(c))
            return QStringLiteral("half-width punctuation in the Chinese half");
    // A question stays a question in translation: a mismatch shows the halves have drifted apart.
    if (english.endsWith(QLatin1Char('?')) != chinese.endsWith(QChar(0xFF1F)))
        return QStringLiteral("question in one half only");
    // An empty string is what the callers read as a sound line.
    return {};
}

// Gives an empty array when the file cannot be opened, which fileIsPlainUtf8Lines reports as
// missing or empty.
static QByteArray sentenceBytes()
{
    QFile f(QStringLiteral(QUILLORA_SOURCE_DIR "/assets/phrases/sentences.tsv"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

static QStringList sentenceLines()
{
    // Only the last line feed is dropped, so a file of 900 LF-terminated lines splits into 900
    // entries rather than 901 with an empty last one.
    QString text = QString::fromUtf8(sentenceBytes());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

void SentenceDataTest::lineChecksCatchBadLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("sound");
    // Each false row below is built to break one rule of lineProblem.
    QTest::newRow("sound pair") << QStringLiteral("Where is the station?\t车站在哪儿？") << true;
    QTest::newRow("digits and Latin in Chinese") << QStringLiteral("Bring a USB stick.\t带个U盘。") << true;
    QTest::newRow("no tab") << QStringLiteral("Where is the station? 车站在哪儿？") << false;
    QTest::newRow("two tabs") << QStringLiteral("Hi!\t你好！\t您好！") << false;
    QTest::newRow("empty English") << QStringLiteral("\t你好！") << false;
    QTest::newRow("blank Chinese") << QStringLiteral("Hi!\t  ") << false;
    QTest::newRow("trailing space") << QStringLiteral("Hi! \t你好！") << false;
    QTest::newRow("too long") << QString(QStringLiteral("A") + QString(maxEntryLength, QLatin1Char('a')) +
                                         QStringLiteral(".\t好。"))
                              << false;
    QTest::newRow("Chinese in English half") << QStringLiteral("Hi 你好!\t你好！") << false;
    QTest::newRow("curly quote in English") << QStringLiteral("It\u2019s fine.\t没事。") << false;
    QTest::newRow("no CJK") << QStringLiteral("Hi!\tHi!") << false;
    QTest::newRow("half-width comma") << QStringLiteral("Yes, please.\t好的,谢谢。") << false;
    QTest::newRow("question lost") << QStringLiteral("Are you sure?\t我确定。") << false;
}

void SentenceDataTest::lineChecksCatchBadLines()
{
    QFETCH(QString, line);
    QFETCH(bool, sound);
    // A false row passes whenever any problem is reported, not necessarily the one its name
    // describes.
    QCOMPARE(lineProblem(line).isEmpty(), sound);
}

void SentenceDataTest::fileIsPlainUtf8Lines()
{
    const QByteArray bytes = sentenceBytes();
    QVERIFY2(!bytes.isEmpty(), "sentences.tsv is missing or empty");
    // Checked on the raw bytes, before any decoding.
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "byte-order mark");
    QVERIFY2(!bytes.contains('\r'), "CR line ends");
    // Requires exactly one line feed at the end: "...\n" passes, "...\n\n" and a missing final LF
    // fail.
    QVERIFY2(bytes.endsWith('\n') && !bytes.endsWith("\n\n"), "the file must end with one line feed");
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    QVERIFY2(!decode.hasError(), "invalid UTF-8");
    // A blank line inside the file shows up as an empty entry here, and it also changes the entry
    // count.
    const QStringList lines = sentenceLines();
    QCOMPARE(lines.size(), sentenceCount);
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(!lines.at(i).isEmpty(), qPrintable(QStringLiteral("blank line %1").arg(i + 1)));
}

void SentenceDataTest::everyLineIsAnEnglishChinesePair()
{
    const QStringList lines = sentenceLines();
    QStringList bad;
    // Every failing line is collected rather than stopping at the first, so one run lists all of
    // them.
    for (int i = 0; i < lines.size(); ++i) {
        const QString problem = lineProblem(lines.at(i));
        if (!problem.isEmpty())
            bad << QStringLiteral("line %1: %2: %3").arg(i + 1).arg(problem, lines.at(i));
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

void SentenceDataTest::englishSentencesAreUnique()
{
    const QStringList lines = sentenceLines();
    QSet<QString> seen;
    QStringList repeated;
    for (int i = 0; i < lines.size(); ++i) {
        // A line with no tab gives the whole line as its English half.
        const QString english = lines.at(i).section(QLatin1Char('\t'), 0, 0);
        if (seen.contains(english))
            repeated << QStringLiteral("line %1: %2").arg(i + 1).arg(english);
        seen.insert(english);
    }
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(SentenceDataTest)
#include "tst_sentencedata.moc"
