#pragma once
#include "store/AtRest.h"
#include "store/DiaryVault.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quillora {

// How the tool opens the entries of an encrypted diary: plain files pass through; at the first sealed
// one the diary's key file is found beside the entries (user/userb.key) and opened with the password or
// the recovery code, asked for only then. A wrong secret or a missing key file stops the tool.
class DiaryUnlock final : public AtRestCodec
{
public:
    enum class Secret { Password, RecoveryCode };
    // Gives the secret when it is first needed; an empty one with *error set when none can be had.
    using SecretSource = std::function<QString(QString* error)>;

    // near: the file or folder the tool was given; the key file is looked for from there.
    DiaryUnlock(const QString& near, Secret kind, SecretSource source);

    // Opens the diary at once when any of the files is sealed, so that a wrong secret stops the tool
    // before it writes anything. False when it could not be opened (see failure()).
    bool unlockIfSealed(const QStringList& files) const;

    // Why the diary could not be opened (empty while nothing failed). Once set, every sealed file fails.
    const QString& failure() const { return m_failure; }

    bool seals() const override { return false; }
    QByteArray seal(const QByteArray& plain) const override { return plain; }
    bool open(const QByteArray& stored, QByteArray* plain, QString* error) const override;

    // The key file that belongs to a file or folder of a diary: user/userb.key of the data root above
    // it (or in it). Empty when there is none.
    static QString keyFileNear(const QString& path);

private:
    bool unlock() const;

    QString m_near;
    Secret m_kind;
    SecretSource m_source;
    mutable std::unique_ptr<DiaryVault> m_vault;
    mutable QString m_failure;
};

// Reads a secret typed on the terminal without showing it; empty, with the reason, when there is no
// terminal.
QString readSecretFromTerminal(const QString& prompt, QString* error);
// The first line of a file (its line break dropped); empty, with the reason, when it cannot be read.
QString readSecretFromFile(const QString& path, QString* error);

} // namespace quillora
