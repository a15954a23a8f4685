#include "app/PasswordHash.h"

#include <sodium.h>

namespace quillora {

static bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

PasswordHashCost interactivePasswordHashCost()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

static PasswordHashCost& currentCost()
{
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
    char out[crypto_pwhash_STRBYTES];
    const PasswordHashCost cost = currentCost();
    if (crypto_pwhash_str(out, bytes.constData(), quint64(bytes.size()), cost.operations, cost.memoryBytes) !=
        0)
        return {};
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& hash, const QString& password)
{
    if (!sodiumReady() || !isPasswordHash(hash))
        return false;
    const QByteArray stored = hash.toLatin1();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), quint64(bytes.size())) == 0;
}

bool isPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) && stored.size() < crypto_pwhash_STRBYTES;
}

} // namespace quillora
