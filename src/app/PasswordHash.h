#pragma once
#include <QString>

namespace quillora {

// The user's password is kept only as an Argon2id hash string ("$argon2id$..."), made and checked by
// libsodium. Hashing and checking take a noticeable moment by design; callers on the window thread
// keep them out of the typing path (see PasswordCheck).
QString hashPassword(const QString& password);
bool verifyPassword(const QString& hash, const QString& password);
// Whether a stored value is one of our hash strings (and not, say, a password an older store kept).
bool isPasswordHash(const QString& stored);

} // namespace quillora
