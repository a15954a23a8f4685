#include "store/DiaryFiles.h"
#include "store/DateTimeStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace quillora {

QString standardDiaryName(const QDateTime& moment)
{
    return DateTimeStamp(moment) + StandardExtension;
}

QString nameWithoutLastFour(const QString& fileName)
{
    if (fileName.size() <= 4)
        return {};
    return fileName.left(fileName.size() - 4);
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QStringList listDiaryFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool deleteDiaryFile(const QString& folder, const QString& name)
{
    if (!isPlainFileName(name))
        return false;
    return QFile::remove(QDir(folder).filePath(name));
}

static bool flushToDisk(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        *error = file.errorString();
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

FileWriteResult replaceFileThrough(const QString& path, const WriteToPath& write)
{
    const QFileInfo target(path);
    // A hidden name, so a diary list read meanwhile never shows the half-written file.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return {false, temporary.errorString()};
    const QString temporaryPath = temporary.fileName();
    temporary.close();

    QString error;
    if (!write(temporaryPath, &error)) {
        if (error.isEmpty())
            error = QStringLiteral("the document could not be written");
        return {false, error};
    }
    if (!flushToDisk(temporaryPath, &error))
        return {false, error};
    // rename() replaces the old file in one step: a reader sees either the old or the new document.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
        return {false, QString::fromLocal8Bit(std::strerror(errno))};
    temporary.setAutoRemove(false);
    return {true, {}};
}

} // namespace quillora
