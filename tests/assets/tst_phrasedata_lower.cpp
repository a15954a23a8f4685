// The kindergarten, primary-school and junior-secondary comment lists of the phrase library, read from the
// source tree: file encoding, entry count, and the form of every entry.
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <algorithm>

namespace {

// Selects the extra rules entryProblems adds after the checks every entry gets.
enum class Form {
    Remark,    // a short note on a small child, not addressed to anyone
    Addressed, // spoken to the pupil as 你
    Comment,   // any report comment
};

// Both limits count Unicode code points, not UTF-16 units.
constexpr int maxEntryLength = 120;
constexpr int maxRemarkLength = 40;

int codePoints(const QString& s)
{
    return int(s.toUcs4().size());
}

// True when a and b differ by at most one substituted, inserted or deleted character.
bool withinOneEdit(const QList<uint>& a, const QList<uint>& b)
{
    // Skips the common prefix and then compares the rest. For equal lengths, one position is
    // skipped on both sides. For lengths differing by one, only the longer side's extra character
    // is skipped. Example: "喜欢画画。" against "很喜欢画画。" stops at i = 0, and the shorter side then
    // matches the longer from index 1.
    const QList<uint>& longer = a.size() >= b.size() ? a : b;
    const QList<uint>& shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < shorter.size() && longer[i] == shorter[i])
        ++i;
    // Reaching the end of the shorter list means the lists are equal or the longer one has one
    // extra character at the end. Both count as within one edit, so callers must exclude identical
    // entries themselves.
    if (i == shorter.size())
        return true;
    const qsizetype skip = longer.size() == shorter.size() ? 1 : 0;
    return std::equal(shorter.begin() + i + skip, shorter.end(), longer.begin() + i + 1);
}

// Quotes may not nest. A second opening before a close, a close with no opening, or an opening
// left unclosed all give false.
bool quotesBalanced(const QString& s, QChar open, QChar close)
{
    bool inside = false;
    for (QChar c : s) {
        if (c == open) {
            if (inside)
                return false;
            inside = true;
        } else if (c == close) {
            if (!inside)
                return false;
            inside = false;
        }
    }
    return !inside;
}

// Unlike the glossary check, this one collects every rule an entry breaks, not only the first.
QStringList entryProblems(const QString& e, Form form)
{
    QStringList p;
    const int length = codePoints(e);
    if (length > maxEntryLength)
        p << QStringLiteral("longer than %1").arg(maxEntryLength);
    if (e.contains(u'\t') || e.contains(u'\r') || e.contains(u'\n'))
        p << QStringLiteral("tab or line break inside");
    bool ascii = false, han = false;
    // Only the basic unified ideograph block counts as Chinese text here.
    for (uint c : e.toUcs4()) {
        ascii = ascii || c < 0x80;
        han = han || (c >= 0x4E00 && c <= 0x9FFF);
    }
    // Chinese comments use full-width punctuation throughout, so any ASCII character (a half-width comma,
    // a stray space, a Latin quote) is a typing slip.
    if (ascii)
        p << QStringLiteral("ASCII character");
    if (!han)
        p << QStringLiteral("no Chinese text");
    if (!e.endsWith(u'。') && !e.endsWith(u'！') && !e.endsWith(u'？'))
        p << QStringLiteral("not ended by 。！？");
    if (!quotesBalanced(e, u'“', u'”') || !quotesBalanced(e, u'《', u'》'))
        p << QStringLiteral("unbalanced quotes");
    // The form rules are added on top of the common checks. A remark must also be 40 code points
    // or fewer and must not contain 你.
    switch (form) {
    case Form::Remark:
        if (length > maxRemarkLength)
            p << QStringLiteral("remark longer than %1").arg(maxRemarkLength);
        if (e.contains(u'你'))
            p << QStringLiteral("remark addresses the child");
        break;
    case Form::Addressed:
        if (!e.contains(u'你'))
            p << QStringLiteral("does not address the pupil");
        break;
    case Form::Comment:
        break;
    }
    return p;
}

// entries holds the lines after the trailing empty string is removed. Entry-level problems carry a
// "line N: " prefix.
struct Checked
{
    QStringList entries;
    QStringList problems;
};

// Splits a list file into entries and collects everything wrong with the file and with each entry.
Checked checkList(const QByteArray& raw, Form form)
{
    Checked r;
    if (raw.startsWith("\xEF\xBB\xBF"))
        r.problems << QStringLiteral("byte-order mark");
    if (raw.contains('\r'))
        r.problems << QStringLiteral("CR in line ends");
    if (!raw.endsWith('\n'))
        r.problems << QStringLiteral("no final line feed");
    // Decoding carries on after a UTF-8 error. The invalid bytes become replacement characters,
    // and the entries are still checked.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(raw);
    if (utf8.hasError())
        r.problems << QStringLiteral("invalid UTF-8");

    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QSet<QString> seen;
    QList<QList<uint>> chars;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& e = lines[i];
        const QString at = QStringLiteral("line %1: ").arg(i + 1);
        // A blank line skips every other check and is not stored for the near-duplicate
        // comparison.
        if (e.trimmed().isEmpty()) {
            r.problems << at + QStringLiteral("empty");
            continue;
        }
        for (const QString& p : entryProblems(e, form))
            r.problems << at + p;
        if (seen.contains(e))
            r.problems << at + QStringLiteral("repeated");
        seen.insert(e);
        const QList<uint> ucs = e.toUcs4();
        // Each entry is compared with every earlier stored one. Exact repeats are left out here
        // because they are already reported as "repeated".
        for (qsizetype j = 0; j < chars.size(); ++j) {
            if (chars[j] != ucs && withinOneEdit(chars[j], ucs))
                r.problems << at + QStringLiteral("one character away from line %1").arg(j + 1);
        }
        chars << ucs;
    }
    r.entries = lines;
    return r;
}

} // namespace

