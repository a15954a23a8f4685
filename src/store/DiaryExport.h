#pragma once
#include "store/AtRest.h"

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
    QDateTime moment; // the calendar's rule: the date a name begins with, else the file's last write
    QString part;     // the part of the document it goes into: empty for the user's diary
};

// The anonymous mode's entries go into a part of their own under this heading.
inline const QString AnonymousPart = QStringLiteral("匿名日记");

// The entries below folder, part by part (the user's diary first) and in date order within a part.
// The folder may be one category folder (its files are the entries), a tree of category folders
// (user/userb, or user/usera for the anonymous entries alone), the data root user/ or the program
// folder that holds user/: the last two stand for the user's diary, and for the anonymous entries too,
// in a part of their own, only when withAnonymous is asked for. An entry is placed by the date its
// name begins with, else by the time its file was last written. Leftovers of interrupted saves are no
// entries. Empty, with the reason, when the folder is missing.
QList<ExportEntry> diaryEntriesInDateOrder(const QString& folder, QString* error = nullptr,
                                           bool withAnonymous = false);

// Writes the entries of folder into one document at out, each under its name as a heading (and its
// category when there are several), pictures along; .html, .odt, .pdf or .txt by out's extension.
// Returns an empty string on success, else a one-line reason naming the file. Entries that could not
// be read, or only as far as they go, are listed in warnings; the rest is exported. Entries are opened
// through codec when one is given (an encrypted diary).
QString exportDiary(const QString& folder, const QString& out, QStringList* warnings = nullptr,
                    bool withAnonymous = false, const AtRestCodec* codec = nullptr);

} // namespace quillora
