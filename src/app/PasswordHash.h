#pragma once
#include <QString>

#include <cstddef>

namespace quillora {

// The user's password is kept only as an Argon2id hash string ("$argon2id$..."), made and checked by
// libsodium. Hashing and checking take a noticeable moment by design; callers on the window thread
// keep them out of the typing path (see PasswordCheck).
//
// hashPassword gives the empty text when no hash can be made (libsodium unusable, memory refused):
// callers must treat that as a failure and never store it, or the next start would see no password.
QString hashPassword(const QString& password);
bool verifyPassword(const QString& hash, const QString& password);
// Whether a stored value is one of our hash strings, whole: libsodium's Argon2id form with its
// parameters, a 16-byte salt and a 32-byte hash (a string cut short is not one).
bool isPasswordHash(const QString& stored);

// What a stored password value is: our hash; a password an older store kept as it was typed; or
// something that may well be a hash but not one we can check (another program's bcrypt or Argon2i
// string, a hex digest, our own string cut short). Only the plain text may be hashed in its place:
// hashing anything else again would lock the owner out and lose the value for good.
enum class StoredPassword { Hash, PlainText, Unreadable };
StoredPassword classifyStoredPassword(const QString& stored);

// The work and memory that a new hash costs. The program keeps libsodium's interactive level; tests
// lower it to keep their runs quick, or raise the memory past what libsodium accepts to see a failure.
struct PasswordHashCost
{
    unsigned long long operations;
    std::size_t memoryBytes;
};
PasswordHashCost interactivePasswordHashCost();
void setPasswordHashCost(const PasswordHashCost& cost);

} // namespace quillora
