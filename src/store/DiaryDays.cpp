/*
 * Places diary entries in time and groups them by day. A name that begins with a date is read at
 * fixed character positions. Any other name falls back to its file's modification time. Each day's
 * list is then sorted.
 */
#include "store/DiaryDays.h"
#include "platform/NativeFiles.h"
#include "store/Categories.h"
#include "store/DiaryFiles.h"
#include "store/DiaryTree.h"

#include <QDir>

#include <algorithm>

namespace quillora {

namespace {

// The value of count ASCII digits at from, or -1.
int digits(const QString& text, int from, int count)
{
    // A span past the end counts as not digits; -1 cannot clash with a parsed value, which is
    // never negative.
    if (from + count > text.size())
        return -1;
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool markAt(const QString& text, int at, char16_t mark)
{
    return at < text.size() && text.at(at) == QChar(mark);
}

} // namespace

EntryMoment entryMoment(const QString& name)
{
    // yyyy年MM月dd日 at fixed places, then hh时mm分ss秒 when the name goes on with it.
    EntryMoment m;
    // In "2010年09月02日18时42分06秒" the year is at 0-3, 年 at 4, the month at 5-6, 月 at 7, the day at
    // 8-9 and 日 at 10; the time follows at 11-19. Anything may follow the date, so a name that
    // goes on with other text after 日 has a date and no time.
    const int year = digits(name, 0, 4);
    const int month = digits(name, 5, 2);
    const int day = digits(name, 8, 2);
    if (year < 0 || month < 0 || day < 0 || !markAt(name, 4, u'年') || !markAt(name, 7, u'月') ||
        !markAt(name, 10, u'日'))
        return m;
    const QDate date(year, month, day);
    if (!date.isValid())
        return m;
    m.date = date;
    const int hour = digits(name, 11, 2);
    const int minute = digits(name, 14, 2);
    const int second = digits(name, 17, 2);
    // A time is taken only when all three fields and their marks are in place; otherwise the time
    // stays null.
    if (hour >= 0 && minute >= 0 && second >= 0 && markAt(name, 13, u'时') && markAt(name, 16, u'分') &&
        markAt(name, 19, u'秒'))
        m.time = QTime(hour, minute, second); // stays null for a time that does not exist
    return m;
}

EntryMoment entryPlace(const QString& folder, const QString& name)
{
    EntryMoment m = entryMoment(name);
    if (m.date.isValid())
        return m;
    // Only a name without a valid date reaches the file's modification time.
    const QDateTime written = fileModified(QDir(folder).filePath(name));
    return {written.date(), written.time()};
}

QMap<QDate, QList<DayEntry>> diaryDays(const QString& treeFolder)
{
    QMap<QDate, QList<DayEntry>> days;
    QString tree = treeFolder;
    if (!tree.endsWith(QLatin1Char('/')))
        tree += QLatin1Char('/');
    for (int category = 0; category < CategoryCount; ++category) {
        const QString folder = categoryFolderIn(tree, category);
        for (const QString& name : listDiaryFiles(folder)) {
            const EntryMoment m = entryPlace(folder, name);
            // Entries left without a valid date are in no day.
            if (m.date.isValid())
                days[m.date].append({category, name, m.time});
        }
    }
    for (QList<DayEntry>& entries : days) {
        std::stable_sort(entries.begin(), entries.end(), [](const DayEntry& a, const DayEntry& b) {
            // Null times sort first; two null or two equal times fall through to category, then
            // name.
            if (a.time != b.time)
                return !a.time.isValid() || (b.time.isValid() && a.time < b.time);
            return a.category != b.category ? a.category < b.category : a.name < b.name;
        });
    }
    return days;
}

} // namespace quillora
