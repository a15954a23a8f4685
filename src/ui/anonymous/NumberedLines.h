#pragma once
#include <QString>

namespace quillora {

// The numbered-lines tool's generation, without its panel: for n = first, first + step, ... up to last
// (down to it for a negative step), one line break followed by the text before, n in its shortest
// decimal form and the text after. step = gap + 1.
struct NumberedLinesRequest
{
    QString before;
    QString after;
    QString first = QStringLiteral("1");
    QString last = QStringLiteral("10");
    QString gap = QStringLiteral("0");
};

struct NumberedLines
{
    bool ok = false;
    QString text;    // the lines to append, each beginning with CR LF; empty when the range is empty
    int count = 0;   // how many lines
    QString refusal; // why nothing was generated
};

// More lines than this is no list anyone writes by hand; such a range is refused like an endless one.
inline constexpr int MaxNumberedLines = 10000;

NumberedLines generateNumberedLines(const NumberedLinesRequest& request);

// The leading number of a field's text: leading blanks skipped, an optional sign, digits with at most
// one decimal point; 0 when there is none ("12abc" gives 12, "-3" gives -3, "abc" gives 0).
double leadingValue(const QString& text);

// n in its shortest decimal form: 3 for 3.0, 2.5 for 2.5.
QString shortestDecimal(double n);

} // namespace quillora
