/*
 * Reads and writes the program's settings through a backend, always under the same application
 * name, either in its own section or in a defaults section whose empty values fall back to
 * built-in strings. Credential loading rests on examineCredentials(), which picks one of four
 * actions from the file's state and contents. passwordToHash() and completeCredentials() each
 * examine the file again, so the hash can be made elsewhere between the two calls.
 * settingsNotice() returns the same finding's notice, and storeChangedCredentials() writes a new
 * hash and name once one is made.
 */
#include "app/SettingsStore.h"
#include "app/PasswordHash.h"
#include "context/AppContext.h"
#include "platform/SettingsBackend.h"
#include "store/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>

namespace quillora {

using settings::Application;
using settings::DefaultsSection;
using settings::Section;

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
    // An empty stored value counts as unset, so a default cannot be set to the empty string.
    return value.isEmpty() ? builtIn : value;
}

Credentials SettingsStore::initialCredentials() const
{
    return {readDefault(settings::InitialName, QStringLiteral("mbtkzo")),
            readDefault(settings::InitialPassword, QStringLiteral("mbtkzo"))};
}

Credentials SettingsStore::anonymousCredentials() const
{
    return {readDefault(settings::AnonymousName, QStringLiteral("wren")),
            readDefault(settings::AnonymousPassword, QStringLiteral("moonkite"))};
}

QString SettingsStore::makerSite() const
{
    return readDefault(settings::MakerSite, QStringLiteral("https://www.veltrino.example/"));
}

QString SettingsStore::productPage() const
{
    return readDefault(settings::ProductPage, QStringLiteral("https://www.veltrino.example/mojian/"));
}

QString SettingsStore::downloadPage() const
{
    return readDefault(settings::DownloadPage,
                       QStringLiteral("https://www.veltrino.example/mojian/download.html"));
}

QString SettingsStore::makerSearchPage() const
{
    return readDefault(settings::MakerSearchPage, QStringLiteral("https://www.veltrino.example/search?q="));
}

QStringList SettingsStore::searchEngineAddresses() const
{
    // Each opens the results for 日记 ("diary"): in GBK (%C8%D5%BC%C7) where the service reads GBK, in
    // UTF-8 (%E6%97%A5%E8%AE%B0) elsewhere. Services that have closed give way to their nearest live
    // successors: NetEase's web search to its portal's search, Tencent's Soso to the WeChat search it
    // runs with Sogou, Yahoo China to Yahoo's own search, 3721's keywords to 360 Search. In the order of
    // settings::SearchEngines.
    static constexpr std::array<const char*, settings::SearchEngines.size()> builtIn = {
        "https://www.google.com/search?ie=UTF-8&q=%E6%97%A5%E8%AE%B0",
        "https://www.baidu.com/s?ie=gbk&wd=%C8%D5%BC%C7",
        "https://www.163.com/search?keyword=%E6%97%A5%E8%AE%B0",
        "https://search.sina.com.cn/?ie=gbk&c=news&q=%C8%D5%BC%C7",
        "https://weixin.sogou.com/weixin?type=2&ie=utf8&query=%E6%97%A5%E8%AE%B0",
        "https://search.yahoo.com/search?ei=UTF-8&p=%E6%97%A5%E8%AE%B0",
        "https://www.sogou.com/web?ie=gbk&query=%C8%D5%BC%C7",
        "https://www.so.com/s?ie=utf-8&q=%E6%97%A5%E8%AE%B0",
    };
    QStringList addresses;
    // Key i is paired with built-in address i, giving one address per engine key in the key order.
    for (size_t i = 0; i < builtIn.size(); ++i)
        addresses << readDefault(QString::fromLatin1(settings::SearchEngines[i]),
                                 QString::fromLatin1(builtIn[i]));
    return addresses;
}

void SettingsStore::loadCredentials(ProgramState& state)
{
    const std::optional<QString> plain = passwordToHash();
    // No password to hash gives an empty hash, which completeCredentials() treats as nothing to
    // write.
    completeCredentials(state, plain ? hashPassword(*plain) : QString());
}

