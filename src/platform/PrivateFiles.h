#pragma once
#include <QString>

namespace quillora {

// The diary is the user's alone: its folders 0700, its files 0600, whatever the umask says. On a
// machine whose home folders others may enter, the usual 0755/0644 would let them read every entry.

// Creates the folder (and what is missing above it) when it is not there, and makes the folder itself
// the user's alone. False when it cannot be made or its mode cannot be set.
bool makePrivateFolder(const QString& path);

// Whether a folder lets only its owner in (no group or other bits).
bool isPrivateFolder(const QString& path);

// Makes root and everything below it the user's alone: folders 0700, files 0600 (a file's execute bit
// for its owner stays). Links are never followed and what belongs to another user is left alone.
// Returns how many folders and files it changed.
int makeTreePrivate(const QString& root);

} // namespace quillora
