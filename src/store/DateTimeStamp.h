#pragma once
#include <QDateTime>
#include <QString>

namespace quillora {

// "yyyy年mm月dd日" followed by "hh时mm分ss秒", 24-hour clock, every field zero-padded.
QString DateTimeStamp(const QDateTime& moment);
QString dateText(const QDate& date); // "yyyy年mm月dd日"
QString timeText(const QTime& time); // "hh时mm分ss秒"

} // namespace quillora
