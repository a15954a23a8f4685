#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace quillora {

// The files of a diary folder: naming, listing, deleting, and replacing a document safely.

inline const QString StandardExtension = QStringLiteral(".mmi");

// The standard name of an entry saved at that moment: DateTimeStamp + ".mmi".
QString standardDiaryName(const QDateTime& moment);

// The name the name box offers for the current file: its last four characters (".mmi" of a standard
// name) dropped; a name of four characters or fewer gives "".
QString nameWithoutLastFour(const QString& fileName);

// A name the user types must be a plain file name: not empty, not "." or "..", no "/" and no NUL,
// so the path built from it stays in the diary folder.
bool isPlainFileName(const QString& name);

// Every file of the folder (not the folders, not hidden files), in name order.
QStringList listDiaryFiles(const QString& folder);

// Deletes folder + name; a name that is not a plain file name is refused.
bool deleteDiaryFile(const QString& folder, const QString& name);

struct FileWriteResult
{
    bool ok = false;
    QString error;
};

// Replaces the file at path by what write() puts into a temporary file of the same folder: only a
// complete write is flushed and renamed over the old file, so a failure leaves the old file whole.
// write() gets the temporary path and answers whether it wrote everything.
using WriteToPath = std::function<bool(const QString& temporaryPath, QString* error)>;
FileWriteResult replaceFileThrough(const QString& path, const WriteToPath& write);

} // namespace quillora
