#pragma once
#include <QByteArray>
#include <QString>

namespace quillora {

// Replaces the file at path by bytes: they go to a temporary file in the same folder, which is renamed
// over the old file only when every byte is on disk. A short write (full disk, size limit), a folder that
// refuses the file or a failed rename leaves the old file as it was and returns false with the reason.
// A process killed at any moment leaves the old file or the new one, whole; at most a temporary file
// stays beside it, named so that isInterruptedSaveLeftover() knows it. A symbolic link is followed: the
// file it points to is replaced. The new file keeps the old one's permissions; a file that is new in a
// folder only the user may enter is the user's alone (0600).
// syncFolder false leaves the folder's sync to the caller (syncFolder), for a run of many files in a
// few folders: the new file is on disk before its rename either way, so a crash still leaves the old
// file or the new one, whole.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                         bool syncFolder = true);

// Makes the renames into the folder lasting (see writeFileAtomically's syncFolder).
void syncFolder(const QString& folder);

// True for the name (or path) of a temporary file that writeFileAtomically leaves when the process
// ends between creating it and renaming it: ".~quillora-save-" and eight letters or digits.
bool isInterruptedSaveLeftover(const QString& fileName);

// Removes the leftovers of interrupted saves from the folder (not below it) and returns how many.
// Call it when no save into the folder can be running, e.g. at program start.
int removeInterruptedSaveLeftovers(const QString& folder);

} // namespace quillora
