#include "store/DiaryFiles.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "store/DateTimeStamp.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

namespace {

// The user's own trash ($XDG_DATA_HOME/Trash), made when missing. Qt's trash, when it cannot make this
// folder (the data folder missing, or a file in its place), puts the file into a "files" folder of
// the working folder instead: without this folder there is no trash to offer.
bool homeTrashStands()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
        return false;
    const QString trash = QDir(dataHome).filePath(QStringLiteral("Trash"));
    if (!QFileInfo::exists(trash))
        QDir(dataHome).mkdir(QStringLiteral("Trash"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(trash).isDir();
}

} // namespace

Removal removeDiaryFile(const QString& folder, const QString& name)
{
    Removal out;
    if (!isPlainFileName(name)) {
        out.error = QStringLiteral("不是本文件夹中的日记");
        return out;
    }
    const QString path = QDir(folder).filePath(name);
    // Qt's trash finds a file only by a name that is UTF-8; one copied from an older system (its odd
    // bytes kept apart by decodeFileName) is removed by its own bytes instead. A trash on another disk
    // than the entry cannot take it either (a move there would be a copy).
    QFile file(path);
    if (encodeFileName(path) == QFile::encodeName(path) && homeTrashStands() && file.moveToTrash()) {
        out.way = Removal::Way::Trashed;
        out.whereTo = file.fileName(); // the file's place in the trash now
        return out;
    }
    if (removeFile(path, &out.error))
        out.way = Removal::Way::Deleted;
    return out;
}

QString removalMessage(const QString& name, const Removal& removal)
{
    switch (removal.way) {
    case Removal::Way::Trashed: {
        // The trash's folder, or the file itself where the trash had to give it another name; below the
        // home folder the short way the user knows it by.
        const QFileInfo trashed(removal.whereTo);
        QString where = trashed.fileName() == name ? trashed.absolutePath() : trashed.absoluteFilePath();
        const QString home = QDir::homePath();
        if (home != QLatin1String("/") && where.startsWith(home + QLatin1Char('/')))
            where = QLatin1Char('~') + where.mid(home.size());
        return QStringLiteral("已移到回收站（%2）：“%1”").arg(name, where);
    }
    case Removal::Way::Deleted:
        return QStringLiteral("没有可用的回收站，已彻底删除：“%1”").arg(name);
    case Removal::Way::Failed:
        break;
    }
    return QStringLiteral("无法删除“%1”：%2").arg(name, removal.error);
}

} // namespace quillora
