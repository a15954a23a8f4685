/*
 * Line and number helpers for CR LF text: lines are found by scanning CR LF pairs, and numbers are
 * read leniently from leading digits.
 */
#include "store/TextUtil.h"

namespace quillora {

QString TB_GetLine(const QString& text, int index)
{
    if (index < 0)
        return {};
    qsizetype start = 0;
    for (int line = 0; line < index; ++line) {
        const qsizetype brk = text.indexOf(CrLf, start);
        if (brk < 0)
            return {};
        // Skips the two characters of CR LF to the next line's start.
        start = brk + 2;
    }
    const qsizetype end = text.indexOf(CrLf, start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

int lineCount(const QString& text)
{
    return int(text.count(CrLf)) + 1;
}

long long readNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        // Once value passes 10^14, one more digit still fits in long long; any further digits are
        // dropped.
        if (value > 100000000000000LL) // far beyond any number the program reads; stop before overflow
            break;
        value = value * 10 + (text[i].unicode() - '0');
    }
    return value;
}

} // namespace quillora
