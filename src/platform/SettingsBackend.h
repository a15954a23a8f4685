#pragma once
#include <QString>

namespace quillora {

// What lies where an application's store is kept, looked at before its values are trusted: a store
// that cannot be read reads as empty, which must not pass for a store that has never been written.
struct SettingsPlace
{
    enum State {
        Absent,     // nothing there yet: a first run
        Empty,      // a file with nothing in it
        Readable,   // a store in its own form
        NotAFile,   // a folder (or something else) stands where the file belongs
        Unreadable, // the file cannot be opened or read
        Malformed   // the file holds something that is not a store of this form
    };
    State state = Absent;
    QString path;   // where the store is, as the user would look for it
    QString detail; // the system's reason, for Unreadable
};

// The per-user store of named texts. A key that was never written reads as "".
class SettingsBackend
{
public:
    virtual ~SettingsBackend() = default;
    virtual SettingsPlace inspect(const QString& application) const = 0;
    virtual QString read(const QString& application, const QString& section, const QString& key) const = 0;
    virtual void write(const QString& application, const QString& section, const QString& key,
                       const QString& value) = 0;
};

// INI files through QSettings. The real program keeps one file per application in the user's
// configuration folder; tests give a file of their own so no run touches the user's store.
class IniSettingsBackend final : public SettingsBackend
{
public:
    IniSettingsBackend() = default;                 // per-user location
    explicit IniSettingsBackend(QString directory); // <directory>/<application>.ini
    SettingsPlace inspect(const QString& application) const override;
    QString read(const QString& application, const QString& section, const QString& key) const override;
    void write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

private:
    QString fileFor(const QString& application) const;
    QString m_directory;
};

} // namespace quillora
