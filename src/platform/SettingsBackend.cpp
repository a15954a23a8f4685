#include "platform/SettingsBackend.h"

#include <QDir>
#include <QSettings>

namespace quillora {

IniSettingsBackend::IniSettingsBackend(QString directory) : m_directory(std::move(directory)) {}

QString IniSettingsBackend::fileFor(const QString& application) const
{
    if (m_directory.isEmpty()) {
        QSettings probe(QSettings::IniFormat, QSettings::UserScope, application, application);
        return probe.fileName();
    }
    return QDir(m_directory).filePath(application + QStringLiteral(".ini"));
}

QString IniSettingsBackend::read(const QString& application, const QString& section, const QString& key) const
{
    QSettings s(fileFor(application), QSettings::IniFormat);
    return s.value(section + QLatin1Char('/') + key).toString();
}

void IniSettingsBackend::write(const QString& application, const QString& section, const QString& key,
                               const QString& value)
{
    QSettings s(fileFor(application), QSettings::IniFormat);
    s.setValue(section + QLatin1Char('/') + key, value);
    s.sync();
}

} // namespace quillora
