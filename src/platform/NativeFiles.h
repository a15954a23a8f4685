#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

class QFile;

namespace quillora {

// File names as the disk holds them, and the system's failures in words the user reads.
//
// A Linux file name is any string of bytes. Qt reads a name that is no UTF-8 with U+FFFD in place of
// the odd bytes and can never find the file again by that name: an entry copied from an old Chinese
// system (GBK names) would be listed and could not be opened. Here each odd byte becomes one unpaired
// low surrogate, U+DC80 to U+DCFF, which no real text holds, and goes back to the same byte, so a name
// read from a folder always leads back to its file. A list shows those as U+FFFD. For a name that is
// valid UTF-8 both are exactly QFile::decodeName and QFile::encodeName.
QString decodeFileName(QByteArrayView bytes);
QByteArray encodeFileName(QStringView path);

// A name (or a text holding one) as a person reads it: a name that is no UTF-8 read as GB18030, the
// older Chinese systems' encoding, where all of it makes sense so; else each odd byte shown as U+FFFD.
QString displayFileName(const QString& name);

// Opens path for reading, also one whose name is no UTF-8; false with the reason (systemErrorText).
bool openForReading(QFile& file, const QString& path, QString* error = nullptr);

// True when path names a file (a link that leads to one counts), by the name's own bytes.
bool isFile(const QString& path);

// When the file at path was last written, in local time; invalid when there is no such file.
QDateTime fileModified(const QString& path);

// Removes the file at path (not a folder); false with the reason.
bool removeFile(const QString& path, QString* error = nullptr);

// A failure the system reported, said for the user: what it means in Chinese, then the system's own
// text in brackets, "没有权限（Permission denied）".
QString systemErrorText(int code);

} // namespace quillora
