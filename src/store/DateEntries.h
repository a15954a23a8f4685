#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace quillora {

// The date list of the main window's date panel. Its values come from the window's date-time line
// ("2024年05月07日09时03分02秒", fixed positions) and from the weekday taken when the window loaded.
QStringList dateListEntries();

// "星期日" for Sunday through "星期六" for Saturday.
QString weekdayText(const QDate& date);

// Parts of the date-time line: characters 1-5 ("2024年"), 6-8 ("05月") and 9-11 ("07日").
QString yearPart(const QString& dateTimeLine);
QString monthPart(const QString& dateTimeLine);
QString dayPart(const QString& dateTimeLine);

// The text an entry of the date list inserts; a null string for a text that is none of the entries.
QString dateEntryText(const QString& entry, const QString& dateTimeLine, const QString& weekday);

} // namespace quillora
