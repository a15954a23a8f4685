#pragma once
#include "store/AtRest.h"
#include "store/Sealing.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quillora {

class DataLayout;

// The encrypted diary of one tree: its key file, and the key once a password or the recovery code
// opened it. As the tree's at-rest codec it seals what is written while the diary is encrypted (or
// being turned on) and unlocked, and opens sealed and plain bytes alike, so that entries copied in by
// hand still read and a diary half turned on or off reads whole.
//
// Every change of the key file is one atomic rewrite, and each step of a longer change (turning on or
// off, a new password) leaves a file that the next sign-in understands and finishes.
class DiaryVault final : public AtRestCodec
{
public:
    enum class State {
        Off,        // no key file: the diary is plain
        TurningOn,  // entries are being sealed
        On,         // every entry is sealed
        TurningOff, // entries are being opened for good
        Unreadable  // a key file is there but cannot be read (see problem())
    };

    explicit DiaryVault(QString keyFile);
    // The key file of a tree: user/<tree>.key, so that a backup of user/ carries it.
    static QString keyFileOf(const DataLayout& layout, const QString& tree);

    const QString& keyFile() const { return m_keyFile; }
    // The state as the key file says it now.
    State state() const;
    // Why the key file cannot be read, in the user's words (empty when it can).
    QString problem() const;
    bool isUnlocked() const { return m_key != nullptr; }

    // Opens the key with the sign-in password. A key file left with two password slots by a password
    // change that was cut short keeps the one this password opened. False with the reason.
    bool unlock(const QString& password, QString* error);
    // Opens the key with the recovery code, without changing anything (the tools read with it).
    bool unlockWithRecoveryCode(const QString& recoveryCode, QString* error);
    // Forgets the key (wiped from memory).
    void lock();

    // Turning on: a new key wrapped by the password and by a new recovery code, written in the state
    // TurningOn. Returns the recovery code (to be shown once), or nothing with the reason.
    std::optional<QString> beginTurningOn(const QString& password, QString* error);
    // Writes the key file's state (turning on -> on, on -> turning off). Needs the key to be open.
    bool setState(State state, QString* error);
    // The last step of turning off: the key file goes and the key is forgotten.
    bool finishTurningOff(QString* error);

    // A new password for the same key, so no entry is rewritten. storeHash is the other half of the
    // change (the settings' password hash). The key file first gains a slot for the new password,
    // then storeHash runs, then the old password's slot goes: a stop at any moment leaves the password
    // the settings know opening the key.
    bool changePassword(const QString& newPassword, const std::function<bool()>& storeHash, QString* error);
    // The recovery code opens the key and sets a new password the same way (and unlocks).
    bool resetPassword(const QString& recoveryCode, const QString& newPassword,
                       const std::function<bool()>& storeHash, QString* error);

    // AtRestCodec
    bool seals() const override;
    QByteArray seal(const QByteArray& plain) const override;
    bool open(const QByteArray& stored, QByteArray* plain, QString* error) const override;

private:
    bool read(KeyFile* file, QString* error) const;
    bool write(const KeyFile& file, QString* error) const;
    bool replacePasswordSlot(KeyFile file, const QString& newPassword, const std::function<bool()>& storeHash,
                             QString* error);

    QString m_keyFile;
    QByteArray m_diaryId;
    std::unique_ptr<SecretKey> m_key;
    State m_state = State::Off; // while unlocked: the state the key file was last written in
};

} // namespace quillora
