/*
 * Keeps the diary key in guarded memory: allocated at construction, locked after filling, and
 * opened read-only only while Reading objects live.
 */
#include "store/SecretKey.h"

#include <sodium.h>

namespace quillora {

SecretKey::SecretKey()
{
    // On failure m_bytes stays null, so make returns null.
    if (sodium_init() < 0)
        return;
    m_bytes = static_cast<unsigned char*>(sodium_malloc(Size));
}

SecretKey::~SecretKey()
{
    if (m_bytes)
        sodium_free(m_bytes); // wipes the bytes before the pages go
}

std::unique_ptr<SecretKey> SecretKey::random()
{
    return make([](unsigned char* bytes) {
        randombytes_buf(bytes, Size);
        return true;
    });
}

void SecretKey::closeAfterFill()
{
    sodium_mprotect_noaccess(m_bytes);
}

SecretKey::Reading::Reading(const SecretKey& key) : m_key(key)
{
    const std::lock_guard lock(m_key.m_mutex);
    // Counted under the mutex: the first reader opens the pages and the last closes them.
    if (m_key.m_readers++ == 0)
        sodium_mprotect_readonly(m_key.m_bytes);
}

SecretKey::Reading::~Reading()
{
    const std::lock_guard lock(m_key.m_mutex);
    if (--m_key.m_readers == 0)
        sodium_mprotect_noaccess(m_key.m_bytes);
}

} // namespace quillora
