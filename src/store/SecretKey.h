#pragma once
#include <QByteArray>

#include <cstddef>
#include <memory>
#include <mutex>

namespace quillora {

// The diary key: 32 bytes in libsodium's guarded memory (sodium_malloc: guard pages around it, kept out
// of swap, wiped when freed). Between uses the pages allow no access at all; use() opens them for
// reading while a function runs, also from several threads at once.
class SecretKey
{
public:
    static constexpr std::size_t Size = 32;

    // A new random key; null when libsodium cannot start or refuses the memory.
    static std::unique_ptr<SecretKey> random();
    // A key filled by fill(bytes) (it receives Size writable bytes); null when fill returns false.
    template <typename Fill> static std::unique_ptr<SecretKey> make(Fill&& fill)
    {
        std::unique_ptr<SecretKey> key(new SecretKey);
        if (!key->m_bytes || !fill(key->m_bytes))
            return nullptr;
        key->closeAfterFill();
        return key;
    }
    ~SecretKey(); // wipes and frees
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;

    // Runs f(const unsigned char* bytes) with the key readable, and returns what it returns.
    template <typename F> auto use(F&& f) const
    {
        const Reading reading(*this);
        return f(static_cast<const unsigned char*>(m_bytes));
    }

private:
    SecretKey();
    void closeAfterFill();
    // Opens the pages for reading while it lives; the last reader closes them again.
    class Reading
    {
    public:
        explicit Reading(const SecretKey& key);
        ~Reading();

    private:
        const SecretKey& m_key;
    };

    unsigned char* m_bytes = nullptr;
    mutable std::mutex m_mutex;
    mutable int m_readers = 0;
};

} // namespace quillora