class PhraseDataLowerTest : public QObject
{
    Q_OBJECT
private slots:
    void listsAreWellFormed_data();
    void listsAreWellFormed();
    void faultsAreFound_data();
    void faultsAreFound();
};

void PhraseDataLowerTest::listsAreWellFormed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    // The form is passed as an int, so no metatype declaration is needed for the data column.
    QTest::addColumn<int>("form");
    QTest::newRow("kindergarten") << "kindergarten.txt" << 242 << int(Form::Remark);
    QTest::newRow("primary") << "primary.txt" << 272 << int(Form::Addressed);
    QTest::newRow("junior") << "junior.txt" << 347 << int(Form::Comment);
}

void PhraseDataLowerTest::listsAreWellFormed()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    QFETCH(int, form);
    QFile f(QStringLiteral(QUILLORA_SOURCE_DIR "/assets/phrases/") + file);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const Checked c = checkList(f.readAll(), Form(form));
    QVERIFY2(c.problems.isEmpty(), qPrintable(c.problems.join(u'\n')));
    // The count is checked only after the problem list is empty, so a failure shows the problems
    // first.
    QCOMPARE(c.entries.size(), count);
}

// Each fixture breaks one rule; the checker must report it, so a passing list above means something.
void PhraseDataLowerTest::faultsAreFound_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("expected");
    // A sound single entry. Most fixtures add one fault to it.
    const QByteArray good = QStringLiteral("喜欢画画。\n").toUtf8();
    // Gives 121 + 1 = 122 code points, over the 120 limit.
    const QByteArray longEntry = QString(121, u'好').append(u'。').toUtf8() + '\n';
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + good << int(Form::Comment) << "byte-order mark";
    QTest::newRow("CRLF") << QStringLiteral("喜欢画画。\r\n").toUtf8() << int(Form::Comment)
                          << "CR in line ends";
    QTest::newRow("no final LF") << good.chopped(1) << int(Form::Comment) << "no final line feed";
    QTest::newRow("bad UTF-8") << QByteArray("\xE5\x96\n") << int(Form::Comment) << "invalid UTF-8";
    QTest::newRow("blank line") << good + "\n" + good << int(Form::Comment) << "line 2: empty";
    QTest::newRow("repeated") << good + good << int(Form::Comment) << "line 2: repeated";
    QTest::newRow("one character apart") << good + QStringLiteral("喜欢唱画。\n").toUtf8()
                                         << int(Form::Comment) << "line 2: one character away";
    QTest::newRow("one character more") << good + QStringLiteral("很喜欢画画。\n").toUtf8()
                                        << int(Form::Comment) << "line 2: one character away";
    QTest::newRow("too long") << longEntry << int(Form::Comment) << "longer than 120";
    QTest::newRow("tab") << QStringLiteral("喜欢\t画画。\n").toUtf8() << int(Form::Comment)
                         << "tab or line break";
    QTest::newRow("half-width comma")
        << QStringLiteral("喜欢画画,也爱唱歌。\n").toUtf8() << int(Form::Comment) << "ASCII character";
    QTest::newRow("no full stop") << QStringLiteral("喜欢画画\n").toUtf8() << int(Form::Comment)
                                  << "not ended";
    QTest::newRow("open quote") << QStringLiteral("常说“我不会。\n").toUtf8() << int(Form::Comment)
                                << "unbalanced";
    // Gives 42 code points: over the 40 remark limit but under the 120 limit for all entries.
    QTest::newRow("remark too long") << QString(41, u'乖').append(u'。').toUtf8() + '\n'
                                     << int(Form::Remark) << "remark longer than 40";
    QTest::newRow("remark to the child")
        << QStringLiteral("你喜欢画画。\n").toUtf8() << int(Form::Remark) << "remark addresses";
    QTest::newRow("not addressed") << good << int(Form::Addressed) << "does not address";
}

void PhraseDataLowerTest::faultsAreFound()
{
    QFETCH(QByteArray, raw);
    QFETCH(int, form);
    QFETCH(QString, expected);
    const QStringList problems = checkList(raw, Form(form)).problems;
    // Exactly one message must match. The expected text has to be specific enough not to match a
    // second problem, such as "longer than 120" against "remark longer than 40".
    QVERIFY2(problems.filter(expected).size() == 1, qPrintable(problems.join(u'\n')));
}

// Only strings and files are checked, so a core application is enough.
QTEST_GUILESS_MAIN(PhraseDataLowerTest)
#include "tst_phrasedata_lower.moc"
