#pragma once
#include <QString>
#include <QStringList>

#include <optional>

namespace quillora {

class SettingsBackend;
struct ProgramState;

// A name and password pair as the sign-in window compares them.
struct Credentials
{
    QString name;
    QString password;
};

// The program's few settings (their names in store/SettingsKeys.h): the first-run marker, the user's
// sign-in name and password hash. The initial and anonymous credentials and the maker's addresses are
// settings too, in the defaults section; nothing writes them, so they read as their built-in values
// unless someone sets them.
class SettingsStore
{
public:
    explicit SettingsStore(SettingsBackend& backend) : m_backend(backend) {}

    // A value of the program's own section.
    QString read(const QString& key) const;
    void write(const QString& key, const QString& value);

    Credentials initialCredentials() const;
    Credentials anonymousCredentials() const;
    QString makerSite() const;
    QString productPage() const;  // the maker's page about its other program (help window)
    QString downloadPage() const; // and where to download it
    // The web search panel: the maker's search page, ending in "q=" (the typed words follow it), and the
    // eight engines' results pages for one fixed term, percent-encoded, in the order of the buttons.
    QString makerSearchPage() const;
    QStringList searchEngineAddresses() const;

    // The first-run initialisation and the loading of UserName and the password hash into state.
    // A store that has never run, or that holds neither a name nor a password, gets the initial
    // credentials, so two empty boxes never sign in. A password an older store kept as plain text is
    // replaced by its hash. A store that cannot be read, or whose credentials cannot be used as they
    // are, is never written: state gets no credentials, and settingsNotice() says why.
    void loadCredentials(ProgramState& state);
    // The same in two steps, so the hash can be made on another thread: the password that needs a hash
    // (the initial one at a first start or with empty credentials, an older store's plain one), or
    // nullopt when the store holds a hash already or must be left alone; then the store completed with
    // the hash made of it (empty when none was needed or none could be made) and the credentials
    // loaded into state.
    std::optional<QString> passwordToHash() const;
    void completeCredentials(ProgramState& state, const QString& hash);
    // What the sign-in window tells the user about the settings file: what is wrong with it and where
    // it is; empty when there is nothing to say.
    QString settingsNotice() const;

    // The last step of a password change: the in-memory values first, then the hash and the name.
    // When no hash can be made nothing changes, in memory or in the store, and the result is false.
    bool storeChangedCredentials(ProgramState& state, const QString& newName, const QString& newPassword);

private:
    enum class CredentialsAction { UseStored, HashPlain, Initialise, LeaveAlone };
    struct CredentialsFinding
    {
        CredentialsAction action;
        QString notice;
    };
    CredentialsFinding examineCredentials() const;
    QString readDefault(const QString& key, const QString& builtIn) const;
    SettingsBackend& m_backend;
};

} // namespace quillora
