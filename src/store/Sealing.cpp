/*
 * Seals files with libsodium's XChaCha20-Poly1305 and keeps the diary key in key files. A sealed
 * file is a header (magic, version, cipher id, two zero bytes, diary id, random nonce), then the
 * ciphertext and its tag, with the whole header authenticated. A key file holds up to eight slots,
 * each the diary key wrapped under an Argon2id key made from a password or a recovery code.
 * wrapKey and unwrapKey make and open slots. keyFileBytes and parseKeyFile write and read the
 * whole file behind a BLAKE2b checksum, and the recovery-code helpers make and normalise the typed
 * code.
 */
#include "store/Sealing.h"

#include <sodium.h>

#include <cstring>

namespace quillora {

namespace {

const QByteArray SealMagic = QByteArrayLiteral("QLSEALED");
const QByteArray KeyMagic = QByteArrayLiteral("QLDIARYK");
constexpr std::uint8_t FormatVersion = 1;
constexpr std::uint8_t CipherXChaCha = 1;
constexpr std::uint8_t KdfArgon2id = 1;
constexpr int NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The key file header is 8 bytes of magic, then version, state, slot count and one zero byte, then
// the diary id from byte 12. Slots start at byte 28.
constexpr int KeyHeaderSize = 28;
// A slot is the 32-byte head from slotHead, then the 24-byte nonce from byte 32, then the wrapped
// key from byte 56 to the end.
constexpr int SlotSize = 104;
constexpr int SaltSize = crypto_pwhash_SALTBYTES;
constexpr int WrappedSize = int(SecretKey::Size) + TagSize;
constexpr int ChecksumSize = 32;
constexpr int MaxSlots = 8;
// A key file names its own Argon2id cost; one beyond these was not written by us, and would only
// make the sign-in wait or run out of memory.
constexpr std::uint32_t MaxPasses = 16;
// One GiB, as a count of bytes.
constexpr std::uint64_t MaxMemory = std::uint64_t(1) << 30;

// When set, it replaces both the password cost and the recovery cost.
std::optional<KeyCost> costForTests;

static_assert(NonceSize == 24 && SaltSize == 16 && TagSize == 16);

// This writes little-endian. For example, value 0x0102 with 2 bytes appends 0x02 then 0x01, and
// getLE reads that back as 0x0102.
void putLE(QByteArray& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

std::uint64_t getLE(QByteArrayView in, int at, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(in[at + i]);
    return value;
}

const unsigned char* bytesOf(QByteArrayView v)
{
    return reinterpret_cast<const unsigned char*>(v.data());
}

// The first 32 bytes of a slot, as written and as authenticated.
QByteArray slotHead(const KeySlot& slot)
{
    // The layout is kind (1), KDF id (1), two zero bytes, passes (4, LE), memory (8, LE) and salt
    // (16), which makes 32 bytes.
    QByteArray head;
    head.append(char(slot.kind));
    head.append(char(KdfArgon2id));
    head.append(2, '\0');
    putLE(head, slot.passes, 4);
    putLE(head, slot.memory, 8);
    head.append(slot.salt);
    return head;
}

QByteArray slotAssociatedData(const QByteArray& diaryId, const KeySlot& slot)
{
    // Binding the magic, version, diary id and slot head to the wrapped key means a changed cost,
    // salt or kind, or a slot copied into another diary's file, makes unwrapping fail.
    QByteArray ad = KeyMagic;
    ad.append(char(FormatVersion));
    ad.append(diaryId);
    ad.append(slotHead(slot));
    return ad;
}

// The wrapping key of a slot: Argon2id of the secret with the slot's salt and cost, in guarded memory.
std::unique_ptr<SecretKey> derive(const KeySlot& slot, const QByteArray& secret)
{
    // The callback reports success only when crypto_pwhash returns 0. wrapKey and unwrapKey treat
    // a null result as failure.
    return SecretKey::make([&](unsigned char* out) {
        return crypto_pwhash(out, SecretKey::Size, secret.constData(), std::size_t(secret.size()),
                             bytesOf(slot.salt), slot.passes, std::size_t(slot.memory),
                             crypto_pwhash_ALG_ARGON2ID13) == 0;
    });
}

// The alphabet has 32 symbols, so randombytes_uniform(32) picks among them evenly.
// recoveryCodeSecret maps the letters left out (O, I, L) onto the digits they resemble.
const char RecoveryAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// 24 symbols in groups of 4 are written as six groups joined by five dashes, 29 characters in all.
constexpr int RecoveryLength = 24;
constexpr int RecoveryGroup = 4;

} // namespace

bool looksSealed(QByteArrayView stored)
{
    return stored.startsWith(SealMagic);
}

QByteArray sealWith(const SecretKey& key, const QByteArray& diaryId, QByteArrayView plain)
{
    QByteArray out = SealMagic;
    out.append(char(FormatVersion));
    out.append(char(CipherXChaCha));
    out.append(2, '\0');
    out.append(diaryId);
    QByteArray nonce(NonceSize, Qt::Uninitialized);
    // Each seal gets a fresh random nonce, so sealing the same text twice gives different bytes.
    randombytes_buf(nonce.data(), std::size_t(nonce.size()));
    out.append(nonce);
    const qsizetype header = out.size();
    // This reserves room for the ciphertext plus the 16-byte tag, then trims to the length the
    // cipher reports.
    out.resize(header + plain.size() + TagSize);
    unsigned long long written = 0;
    key.use([&](const unsigned char* k) {
        crypto_aead_xchacha20poly1305_ietf_encrypt(
            reinterpret_cast<unsigned char*>(out.data()) + header, &written, bytesOf(plain),
            std::size_t(plain.size()), bytesOf(out), std::size_t(header), nullptr, bytesOf(nonce), k);
        return 0;
    });
    out.resize(header + qsizetype(written));
    return out;
}

SealProblem openWith(const SecretKey& key, const QByteArray& diaryId, QByteArrayView stored,
                     QByteArray* plain)
{
    // The size is checked before any byte is indexed, so shorter input never reaches the slices
    // below.
    if (stored.size() < SealHeaderSize + TagSize)
        return SealProblem::Truncated;
    if (std::uint8_t(stored[8]) != FormatVersion || std::uint8_t(stored[9]) != CipherXChaCha)
        return SealProblem::Version;
    // The diary id is compared before decryption so that a file of another diary gets its own
    // reason rather than a plain failure.
    if (stored.sliced(12, DiaryIdSize) != QByteArrayView(diaryId))
        return SealProblem::OtherDiary;
    QByteArray out(stored.size() - SealHeaderSize - TagSize, Qt::Uninitialized);
    unsigned long long length = 0;
    const int result = key.use([&](const unsigned char* k) {
        // The input is everything after the header (ciphertext and tag) and the associated data is
        // the header. The nonce is read at byte 28, right after the diary id.
        return crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(out.data()), &length, nullptr, bytesOf(stored) + SealHeaderSize,
            std::size_t(stored.size() - SealHeaderSize), bytesOf(stored), SealHeaderSize,
            bytesOf(stored) + 28, k);
    });
    if (result != 0) {
        // Any partial plaintext is wiped before the buffer is dropped.
        sodium_memzero(out.data(), std::size_t(out.size()));
        return SealProblem::Failed;
    }
    out.resize(qsizetype(length));
    *plain = std::move(out);
    return SealProblem::None;
}

QString sealProblemText(SealProblem problem)
{
    switch (problem) {
    case SealProblem::None:
        return {};
    case SealProblem::Truncated:
        return QStringLiteral("加密的文件不完整（被截短了），无法解密；文件保持原样");
    case SealProblem::Version:
        return QStringLiteral("文件是更新版本的软件加密的，这个版本读不了；文件保持原样");
    case SealProblem::OtherDiary:
        return QStringLiteral("文件是用另一本日记的密钥加密的，无法解密；文件保持原样");
    case SealProblem::Failed:
        break;
    }
    // Failed, and any value outside the cases above, reaches this message.
    return QStringLiteral("加密的文件通不过校验：密钥不对，或文件在写入后被改动、损坏；文件保持原样");
}

KeyFileProblem parseKeyFile(QByteArrayView bytes, KeyFile* file)
{
    if (!bytes.startsWith(KeyMagic))
        return KeyFileProblem::NotKeyFile;
    if (bytes.size() < KeyHeaderSize + ChecksumSize)
        return KeyFileProblem::Damaged;
    if (std::uint8_t(bytes[8]) != FormatVersion)
        return KeyFileProblem::Version;
    unsigned char sum[ChecksumSize];
    // The checksum is BLAKE2b over all bytes but the last 32. It is checked before the state,
    // count or slots are read, so damage anywhere gives Damaged.
    crypto_generichash(sum, ChecksumSize, bytesOf(bytes), std::size_t(bytes.size() - ChecksumSize), nullptr,
                       0);
    if (sodium_memcmp(sum, bytesOf(bytes) + bytes.size() - ChecksumSize, ChecksumSize) != 0)
        return KeyFileProblem::Damaged;
    const int state = std::uint8_t(bytes[9]);
    // The length must match the count exactly. For example, one slot needs 28 + 104 + 32 = 164
    // bytes.
    const int count = std::uint8_t(bytes[10]);
    // The zero bytes must be zero: a file is read in exactly one way, and written back the same.
    if (state < 1 || state > 3 || count < 1 || count > MaxSlots || bytes[11] != 0 ||
        bytes.size() != KeyHeaderSize + count * SlotSize + ChecksumSize)
        return KeyFileProblem::Damaged;
    KeyFile parsed;
    parsed.state = DiaryCryptState(state);
    parsed.diaryId = bytes.sliced(12, DiaryIdSize).toByteArray();
    for (int n = 0; n < count; ++n) {
        const QByteArrayView s = bytes.sliced(KeyHeaderSize + n * SlotSize, SlotSize);
        KeySlot slot;
        const int kind = std::uint8_t(s[0]);
        if ((kind != KeySlot::Password && kind != KeySlot::RecoveryCode) ||
            std::uint8_t(s[1]) != KdfArgon2id || s[2] != 0 || s[3] != 0)
            return KeyFileProblem::Damaged;
        slot.kind = KeySlot::Kind(kind);
        slot.passes = std::uint32_t(getLE(s, 4, 4));
        slot.memory = getLE(s, 8, 8);
        // Costs outside these bounds are rejected here, before any derivation runs with them.
        if (slot.passes < crypto_pwhash_OPSLIMIT_MIN || slot.passes > MaxPasses ||
            slot.memory < crypto_pwhash_MEMLIMIT_MIN || slot.memory > MaxMemory)
            return KeyFileProblem::Damaged;
        slot.salt = s.sliced(16, SaltSize).toByteArray();
        slot.nonce = s.sliced(32, NonceSize).toByteArray();
        slot.wrapped = s.sliced(56, WrappedSize).toByteArray();
        parsed.keySlots.push_back(std::move(slot));
    }
    *file = std::move(parsed);
    return KeyFileProblem::None;
}

QByteArray keyFileBytes(const KeyFile& file)
{
    QByteArray out = KeyMagic;
    out.append(char(FormatVersion));
    out.append(char(file.state));
    // The count is stored in one byte. parseKeyFile accepts only 1 to MaxSlots.
    out.append(char(file.keySlots.size()));
    out.append('\0');
    out.append(file.diaryId);
    for (const KeySlot& slot : file.keySlots) {
        out.append(slotHead(slot));
        out.append(slot.nonce);
        out.append(slot.wrapped);
    }
    unsigned char sum[ChecksumSize];
    crypto_generichash(sum, ChecksumSize, bytesOf(out), std::size_t(out.size()), nullptr, 0);
    out.append(reinterpret_cast<const char*>(sum), ChecksumSize);
    return out;
}

KeyCost passwordKeyCost()
{
    if (costForTests)
        return *costForTests;
    // Password slots use libsodium's moderate cost, and recovery-code slots use the lighter
    // interactive cost.
    return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
}

KeyCost recoveryKeyCost()
{
    if (costForTests)
        return *costForTests;
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

void setKeyCostForTests(std::optional<KeyCost> cost)
{
    costForTests = cost;
}

std::optional<KeySlot> wrapKey(const SecretKey& key, const QByteArray& diaryId, KeySlot::Kind kind,
                               const QByteArray& secret)
{
    // libsodium has to be initialised before randombytes_buf and crypto_pwhash are used.
    if (sodium_init() < 0)
        return std::nullopt;
    const KeyCost cost = kind == KeySlot::Password ? passwordKeyCost() : recoveryKeyCost();
    KeySlot slot;
    slot.kind = kind;
    slot.passes = cost.passes;
    slot.memory = cost.memory;
    slot.salt.resize(SaltSize);
    randombytes_buf(slot.salt.data(), SaltSize);
    slot.nonce.resize(NonceSize);
    randombytes_buf(slot.nonce.data(), NonceSize);
    const std::unique_ptr<SecretKey> wrapping = derive(slot, secret);
    if (!wrapping)
        return std::nullopt;
    const QByteArray ad = slotAssociatedData(diaryId, slot);
    slot.wrapped.resize(WrappedSize);
    key.use([&](const unsigned char* plainKey) {
        return wrapping->use([&](const unsigned char* w) {
            // The diary key is encrypted under the wrapping key with the slot's nonce and
            // associated data. The output is the key followed by its tag, filling WrappedSize.
            return crypto_aead_xchacha20poly1305_ietf_encrypt(
                reinterpret_cast<unsigned char*>(slot.wrapped.data()), nullptr, plainKey, SecretKey::Size,
                bytesOf(ad), std::size_t(ad.size()), nullptr, bytesOf(slot.nonce), w);
        });
    });
    return slot;
}

std::unique_ptr<SecretKey> unwrapKey(const KeySlot& slot, const QByteArray& diaryId, const QByteArray& secret)
{
    // Slot shapes are checked before the costly Argon2id run.
    if (sodium_init() < 0 || slot.wrapped.size() != WrappedSize || slot.salt.size() != SaltSize ||
        slot.nonce.size() != NonceSize)
        return nullptr;
    const std::unique_ptr<SecretKey> wrapping = derive(slot, secret);
    if (!wrapping)
        return nullptr;
    const QByteArray ad = slotAssociatedData(diaryId, slot);
    // The key is decrypted straight into guarded memory. The result is null when the tag does not
    // verify, which happens both for a wrong secret and for an altered slot.
    return SecretKey::make([&](unsigned char* out) {
        return wrapping->use([&](const unsigned char* w) {
            return crypto_aead_xchacha20poly1305_ietf_decrypt(
                       out, nullptr, nullptr, bytesOf(slot.wrapped), WrappedSize, bytesOf(ad),
                       std::size_t(ad.size()), bytesOf(slot.nonce), w) == 0;
        });
    });
}

QString makeRecoveryCode()
{
    if (sodium_init() < 0)
        return {};
    QString code;
    for (int i = 0; i < RecoveryLength; ++i) {
        if (i > 0 && i % RecoveryGroup == 0)
            code += QLatin1Char('-');
        code += QLatin1Char(RecoveryAlphabet[randombytes_uniform(32)]);
    }
    return code;
}

QByteArray recoveryCodeSecret(const QString& typed)
{
    QByteArray secret;
    for (QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        c = c.toUpper();
        if (c == QLatin1Char('O'))
            c = QLatin1Char('0');
        else if (c == QLatin1Char('I') || c == QLatin1Char('L'))
            c = QLatin1Char('1');
        // The zero test is needed because strchr also finds the terminating NUL, so a NUL
        // character would otherwise pass.
        if (c.unicode() == 0 || c.unicode() > 127 || !std::strchr(RecoveryAlphabet, c.toLatin1()))
            return {};
        secret.append(c.toLatin1());
    }
    // Exactly 24 symbols are needed; fewer or more give an empty secret, as does any symbol
    // outside the alphabet.
    return secret.size() == RecoveryLength ? secret : QByteArray();
}

QByteArray passwordSecret(const QString& password)
{
    // The password is used as its UTF-8 bytes, exactly as typed, with no case folding or trimming.
    return password.toUtf8();
}

} // namespace quillora