SettingsStore::CredentialsFinding SettingsStore::examineCredentials() const
{
    const SettingsPlace place = m_backend.inspect(Application);
    const QString where = QDir::toNativeSeparators(place.path);
    // A damaged finding leaves the file untouched and carries a notice with the file's native
    // path.
    const auto damaged = [&where](const QString& what) {
        return CredentialsFinding{
            CredentialsAction::LeaveAlone,
            QStringLiteral(
                "设置文件有问题：%1。用户登录暂时不能使用，匿名登录不受影响。请修复或移走这个文件后"
                "重新启动软件（移走后用户名和密码恢复为初始值）。\n文件位置：%2")
                .arg(what, where)};
    };
    // This finding re-initialises the credentials and tells the user that the old ones are gone.
    const auto initialised = [&where](const QString& what) {
        return CredentialsFinding{
            CredentialsAction::Initialise,
            QStringLiteral("%1，原来的用户名和密码已经丢失，现已恢复为初始用户名和密码，登录后请重新设置。"
                           "\n文件位置：%2")
                .arg(what, where)};
    };
    switch (place.state) {
    case SettingsPlace::Absent:
        // A missing file is a plain first start: initialised with no notice.
        return {CredentialsAction::Initialise, {}};
    case SettingsPlace::Empty:
        return initialised(QStringLiteral("设置文件是空的"));
    case SettingsPlace::NotAFile:
        return damaged(QFileInfo(place.path).isDir() ? QStringLiteral("它不是一个文件，而是一个文件夹")
                                                     : QStringLiteral("它不是一个普通文件"));
    case SettingsPlace::Unreadable:
        return damaged(QStringLiteral("无法读取（%1）").arg(place.detail));
    case SettingsPlace::Readable:
    // Readable and malformed files go on to have their values examined.
    case SettingsPlace::Malformed:
        break;
    }
    const QString name = read(settings::UserName);
    const QString password = read(settings::PasswordHash);
    if (name.isEmpty() && password.isEmpty()) {
        // Neither credential is there. A file that holds something else we cannot read may have lost
        // them in the damage: it is left as it is.
        if (place.state == SettingsPlace::Malformed)
            return damaged(QStringLiteral("内容已损坏，不是设置文件应有的格式"));
        // An empty FirstRun marker means the program never completed a first start. With the
        // marker set but no credentials, the user is told they were reset.
        if (read(settings::FirstRun).isEmpty())
            return {CredentialsAction::Initialise, {}}; // a first run
        return initialised(QStringLiteral("设置文件中没有用户名和密码"));
    }
    // Exactly one of the two present is left alone rather than guessed at.
    if (name.isEmpty() || password.isEmpty())
        return damaged(QStringLiteral("其中缺少用户名或密码"));
    switch (classifyStoredPassword(password)) {
    case StoredPassword::Hash:
        return {CredentialsAction::UseStored, {}};
    case StoredPassword::PlainText:
        return {CredentialsAction::HashPlain, {}};
    case StoredPassword::Unreadable:
        break;
    }
    // A password in a form that cannot be read falls through to damaged.
    return damaged(QStringLiteral("其中的密码是本软件无法识别的形式（可能由别的程序写入，或已被截断）"));
}

std::optional<QString> SettingsStore::passwordToHash() const
{
    switch (examineCredentials().action) {
    case CredentialsAction::Initialise:
        // A first start hashes the initial password. A plain stored password is hashed as it is,
        // so the user's old password keeps working.
        return initialCredentials().password;
    case CredentialsAction::HashPlain:
        return read(settings::PasswordHash);
    case CredentialsAction::UseStored:
    case CredentialsAction::LeaveAlone:
        break;
    }
    // Stored hashes and left-alone files need no hash.
    return std::nullopt;
}

void SettingsStore::completeCredentials(ProgramState& state, const QString& hash)
{
    // Without a hash the store keeps what it has: the next start tries again.
    switch (examineCredentials().action) {
    case CredentialsAction::LeaveAlone:
        // Clearing state means no typed pair can match the user's credentials while the file stays
        // as it is.
        state.userName.clear();
        state.userPassword.clear();
        return;
    case CredentialsAction::Initialise:
        if (!hash.isEmpty()) {
            // The marker is written with the credentials, so a later store without them is
            // reported rather than treated as new.
            write(settings::FirstRun, QStringLiteral("1"));
            write(settings::UserName, initialCredentials().name);
            write(settings::PasswordHash, hash);
        }
        break;
    case CredentialsAction::HashPlain:
        if (!hash.isEmpty())
            write(settings::PasswordHash, hash);
        break;
    case CredentialsAction::UseStored:
        break;
    }
    // State is read back from the store after the writes. With HashPlain and no hash made, this
    // loads the plain password as it stands.
    state.userName = read(settings::UserName);
    state.userPassword = read(settings::PasswordHash);
}

QString SettingsStore::settingsNotice() const
{
    // Each call examines the file anew. After completeCredentials() has filled an empty store, the
    // finding is UseStored and the notice is empty.
    return examineCredentials().notice;
}

bool SettingsStore::storeChangedCredentials(ProgramState& state, const QString& newName,
                                            const QString& newPassword)
{
    const QString hash = hashPassword(newPassword);
    // An empty hash means none could be made, so the function returns before touching state or the
    // store.
    if (hash.isEmpty())
        return false;
    state.userPassword = hash;
    state.userName = newName;
    write(settings::PasswordHash, state.userPassword);
    write(settings::UserName, state.userName);
    return true;
}

} // namespace quillora
