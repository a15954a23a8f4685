#include "store/DiaryFiles.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "store/DateTimeStamp.h"

#include <QDir>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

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

bool comesBeforeInList(const QString& a, const QString& b)
{
    // Qt's name order with letter case ignored: the lower-case names compared unit by unit; names that
    // differ in case only keep a fixed order among themselves.
    const int lowered = a.toLower().compare(b.toLower());
    return lowered != 0 ? lowered < 0 : a < b;
}

QStringList listDiaryFiles(const QString& folder)
{
    // Read with the directory entries' own types, so a folder of many entries costs no stat per file;
    // only links and entries of unknown type are looked at (a link counts when it leads to a file).
    DIR* dir = ::opendir(encodeFileName(folder).constData());
    if (!dir)
        return {};
    const QByteArray base = encodeFileName(QDir(folder).absolutePath()) + '/';
    struct Named
    {
        QString lower;
        QString name;
    };
    std::vector<Named> found;
    while (const dirent* entry = ::readdir(dir)) {
        bool file = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info;
            file = ::stat((base + entry->d_name).constData(), &info) == 0 && S_ISREG(info.st_mode);
        }
        if (!file)
            continue;
        // Every name leads back to its file, also one that is no UTF-8.
        QString name = decodeFileName(entry->d_name);
        if (isInterruptedSaveLeftover(name))
            continue;
        found.push_back({name.toLower(), std::move(name)});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const Named& a, const Named& b) {
        const int lowered = a.lower.compare(b.lower);
        return lowered != 0 ? lowered < 0 : a.name < b.name;
    });
    QStringList names;
    names.reserve(qsizetype(found.size()));
    for (Named& n : found)
        names.append(std::move(n.name));
    return names;
}

bool deleteDiaryFile(const QString& folder, const QString& name)
{
    if (!isPlainFileName(name))
        return false;
    return removeFile(QDir(folder).filePath(name));
}

} // namespace quillora
