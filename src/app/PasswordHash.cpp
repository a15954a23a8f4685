/*
 * Hashes passwords with libsodium's crypto_pwhash_str at the cost held in currentCost, and checks
 * them with crypto_pwhash_str_verify after a strict check of the string's shape. sodium_init runs
 * once, on first use. Each failure gives the empty string or false. classifyStoredPassword sorts
 * stored values into hashes, plain text and forms this code cannot check.
 */
#include "app/PasswordHash.h"

#include <QRegularExpression>

#include <sodium.h>

namespace quillora {

static bool sodiumReady()
{
    // A function-local static: the language guarantees a single thread-safe initialisation, which
    // matters because PasswordCheck verifies on another thread.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

PasswordHashCost interactivePasswordHashCost()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

static PasswordHashCost& currentCost()
{
    // Process-wide and starting at the interactive level. A change affects only new hashes, since
    // verifying reads the parameters from the stored string.
    static PasswordHashCost cost = interactivePasswordHashCost();
    return cost;
}

void setPasswordHashCost(const PasswordHashCost& cost)
{
    currentCost() = cost;
}

QString hashPassword(const QString& password)
{
    if (!sodiumReady())
        return {};
    const QByteArray bytes = password.toUtf8();
    // crypto_pwhash_str writes a NUL-terminated string of fewer than crypto_pwhash_STRBYTES bytes
    // here.
    char out[crypto_pwhash_STRBYTES];
    const PasswordHashCost cost = currentCost();
    // A nonzero result is a failure, such as a memory limit that is refused, and gives the empty
    // string.
    if (crypto_pwhash_str(out, bytes.constData(), quint64(bytes.size()), cost.operations, cost.memoryBytes) !=
        0)
        return {};
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& hash, const QString& password)
{
    // Values that fail the shape check are refused here and are never passed to
    // crypto_pwhash_str_verify.
    if (!sodiumReady() || !isPasswordHash(hash))
        return false;
    const QByteArray stored = hash.toLatin1();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), quint64(bytes.size())) == 0;
}

bool isPasswordHash(const QString& stored)
{
    // crypto_pwhash_str writes "$argon2id$v=19$m=<kib>,t=<passes>,p=<lanes>$<salt>$<hash>", salt and
    // hash in unpadded Base64; libsodium's own parser then vouches for the parameters.
    static const QRegularExpression form(
        QStringLiteral("^\\$argon2id\\$v=19\\$m=[0-9]{1,10},t=[0-9]{1,10},p=[0-9]{1,3}\\$[A-Za-z0-9+/"
                       "]{22}\\$[A-Za-z0-9+/]{43}$"));
    // A string of crypto_pwhash_STRBYTES characters or more could not have come from
    // crypto_pwhash_str, whose output and its NUL must fit in that many bytes.
    if (stored.size() >= crypto_pwhash_STRBYTES || !form.match(stored).hasMatch() || !sodiumReady())
        return false;
    const QByteArray bytes = stored.toLatin1();
    const PasswordHashCost cost = interactivePasswordHashCost();
    // needs_rehash returns -1 only for a string it cannot parse; 1 (other parameters, such as a
    // test-level cost) still counts as our hash.
    return crypto_pwhash_str_needs_rehash(bytes.constData(), cost.operations, cost.memoryBytes) != -1;
}

StoredPassword classifyStoredPassword(const QString& stored)
{
    if (isPasswordHash(stored))
        return StoredPassword::Hash;
    // The crypt and LDAP forms begin with "$" or "{"; a long run of hex digits is a digest. A password
    // someone typed looks like neither.
    static const QRegularExpression digest(QStringLiteral("^[0-9A-Fa-f]{32,}$"));
    // The hash test comes first. For example, "$2b$…" (bcrypt) and a 40-digit hex digest are
    // Unreadable, while "rose99" is PlainText; a typed password of 32 or more hex digits would
    // also count as Unreadable.
    if (stored.startsWith(QLatin1Char('$')) || stored.startsWith(QLatin1Char('{')) ||
        digest.match(stored).hasMatch())
        return StoredPassword::Unreadable;
    return StoredPassword::PlainText;
}

} // namespace quillora
