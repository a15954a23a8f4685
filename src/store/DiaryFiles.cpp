#include "store/DiaryFiles.h"
#include "platform/AtomicFile.h"
#include "store/DateTimeStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // The name of an interrupted save's leftover is taken too: the next start would remove the entry.
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) && !isInterruptedSaveLeftover(name);
}

QStringList listDiaryFiles(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    names.removeIf([](const QString& name) { return isInterruptedSaveLeftover(name); });
    return names;
}

bool deleteDiaryFile(const QString& folder, const QString& name)
{
    if (!isPlainFileName(name))
        return false;
    return QFile::remove(QDir(folder).filePath(name));
}

} // namespace quillora
