#include "ui/anonymous/NumberedLines.h"

#include <cmath>

namespace quillora {

double leadingValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool point = false;
    bool digits = false;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits)
        return 0;
    return text.mid(start, i - start).toDouble();
}

QString shortestDecimal(double n)
{
    if (n == 0)
        return QStringLiteral("0"); // also for -0
    if (std::floor(n) == n && std::fabs(n) < 1e15)
        return QString::number(qint64(n));
    return QString::number(n, 'g', 15);
}

NumberedLines generateNumberedLines(const NumberedLinesRequest& request)
{
    NumberedLines out;
    const double from = leadingValue(request.first);
    const double to = leadingValue(request.last);
    const double step = leadingValue(request.gap) + 1;
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) {
        out.refusal = QStringLiteral("数字太大，无法生成编号。");
        return out;
    }
    // How many numbers lie from the first to the last in steps of step. A step of 0 (a gap of -1) never
    // leaves the first number, so a range it would have to cross never ends.
    double span = 0;
    if (step > 0) {
        if (from > to) {
            out.ok = true;
            return out;
        }
        span = (to - from) / step;
    } else if (step < 0) {
        if (from < to) {
            out.ok = true;
            return out;
        }
        span = (from - to) / -step;
    } else {
        if (from > to) {
            out.ok = true;
            return out;
        }
        out.refusal = QStringLiteral("间隔不能为-1：数字不会变化，编号永远不会结束。");
        return out;
    }
    // A little room for the rounding of decimal steps, so 0.1 steps from 0 to 1 reach 1.
    const double count = std::floor(span + 1e-9) + 1;
    if (!(count <= MaxNumberedLines)) {
        out.refusal =
            QStringLiteral("编号行太多（最多%1行），请缩小数字范围或加大间隔。").arg(MaxNumberedLines);
        return out;
    }
    out.count = int(count);
    for (int k = 0; k < out.count; ++k)
        out.text +=
            QStringLiteral("\r\n") + request.before + shortestDecimal(from + k * step) + request.after;
    out.ok = true;
    return out;
}

} // namespace quillora
