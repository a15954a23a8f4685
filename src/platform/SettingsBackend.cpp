#include "platform/SettingsBackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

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

// Whether every line is one an INI file holds: blank, a comment, a [section] or a key=value line, in
// UTF-8 without control characters. QSettings reads nearly anything as some keys; a file that fails
// here was damaged or replaced, and reading it as a store would find nothing and start afresh.
static bool looksLikeIni(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        for (const QChar c : line) {
            if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\r'))
                return false;
        }
        line = line.trimmed();
        const bool fits = line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
                          line.startsWith(QLatin1Char('#')) ||
                          (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) ||
                          line.indexOf(QLatin1Char('=')) > 0;
        if (!fits)
            return false;
    }
    return true;
}

SettingsPlace IniSettingsBackend::inspect(const QString& application) const
{
    SettingsPlace place;
    place.path = fileFor(application);
    const QFileInfo info(place.path);
    if (!info.exists() && !info.isSymLink())
        return place;
    if (!info.isFile()) {
        place.state = SettingsPlace::NotAFile;
        return place;
    }
    // Our store is a few hundred bytes; a large file there is not one.
    constexpr qint64 Largest = 1 << 20;
    QFile file(place.path);
    if (!file.open(QIODevice::ReadOnly)) {
        place.state = SettingsPlace::Unreadable;
        place.detail = file.errorString();
        return place;
    }
    const QByteArray bytes = file.read(Largest + 1);
    if (file.error() != QFileDevice::NoError) {
        place.state = SettingsPlace::Unreadable;
        place.detail = file.errorString();
        return place;
    }
    if (bytes.trimmed().isEmpty()) {
        place.state = SettingsPlace::Empty;
        return place;
    }
    const QSettings parsed(place.path, QSettings::IniFormat);
    const bool fits = bytes.size() <= Largest && looksLikeIni(bytes) && parsed.status() == QSettings::NoError;
    place.state = fits ? SettingsPlace::Readable : SettingsPlace::Malformed;
    return place;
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
    // The store holds the password's hash: readable by the user alone, whatever the umask.
    QFile::setPermissions(s.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace quillora
