#pragma once
#include "store/SecretKey.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quillora {

// The bytes of an encrypted diary on disk; docs/ENCRYPTION.md describes both formats byte by byte.
//
// A sealed file (an entry, a recovery copy, the search index):
//     0  8   magic "QLSEALED"
//     8  1   version, 1
//     9  1   cipher, 1 = XChaCha20-Poly1305 (IETF), the whole file in one message
//    10  2   zero
//    12 16   the diary's id (from its key file)
//    28 24   nonce, random for every write
//    52 ..   ciphertext and its 16-byte tag; the 52 header bytes are the associated data
inline constexpr int SealHeaderSize = 52;
inline constexpr int DiaryIdSize = 16;

// Whether stored bytes are a sealed file (they begin with the magic); all else counts as plain.
bool looksSealed(QByteArrayView stored);
QByteArray sealWith(const SecretKey& key, const QByteArray& diaryId, QByteArrayView plain);

enum class SealProblem {
    None,
    Truncated,  // shorter than a header and a tag
    Version,    // a version or cipher this program does not know
    OtherDiary, // sealed with the key of another diary
    Failed      // the tag does not fit: a wrong key, or bytes changed since the write
};
SealProblem openWith(const SecretKey& key, const QByteArray& diaryId, QByteArrayView stored,
                     QByteArray* plain);
// The reason in the user's words; the file is never changed by a failed open.
QString sealProblemText(SealProblem problem);

// The key file (user/<tree>.key): the diary key, wrapped once per secret that may open it.
//     0  8   magic "QLDIARYK"
//     8  1   version, 1
//     9  1   state: 1 turning on, 2 on, 3 turning off
//    10  1   number of slots, 1..8
//    11  1   zero
//    12 16   the diary's id
//    28 ..   slots, 104 bytes each:
//             0 1 kind (1 password, 2 recovery code); 1 1 KDF (1 = Argon2id v1.3); 2 2 zero
//             4 4 Argon2id passes (little-endian); 8 8 Argon2id memory in bytes (little-endian)
//            16 16 salt; 32 24 nonce; 56 48 the diary key under XChaCha20-Poly1305 (IETF)
//             with the key Argon2id derives from the secret; associated data: the file's first
//             9 bytes, the diary's id and the slot's first 32 bytes
//   end 32   BLAKE2b-256 of everything before it (tells a damaged file from a wrong password)
enum class DiaryCryptState : std::uint8_t { TurningOn = 1, On = 2, TurningOff = 3 };

struct KeySlot
{
    enum Kind : std::uint8_t { Password = 1, RecoveryCode = 2 };
    Kind kind = Password;
    std::uint32_t passes = 0;
    std::uint64_t memory = 0;
    QByteArray salt;    // 16
    QByteArray nonce;   // 24
    QByteArray wrapped; // 48
};

struct KeyFile
{
    DiaryCryptState state = DiaryCryptState::On;
    QByteArray diaryId;
    std::vector<KeySlot> keySlots;
};

enum class KeyFileProblem { None, NotKeyFile, Version, Damaged };
KeyFileProblem parseKeyFile(QByteArrayView bytes, KeyFile* file);
QByteArray keyFileBytes(const KeyFile& file);

// Argon2id's cost for a new slot.
struct KeyCost
{
    std::uint32_t passes;
    std::uint64_t memory;
};
// libsodium's MODERATE level for a password (256 MiB, 3 passes: a second or so once per sign-in);
// its INTERACTIVE level for a recovery code, whose 120 random bits need no slow derivation to stand.
KeyCost passwordKeyCost();
KeyCost recoveryKeyCost();
// Tests lower both to keep their runs quick; an empty value restores the defaults.
void setKeyCostForTests(std::optional<KeyCost> cost);

std::optional<KeySlot> wrapKey(const SecretKey& key, const QByteArray& diaryId, KeySlot::Kind kind,
                               const QByteArray& secret);
// The diary key, when secret opens the slot.
std::unique_ptr<SecretKey> unwrapKey(const KeySlot& slot, const QByteArray& diaryId,
                                     const QByteArray& secret);

// A new recovery code: 24 symbols of Crockford's base-32 alphabet (no I, L, O or U), 120 random bits,
// written in six groups of four ("7K3M-...").
QString makeRecoveryCode();
// The secret a typed code stands for: case, spaces and dashes ignored, O read as 0 and I or L as 1;
// empty when it is no code of that form.
QByteArray recoveryCodeSecret(const QString& typed);
// The secret a password stands for: its UTF-8 bytes.
QByteArray passwordSecret(const QString& password);

} // namespace quillora
