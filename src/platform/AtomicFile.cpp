#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillora {

namespace {

const QLatin1String LeftoverPrefix(".~quillora-save-");
constexpr int LeftoverRandomLength = 8;
const char NameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString randomLeftoverName()
{
    QString name = LeftoverPrefix;
    for (int i = 0; i < LeftoverRandomLength; ++i)
        name += QLatin1Char(NameLetters[QRandomGenerator::system()->bounded(int(sizeof(NameLetters) - 1))]);
    return name;
}

// Creates a new temporary file in the folder; -1 with errno set when the folder refuses it.
int createTemporary(const QString& folder, QByteArray& tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = QFile::encodeName(folder + QLatin1Char('/') + randomLeftoverName());
        const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray& bytes, int& code)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            code = n < 0 ? errno : ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QFileInfo target(path);
    if (target.isSymLink() && target.exists())
        target = QFileInfo(target.canonicalFilePath());
    if (target.exists() && !target.isFile())
        return fail(error, QStringLiteral("%1 is not a regular file").arg(path));
    const QString finalPath = target.absoluteFilePath();
    const QByteArray finalName = QFile::encodeName(finalPath);

    QByteArray tempPath;
    const int fd = createTemporary(target.absolutePath(), tempPath);
    if (fd < 0)
        return fail(error, systemError(errno));
    const auto abandon = [&](int code) {
        ::close(fd);
        ::unlink(tempPath.constData());
        return fail(error, systemError(code));
    };

    // The new file keeps the permissions of the one it replaces.
    struct stat old;
    if (::stat(finalName.constData(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
        return abandon(errno);
    int code = 0;
    if (!writeAll(fd, bytes, code))
        return abandon(code);
    // On disk before the rename, so that even a power cut leaves one whole file or the other.
    if (::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        code = errno;
        ::unlink(tempPath.constData());
        return fail(error, systemError(code));
    }
    if (::rename(tempPath.constData(), finalName.constData()) != 0) {
        code = errno;
        ::unlink(tempPath.constData());
        return fail(error, systemError(code));
    }
    // The rename itself is made lasting by syncing the folder; a folder that cannot be synced
    // (some network file systems) still holds the whole new file.
    const int dir =
        ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool isInterruptedSaveLeftover(const QString& fileName)
{
    const QStringView name = QStringView(fileName).mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.size() != LeftoverPrefix.size() + LeftoverRandomLength || !name.startsWith(LeftoverPrefix))
        return false;
    const QStringView random = name.mid(LeftoverPrefix.size());
    return std::all_of(random.begin(), random.end(), [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
}

int removeInterruptedSaveLeftovers(const QString& folder)
{
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isInterruptedSaveLeftover(name) && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace quillora
