/*
 * Formats moments as zero-padded stamps and parses such stamps back, character by character, from
 * the start of an entry name.
 */
#include "store/DateTimeStamp.h"

namespace quillora {

static QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString dateText(const QDate& date)
{
    // Year 987 becomes "0987"; month and day come already padded from two().
    return QStringLiteral("%1年%2月%3日")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(two(date.month()), two(date.day()));
}

QString timeText(const QTime& time)
{
    return QStringLiteral("%1时%2分%3秒").arg(two(time.hour()), two(time.minute()), two(time.second()));
}

QString DateTimeStamp(const QDateTime& moment)
{
    return dateText(moment.date()) + timeText(moment.time());
}

std::optional<QDateTime> stampMoment(const QString& name)
{
    // yyyy年MM月dd日hh时mm分ss秒: 20 characters, digits where the numbers go.
    static const QString Units = QStringLiteral("年月日时分秒");
    constexpr int StampLength = 20;
    if (name.size() < StampLength)
        return std::nullopt;
    const QString rest = name.mid(StampLength);
    // Past the stamp only an extension may follow: ".mmi" passes, and any other trailing character
    // fails.
    if (!rest.isEmpty() && !rest.startsWith(QLatin1Char('.')))
        return std::nullopt;
    int fields[6] = {};
    int at = 0;
    // A four-digit year and five two-digit fields, each followed by its unit, fill exactly 4+1+5×3
    // = 20 characters, so at never passes the length checked above.
    for (int i = 0; i < 6; ++i) {
        const int digits = i == 0 ? 4 : 2;
        int value = 0;
        for (int d = 0; d < digits; ++d, ++at) {
            const QChar c = name.at(at);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            value = value * 10 + (c.unicode() - '0');
        }
        if (name.at(at++) != Units.at(i))
            return std::nullopt;
        fields[i] = value;
    }
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5]);
    // Digits in the right places are not enough: month 02 with day 30, or hour 25, fails here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

} // namespace quillora
