// Feeds arbitrary bytes to what reads an encrypted diary's files: the key file's parser, the unwrapping
// of its slots, and the opening of a sealed file. Nothing may crash; a key file that parses must be
// written back to the same bytes; a sealed file that was changed in any byte must not open, and an
// unchanged one must give back its text. Anything else aborts.
#include "store/Sealing.h"

#include <sodium.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace quillora;

namespace {

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "fuzz_sealed_file: %s\n", what);
    std::abort();
}

const QByteArray DiaryId(DiaryIdSize, '\x5a');

const SecretKey& fixedKey()
{
    static const std::unique_ptr<SecretKey> key = SecretKey::make([](unsigned char* bytes) {
        for (std::size_t i = 0; i < SecretKey::Size; ++i)
            bytes[i] = static_cast<unsigned char>(i * 7 + 1);
        return true;
    });
    return *key;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (sodium_init() < 0)
        finding("libsodium did not start");
    // A key file names its own Argon2id cost; the fuzzer's own wrappings take the least.
    setKeyCostForTests(KeyCost{1, 8192});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0] % 4;
    const QByteArrayView input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (mode) {
    case 0:
    case 3: {
        // The key file: parsed, written back the same, and each slot tried with a password. Mode 3
        // gives the input its right checksum, so that the fields behind it are reached.
        QByteArray bytes = input.toByteArray();
        if (mode == 3) {
            unsigned char sum[32];
            crypto_generichash(sum, sizeof sum, reinterpret_cast<const unsigned char*>(bytes.constData()),
                               std::size_t(bytes.size()), nullptr, 0);
            bytes.append(reinterpret_cast<const char*>(sum), sizeof sum);
        }
        KeyFile file;
        if (parseKeyFile(bytes, &file) != KeyFileProblem::None)
            return 0;
        if (keyFileBytes(file) != bytes)
            finding("a parsed key file is written back otherwise");
        for (const KeySlot& slot : file.keySlots) {
            // Only cheap slots are tried: a forged cost within the limits would only slow the run down.
            if (slot.passes <= 2 && slot.memory <= 65536)
                unwrapKey(slot, file.diaryId, QByteArrayLiteral("password"));
        }
        break;
    }
    case 1: {
        // Arbitrary bytes as a sealed file.
        QByteArray plain;
        openWith(fixedKey(), DiaryId, input, &plain);
        looksSealed(input);
        break;
    }
    default: {
        // The input sealed, then changed at one place chosen by its first bytes: only the unchanged
        // file opens, and to the same text.
        const QByteArray sealed = sealWith(fixedKey(), DiaryId, input);
        QByteArray plain;
        if (openWith(fixedKey(), DiaryId, sealed, &plain) != SealProblem::None || plain != input)
            finding("a sealed file does not open to its text");
        if (input.size() < 3)
            break;
        QByteArray changed = sealed;
        const qsizetype at = ((std::uint8_t(input[0]) << 8) | std::uint8_t(input[1])) % changed.size();
        const char flip = char(input[2] ? input[2] : 1);
        changed[at] = char(changed[at] ^ flip);
        if (openWith(fixedKey(), DiaryId, changed, &plain) == SealProblem::None)
            finding("a changed sealed file opened");
        QByteArray shorter = sealed.left(at);
        if (openWith(fixedKey(), DiaryId, shorter, &plain) == SealProblem::None)
            finding("a sealed file cut short opened");
        break;
    }
    }
    return 0;
}
