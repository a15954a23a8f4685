#pragma once
#include <QDateTime>
#include <QString>

#include <optional>

namespace quillora {

// "yyyy年mm月dd日" followed by "hh时mm分ss秒", 24-hour clock, every field zero-padded.
QString DateTimeStamp(const QDateTime& moment);
QString dateText(const QDate& date); // "yyyy年mm月dd日"
QString timeText(const QTime& time); // "hh时mm分ss秒"

// The moment a standard entry name stands for: a DateTimeStamp at the start of the name, followed by
// nothing else or by an extension (".mmi"). Empty for any other name and for a stamp of a date or time
// that does not exist (2月30日, 25时).
std::optional<QDateTime> stampMoment(const QString& name);

} // namespace quillora
