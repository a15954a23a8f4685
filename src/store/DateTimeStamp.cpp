#include "store/DateTimeStamp.h"

namespace quillora {

static QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString dateText(const QDate& date)
{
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

} // namespace quillora
