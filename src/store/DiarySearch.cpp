#include "store/DiarySearch.h"

#include <algorithm>
#include <array>
#include <memory>

namespace quillora {

namespace {

// The folded form of every UTF-16 unit, worked out once: the wide and narrow compatibility forms
// (U+FF01..U+FF5E to ASCII, U+3000 to a blank, half-width katakana and hangul to their ordinary
// forms, U+FFE0..U+FFE6 to the ordinary currency and sign characters) and then simple case folding,
// which maps one unit to one unit. Surrogates stay as they are, so a folded text keeps its length.
const std::array<char16_t, 0x10000>& foldTable()
{
    static const std::unique_ptr<std::array<char16_t, 0x10000>> table = [] {
        auto t = std::make_unique<std::array<char16_t, 0x10000>>();
        for (uint u = 0; u < 0x10000; ++u) {
            QChar c{char16_t(u)};
            if (c.isSurrogate()) {
                (*t)[u] = char16_t(u);
                continue;
            }
            const QChar::Decomposition tag = c.decompositionTag();
            if (tag == QChar::Wide || tag == QChar::Narrow) {
                const QString plain = c.decomposition();
                if (plain.size() == 1)
                    c = plain.at(0);
            }
            (*t)[u] = c.toCaseFolded().unicode();
        }
        return t;
    }();
    return *table;
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

QString foldForSearch(const QString& text)
{
    const auto& table = foldTable();
    QString folded(text.size(), Qt::Uninitialized);
    const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
    char16_t* to = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        to[i] = table[from[i]];
    return folded;
}

QStringList searchTerms(const QString& query)
{
    QStringList terms;
    // Any blank separates words: tabs and line breaks, and the ideographic space once folded.
    for (const QString& word :
         foldForSearch(query).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!terms.contains(word))
            terms << word;
    }
    return terms;
}

QList<TextRange> findTerms(const QString& foldedText, const QStringList& terms)
{
    QList<TextRange> hits;
    if (terms.isEmpty())
        return hits;
    for (const QString& term : terms) {
        const qsizetype before = hits.size();
        for (qsizetype at = foldedText.indexOf(term); at >= 0;
             at = foldedText.indexOf(term, at + term.size()))
            hits.append({int(at), int(term.size())});
        if (hits.size() == before)
            return {}; // one word is missing: the entry does not match
    }
    if (terms.size() > 1) {
        std::sort(hits.begin(), hits.end(), [](const TextRange& a, const TextRange& b) {
            return a.position != b.position ? a.position < b.position : a.length < b.length;
        });
    }
    return hits;
}

QList<HitLine> hitLines(const QString& text, const QList<TextRange>& hits, int maxChars, int leadChars)
{
    static const QString Ellipsis = QStringLiteral("…");
    QList<HitLine> lines;
    int lineStart = -1;
    int lineEnd = -1;
    int windowStart = 0;
    int windowEnd = 0;
    int prefix = 0;
    const int size = int(text.size());
    for (const TextRange& hit : hits) {
        if (hit.position < 0 || hit.position + hit.length > size)
            continue;
        const int hitEnd = hit.position + hit.length;
        if (!lines.isEmpty() && hit.position >= windowStart && hit.position < lineEnd &&
            hitEnd <= windowEnd && hit.position >= lineStart) {
            lines.last().marks.append({hit.position - windowStart + prefix, hit.length});
            continue;
        }
        // A new stretch: the line around the hit, cut to about maxChars with the hit near its start.
        lineStart = hit.position;
        while (lineStart > 0 && !isLineBreak(text.at(lineStart - 1)))
            --lineStart;
        lineEnd = hitEnd;
        while (lineEnd < size && !isLineBreak(text.at(lineEnd)))
            ++lineEnd;
        windowStart = std::max(lineStart, hit.position - (leadChars < 0 ? maxChars / 4 : leadChars));
        windowEnd = std::min(lineEnd, std::max(windowStart + maxChars, hitEnd));
        if (windowEnd - windowStart < maxChars)
            windowStart = std::max(lineStart, std::min(windowStart, windowEnd - maxChars));

        HitLine line;
        line.position = hit.position;
        line.length = hit.length;
        prefix = windowStart > lineStart ? int(Ellipsis.size()) : 0;
        QString stretch = text.mid(windowStart, windowEnd - windowStart);
        stretch.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' '));
        stretch.replace(QLatin1Char('\t'), QLatin1Char(' '));
        line.text = (prefix ? Ellipsis : QString()) + stretch + (windowEnd < lineEnd ? Ellipsis : QString());
        line.marks.append({hit.position - windowStart + prefix, hit.length});
        lines.append(line);
    }
    return lines;
}

} // namespace quillora
