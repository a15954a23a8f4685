#include "app/SettingsStore.h"
#include "app/PasswordHash.h"
#include "context/AppContext.h"
#include "platform/SettingsBackend.h"

namespace quillora {

const QString SettingsStore::Application = QStringLiteral("qlora");
const QString SettingsStore::Section = QStringLiteral("sjsj");
const QString SettingsStore::DefaultsSection = QStringLiteral("defaults");

namespace {
const QString FirstRunKey = QStringLiteral("xxx");
const QString NameKey = QStringLiteral("yshumy");
const QString PasswordKey = QStringLiteral("yshumima");
} // namespace

QString SettingsStore::read(const QString& key) const
{
    return m_backend.read(Application, Section, key);
}

void SettingsStore::write(const QString& key, const QString& value)
{
    m_backend.write(Application, Section, key, value);
}

QString SettingsStore::readDefault(const QString& key, const QString& builtIn) const
{
    const QString value = m_backend.read(Application, DefaultsSection, key);
    return value.isEmpty() ? builtIn : value;
}

Credentials SettingsStore::initialCredentials() const
{
    return {readDefault(QStringLiteral("initialName"), QStringLiteral("mbtkzo")),
            readDefault(QStringLiteral("initialPassword"), QStringLiteral("mbtkzo"))};
}

Credentials SettingsStore::anonymousCredentials() const
{
    return {readDefault(QStringLiteral("anonymousName"), QStringLiteral("wren")),
            readDefault(QStringLiteral("anonymousPassword"), QStringLiteral("moonkite"))};
}

QString SettingsStore::makerSite() const
{
    return readDefault(QStringLiteral("makerSite"), QStringLiteral("https://www.veltrino.example/"));
}

QString SettingsStore::productPage() const
{
    return readDefault(QStringLiteral("productPage"), QStringLiteral("https://www.veltrino.example/mojian/"));
}

QString SettingsStore::downloadPage() const
{
    return readDefault(QStringLiteral("downloadPage"),
                       QStringLiteral("https://www.veltrino.example/mojian/download.html"));
}

void SettingsStore::loadCredentials(ProgramState& state)
{
    const bool firstRun = read(FirstRunKey).isEmpty();
    const bool emptyCredentials = read(NameKey).isEmpty() || read(PasswordKey).isEmpty();
    if (firstRun || emptyCredentials) {
        const Credentials initial = initialCredentials();
        // Without a hash the store keeps what it has: the next start tries again.
        if (const QString hash = hashPassword(initial.password); !hash.isEmpty()) {
            write(FirstRunKey, QStringLiteral("1"));
            write(NameKey, initial.name);
            write(PasswordKey, hash);
        }
    } else if (const QString stored = read(PasswordKey); !isPasswordHash(stored)) {
        if (const QString hash = hashPassword(stored); !hash.isEmpty())
            write(PasswordKey, hash);
    }
    state.userName = read(NameKey);
    state.userPassword = read(PasswordKey);
}

bool SettingsStore::storeChangedCredentials(ProgramState& state, const QString& newName,
                                            const QString& newPassword)
{
    const QString hash = hashPassword(newPassword);
    if (hash.isEmpty())
        return false;
    state.userPassword = hash;
    state.userName = newName;
    write(PasswordKey, state.userPassword);
    write(NameKey, state.userName);
    return true;
}

} // namespace quillora
