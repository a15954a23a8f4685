#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillora {

// One diary entry as the export finds it.
struct ExportEntry
{
    QString path;     // the file
    QString title;    // its name without the diary's ".mmi"
    QString category; // the category it belongs to, when the whole diary is exported
    QDateTime moment; // from a date-time name, else the file's last change
};

// The entries below folder in date order. The folder may be one category folder (its files are the
// entries), a tree of category folders (user/userb or user/usera), the data root user/ (both trees) or
// the program folder that holds user/. An entry with a date-time name is placed by that name; one with
// a name of its own by the time its file was last written. Leftovers of interrupted saves are no
// entries. Empty, with the reason, when the folder is missing.
QList<ExportEntry> diaryEntriesInDateOrder(const QString& folder, QString* error = nullptr);

// Writes the entries of folder into one document at out, each under its name as a heading (and its
// category when there are several), pictures along; .html, .odt, .pdf or .txt by out's extension.
// Returns an empty string on success, else a one-line reason naming the file. Entries that could not
// be read, or only as far as they go, are listed in warnings; the rest is exported.
QString exportDiary(const QString& folder, const QString& out, QStringList* warnings = nullptr);

} // namespace quillora
