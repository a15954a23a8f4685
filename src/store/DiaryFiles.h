#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace quillora {

// The files of a diary folder: naming, listing and deleting.
// (Documents themselves are written by the rich-text control, which replaces a file only when whole.)

inline const QString StandardExtension = QStringLiteral(".mmi");

// The standard name of an entry saved at that moment: DateTimeStamp + ".mmi".
QString standardDiaryName(const QDateTime& moment);

// The name the name box offers for the current file: its last four characters (".mmi" of a standard
// name) dropped; a name of four characters or fewer gives "".
QString nameWithoutLastFour(const QString& fileName);

// A name the user types must be a plain file name: not empty, not "." or "..", no "/" and no NUL,
// so the path built from it stays in the diary folder; nor the name of an interrupted save's leftover
// (see isInterruptedSaveLeftover), which the next start removes.
bool isPlainFileName(const QString& name);

// Every file of the folder, whatever its name (a custom name may begin with a dot), in name order
// with letter case ignored (see comesBeforeInList); not the folders, nor the leftover of an
// interrupted save. A link counts when it leads to a file.
QStringList listDiaryFiles(const QString& folder);

// The order of that list: the lower-case names compared unit by unit, as Qt's directory listing
// sorts by name ignoring case; names that differ in case only, in a fixed order.
bool comesBeforeInList(const QString& a, const QString& b);

// Deletes folder + name for good; a name that is not a plain file name is refused.
bool deleteDiaryFile(const QString& folder, const QString& name);

// Where an entry the user deleted went.
struct Removal
{
    enum class Way {
        Failed,  // the file is still there (or never was): error says why
        Trashed, // in the desktop's trash, at whereTo
        Deleted  // no trash could take it: deleted for good
    };
    Way way = Way::Failed;
    QString whereTo;
    QString error;
    bool done() const { return way != Way::Failed; }
};

// The user's delete: folder + name goes to the desktop's trash (the freedesktop trash of the user, or
// of the disk it lies on), so a slip can be undone from the file manager. Where no trash can take it,
// it is deleted for good, as before there was a trash. A name that is not a plain file name is refused.
Removal removeDiaryFile(const QString& folder, const QString& name);

// The status line's words for that removal of the entry called name.
QString removalMessage(const QString& name, const Removal& removal);

} // namespace quillora
