/*
 * Supplies the date panel's list of entries and maps a chosen entry to its text by its position in
 * that list. Year, month and day are cut out of the date-time line at fixed offsets.
 */
#include "store/DateEntries.h"

namespace quillora {

QStringList dateListEntries()
{
    return {QStringLiteral("添加当前星期"), QStringLiteral("添加当前年"), QStringLiteral("添加当前月"),
            QStringLiteral("添加当前日"), QStringLiteral("插入当前具体日期:XXXX年XX月XX日XX时XX分XX秒")};
}

QString weekdayText(const QDate& date)
{
    static const char16_t* const names[] = {u"星期日", u"星期一", u"星期二", u"星期三",
                                            u"星期四", u"星期五", u"星期六"};
    if (!date.isValid())
        return {};
    // dayOfWeek() is 7 for Sunday, so the remainder puts Sunday at index 0 and Monday to Saturday
    // at 1 to 6.
    return QString::fromUtf16(names[date.dayOfWeek() % 7]); // Qt counts Monday 1 .. Sunday 7
}

QString yearPart(const QString& dateTimeLine)
{
    return dateTimeLine.mid(0, 5);
}

QString monthPart(const QString& dateTimeLine)
{
    return dateTimeLine.mid(5, 3);
}

QString dayPart(const QString& dateTimeLine)
{
    return dateTimeLine.mid(8, 3);
}

QString dateEntryText(const QString& entry, const QString& dateTimeLine, const QString& weekday)
{
    const QStringList entries = dateListEntries();
    // The cases follow the order of dateListEntries(); a text not in the list gives -1 and so a
    // null string.
    switch (entries.indexOf(entry)) {
    case 0:
        return weekday;
    case 1:
        return yearPart(dateTimeLine);
    case 2:
        return monthPart(dateTimeLine);
    case 3:
        return dayPart(dateTimeLine);
    case 4:
        return dateTimeLine;
    default:
        return {};
    }
}

} // namespace quillora
