#include "PhraseDataChecks.h"

#include "library/PhraseLibrary.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <utility>

namespace quillora::test {

namespace {

constexpr int maxEntryLength = 120;
constexpr int maxRemarkLength = 40;

int codePoints(const QString& s)
{
    return int(s.toUcs4().size());
}

bool hasCjk(const QString& s)
{
    for (char32_t c : s.toUcs4()) {
        if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF))
            return true;
    }
    return false;
}

bool isComment(ListKind kind)
{
    return kind == ListKind::Remark || kind == ListKind::Addressed || kind == ListKind::Comment;
}

// True when a and b differ by at most one substituted, inserted or deleted character.
bool withinOneEdit(const QList<uint>& a, const QList<uint>& b)
{
    const QList<uint>& longer = a.size() >= b.size() ? a : b;
    const QList<uint>& shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < shorter.size() && longer[i] == shorter[i])
        ++i;
    if (i == shorter.size())
        return true;
    const qsizetype skip = longer.size() == shorter.size() ? 1 : 0;
    return std::equal(shorter.begin() + i + skip, shorter.end(), longer.begin() + i + 1);
}

// Every open mark is closed before the next one opens.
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

// What any entry of any list can get wrong.
QStringList entryProblems(const QString& e)
{
    if (e.trimmed().isEmpty())
        return {QStringLiteral("empty")};
    QStringList p;
    if (codePoints(e) > maxEntryLength)
        p << QStringLiteral("longer than %1").arg(maxEntryLength);
    const bool breaks = std::any_of(e.begin(), e.end(), [](QChar c) {
        return c == u'\t' || c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
    if (breaks)
        p << QStringLiteral("tab or line break inside");
    return p;
}

QStringList commentProblems(const QString& e, ListKind kind)
{
    QStringList p = entryProblems(e);
    if (e.trimmed().isEmpty())
        return p;
    if (e != e.trimmed())
        p << QStringLiteral("spaces around");
    const QList<uint> chars = e.toUcs4();
    // Chinese comments use full-width punctuation throughout, so any ASCII character (a half-width comma,
    // a stray space, a Latin quote) is a typing slip.
    if (std::any_of(chars.begin(), chars.end(), [](uint c) { return c < 0x80; }))
        p << QStringLiteral("ASCII character");
    if (!hasCjk(e))
        p << QStringLiteral("no Chinese text");
    if (!e.endsWith(u'。') && !e.endsWith(u'！') && !e.endsWith(u'？'))
        p << QStringLiteral("not ended by 。！？");
    if (!quotesBalanced(e, u'“', u'”') || !quotesBalanced(e, u'《', u'》'))
        p << QStringLiteral("unbalanced quotes");
    if (kind == ListKind::Remark && codePoints(e) > maxRemarkLength)
        p << QStringLiteral("remark longer than %1").arg(maxRemarkLength);
    if (kind == ListKind::Remark && e.contains(u'你'))
        p << QStringLiteral("remark addresses the child");
    if (kind == ListKind::Addressed && !e.contains(u'你'))
        p << QStringLiteral("does not address the pupil");
    return p;
}

QStringList sentenceProblems(const QString& line)
{
    if (line.count(u'\t') != 1)
        return {QStringLiteral("not exactly one tab")};
    const QString english = line.section(u'\t', 0, 0);
    const QString chinese = line.section(u'\t', 1, 1);
    QStringList p;
    for (const QString& q : entryProblems(english))
        p << QStringLiteral("English: ") + q;
    for (const QString& q : entryProblems(chinese))
        p << QStringLiteral("Chinese: ") + q;
    if (!p.isEmpty())
        return p;
    if (english.trimmed() != english || chinese.trimmed() != chinese)
        p << QStringLiteral("space around a half");
    if (std::any_of(english.begin(), english.end(),
                    [](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7E; }))
        p << QStringLiteral("English half is not printable ASCII");
    if (!hasCjk(chinese))
        p << QStringLiteral("Chinese half has no Chinese characters");
    // Chinese sentences take full-width punctuation; a half-width mark is a typing slip.
    if (std::any_of(chinese.begin(), chinese.end(),
                    [](QChar c) { return QStringLiteral(",.?!;:()").contains(c); }))
        p << QStringLiteral("half-width punctuation in the Chinese half");
    // A question stays a question in translation: a mismatch shows the halves have drifted apart.
    if (english.endsWith(u'?') != chinese.endsWith(u'？'))
        p << QStringLiteral("question in one half only");
    return p;
}

// The English part of a term ends where the last run of two spaces begins; the panel cuts it as the first
// p - 2 characters, p being the 1-based position of the last space, so the two must agree.
QString termProblem(const QString& entry)
{
    const qsizetype last = entry.lastIndexOf(u' ');
    if (last < 2 || entry.at(last - 1) != u' ')
        return QStringLiteral("no two spaces before the Chinese part");
    const QString english = entry.left(last - 1);
    const QString chinese = entry.mid(last + 1);
    if (english.endsWith(u' ') || english.trimmed() != english)
        return QStringLiteral("the English part has spaces at its ends");
    if (!english.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) || hasCjk(english))
        return QStringLiteral("the English part is not English");
    if (chinese.isEmpty() || chinese.contains(QRegularExpression(QStringLiteral("\\s"))) || !hasCjk(chinese))
        return QStringLiteral("the Chinese part is not one run of Chinese text");
    return {};
}

QStringList glossaryProblems(const QString& e, ListKind kind)
{
    QStringList p = entryProblems(e);
    if (!p.isEmpty())
        return p;
    static const QRegularExpression domainForm(QStringLiteral("^[a-z]{2}  : [^,]+ , \\S+$"));
    if (kind == ListKind::Domains && !domainForm.match(e).hasMatch())
        p << QStringLiteral("not in the form \"code  : English , Chinese\"");
    else if (kind == ListKind::Domains && !hasCjk(e.mid(e.lastIndexOf(u' ') + 1)))
        p << QStringLiteral("the country name after the comma is not Chinese");
    else if (kind == ListKind::Terms && !termProblem(e).isEmpty())
        p << termProblem(e);
    return p;
}

QStringList formProblems(const QString& e, ListKind kind)
{
    if (isComment(kind))
        return commentProblems(e, kind);
    if (kind == ListKind::Sentences)
        return sentenceProblems(e);
    return glossaryProblems(e, kind);
}

// What must not come twice in a list, each with the problem a repeat is: (key, message with the earlier
// line as %1). The first repeat found is the one reported.
QList<std::pair<QString, QString>> uniqueKeys(const QString& e, ListKind kind)
{
    const QString repeats = QStringLiteral("repeats line %1");
    switch (kind) {
    case ListKind::Sentences:
        return {{u'E' + e.section(u'\t', 0, 0), QStringLiteral("English ") + repeats},
                {u'C' + e.section(u'\t', 1, 1), QStringLiteral("Chinese ") + repeats}};
    case ListKind::Domains:
        return {{u'=' + e, repeats},
                {u'H' + e.left(2), QStringLiteral("its code is already listed at line %1")}};
    case ListKind::Terms:
        return {{u'=' + e, repeats},
                {u'H' + e.left(e.lastIndexOf(u' ') - 1),
                 QStringLiteral("its English part is already listed at line %1")}};
    default:
        return {{u'=' + e, repeats}};
    }
}

// The file as a whole: encoding and line ends. Sets text to the decoded file.
QStringList layoutProblems(const QByteArray& bytes, QString& text)
{
    if (bytes.isEmpty())
        return {QStringLiteral("missing or empty")};
    QStringList p;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        p << QStringLiteral("byte-order mark");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    if (utf8.hasError())
        p << QStringLiteral("invalid UTF-8");
    if (text.contains(QChar::ReplacementCharacter))
        p << QStringLiteral("replacement character");
    if (bytes.contains('\r'))
        p << QStringLiteral("CR in line ends");
    if (!bytes.endsWith('\n'))
        p << QStringLiteral("no final line feed");
    return p;
}

} // namespace

