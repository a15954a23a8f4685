#pragma once
#include <QString>

namespace quillora {

// The per-user store of named texts. A key that was never written reads as "".
class SettingsBackend
{
public:
    virtual ~SettingsBackend() = default;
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
    QString read(const QString& application, const QString& section, const QString& key) const override;
    void write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

private:
    QString fileFor(const QString& application) const;
    QString m_directory;
};

} // namespace quillora
