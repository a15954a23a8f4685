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

QString SettingsStore::makerSearchPage() const
{
    return readDefault(QStringLiteral("makerSearchPage"),
                       QStringLiteral("https://www.veltrino.example/search?q="));
}

QStringList SettingsStore::searchEngineAddresses() const
{
    // Each opens the results for 日记 ("diary"): in GBK (%C8%D5%BC%C7) where the service reads GBK, in
    // UTF-8 (%E6%97%A5%E8%AE%B0) elsewhere. Services that have closed give way to their nearest live
    // successors: NetEase's web search to its portal's search, Tencent's Soso to the WeChat search it
    // runs with Sogou, Yahoo China to Yahoo's own search, 3721's keywords to 360 Search.
    struct Engine
    {
        const char* key;
        const char* address;
    };
    static const Engine engines[] = {
        {"searchGoogle", "https://www.google.com/search?ie=UTF-8&q=%E6%97%A5%E8%AE%B0"},
        {"searchBaidu", "https://www.baidu.com/s?ie=gbk&wd=%C8%D5%BC%C7"},
        {"searchNetEase", "https://www.163.com/search?keyword=%E6%97%A5%E8%AE%B0"},
        {"searchSina", "https://search.sina.com.cn/?ie=gbk&c=news&q=%C8%D5%BC%C7"},
        {"searchTencent", "https://weixin.sogou.com/weixin?type=2&ie=utf8&query=%E6%97%A5%E8%AE%B0"},
        {"searchYahoo", "https://search.yahoo.com/search?ei=UTF-8&p=%E6%97%A5%E8%AE%B0"},
        {"searchSogou", "https://www.sogou.com/web?ie=gbk&query=%C8%D5%BC%C7"},
        {"search3721", "https://www.so.com/s?ie=utf-8&q=%E6%97%A5%E8%AE%B0"},
    };
    QStringList addresses;
    for (const Engine& e : engines)
        addresses << readDefault(QString::fromLatin1(e.key), QString::fromLatin1(e.address));
    return addresses;
}

void SettingsStore::loadCredentials(ProgramState& state)
{
    const std::optional<QString> plain = passwordToHash();
    completeCredentials(state, plain ? hashPassword(*plain) : QString());
}

std::optional<QString> SettingsStore::passwordToHash() const
{
    const bool firstRun = read(FirstRunKey).isEmpty();
    const bool emptyCredentials = read(NameKey).isEmpty() || read(PasswordKey).isEmpty();
    if (firstRun || emptyCredentials)
        return initialCredentials().password;
    if (const QString stored = read(PasswordKey); !isPasswordHash(stored))
        return stored;
    return std::nullopt;
}

void SettingsStore::completeCredentials(ProgramState& state, const QString& hash)
{
    // Without a hash the store keeps what it has: the next start tries again.
    if (!hash.isEmpty()) {
        const bool firstRun = read(FirstRunKey).isEmpty();
        const bool emptyCredentials = read(NameKey).isEmpty() || read(PasswordKey).isEmpty();
        if (firstRun || emptyCredentials) {
            write(FirstRunKey, QStringLiteral("1"));
            write(NameKey, initialCredentials().name);
            write(PasswordKey, hash);
        } else if (!isPasswordHash(read(PasswordKey))) {
            write(PasswordKey, hash);
        }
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