QStringList problemsIn(const QByteArray& bytes, const ListRules& rules)
{
    QString text;
    QStringList problems = layoutProblems(bytes, text);
    // Split as the program splits, so a blank line (also one at the end) is an entry of its own.
    const QStringList lines = dataLines(text);
    if (rules.count > 0 && lines.size() != rules.count)
        problems << QStringLiteral("%1 entries, not %2").arg(lines.size()).arg(rules.count);

    QHash<QString, int> firstLine;
    QList<std::pair<int, QList<uint>>> earlierChars;
    QString previousCode;
    int toPupil = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& e = lines[i];
        const QString at = QStringLiteral("line %1: ").arg(i + 1);
        const QStringList faults = formProblems(e, rules.kind);
        for (const QString& fault : faults)
            problems << at + fault;
        if (!faults.isEmpty())
            continue;
        bool repeated = false;
        for (const auto& [key, message] : uniqueKeys(e, rules.kind)) {
            if (const int earlier = firstLine.value(key); earlier > 0) {
                problems << at + message.arg(earlier);
                repeated = true;
                break;
            }
            firstLine.insert(key, i + 1);
        }
        if (repeated)
            continue;
        // Two comments one character apart read as the same comment in the list.
        if (isComment(rules.kind)) {
            const QList<uint> chars = e.toUcs4();
            for (const auto& [line, other] : earlierChars) {
                if (withinOneEdit(other, chars))
                    problems << at + QStringLiteral("one character away from line %1").arg(line);
            }
            earlierChars.append({i + 1, chars});
        }
        if (rules.kind == ListKind::Domains) {
            if (!previousCode.isEmpty() && e.left(2) <= previousCode)
                problems << at + QStringLiteral("code out of order after %1").arg(previousCode);
            previousCode = e.left(2);
        }
        if (e.contains(u'你'))
            ++toPupil;
    }
    if (rules.kind == ListKind::Comment && toPupil < rules.minShareToPupil * lines.size())
        problems
            << QStringLiteral("only %1 of %2 comments speak to the pupil").arg(toPupil).arg(lines.size());
    return problems;
}

} // namespace quillora::test
