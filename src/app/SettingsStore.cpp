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
        write(FirstRunKey, QStringLiteral("1"));
        write(NameKey, initial.name);
        write(PasswordKey, hashPassword(initial.password));
    } else if (const QString stored = read(PasswordKey); !isPasswordHash(stored)) {
        write(PasswordKey, hashPassword(stored));
    }
    state.userName = read(NameKey);
    state.userPassword = read(PasswordKey);
}

void SettingsStore::storeChangedCredentials(ProgramState& state, const QString& newName,
                                            const QString& newPassword)
{
    state.userPassword = hashPassword(newPassword);
    state.userName = newName;
    write(PasswordKey, state.userPassword);
    write(NameKey, state.userName);
}

} // namespace quillora
