#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

namespace quillora {

// The days of the diary. One rule places an entry in time, for the calendar and the export alike: a
// name that begins with a date is placed by it (a standard name carries the date and time of its save,
// "2010年09月02日18时42分06秒.mmi"; a name the user typed counts when it begins with such a date too);
// any other name ("旅行计划") by the time its file was last written.

struct EntryMoment
{
    QDate date; // null: the name carries no date
    QTime time; // null: the name carries a date only
};
// The date (and time) a name begins with; a date that does not exist (2月30日) is none.
EntryMoment entryMoment(const QString& name);

// Where the entry name in folder stands in time by that rule; a null date only when its name carries
// none and its file is not there.
EntryMoment entryPlace(const QString& folder, const QString& name);

struct DayEntry
{
    int category = 0;
    QString name;
    QTime time; // null when the name carries a date without a time
};

// Every entry of the eighteen category folders of a tree, by day; a day's entries by time (those
// without one first), then category, then name.
QMap<QDate, QList<DayEntry>> diaryDays(const QString& treeFolder);

} // namespace quillora
