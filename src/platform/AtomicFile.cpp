#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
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

QString randomLeftoverName()
{
    QString name = LeftoverPrefix;
    for (int i = 0; i < LeftoverRandomLength; ++i)
        name += QLatin1Char(NameLetters[QRandomGenerator::system()->bounded(int(sizeof(NameLetters) - 1))]);
    return name;
}

// Creates a new temporary file in the folder; -1 with errno set when the folder refuses it.
int createTemporary(const QByteArray& folder, QByteArray& tempPath, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + '/' + randomLeftoverName().toLatin1();
        const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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

void syncNativeFolder(const QByteArray& folder)
{
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error, bool syncFolder)
{
    // By the name's own bytes, so an entry whose name is no UTF-8 is replaced, not written beside.
    QByteArray finalName = encodeFileName(path);
    struct stat link;
    if (::lstat(finalName.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(finalName.constData(), resolved))
            finalName = resolved;
    }
    struct stat old;
    const bool exists = ::stat(finalName.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return fail(error, QStringLiteral("“%1”不是普通文件").arg(path));
    const qsizetype slash = finalName.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : finalName.left(slash);

    // A new file in a folder only the user may enter is the user's alone too, whatever the umask: a
    // copy of the folder elsewhere (a backup) keeps the files private.
    struct stat place;
    const bool privatePlace = ::stat(folder.constData(), &place) == 0 && (place.st_mode & 077) == 0;
    QByteArray tempPath;
    const int fd = createTemporary(folder, tempPath, privatePlace ? 0600 : 0666);
    if (fd < 0)
        return fail(error, systemErrorText(errno));
    const auto abandon = [&](int code) {
        ::close(fd);
        ::unlink(tempPath.constData());
        return fail(error, systemErrorText(code));
    };

    // The new file keeps the permissions of the one it replaces.
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0)
        return abandon(errno);
    if (!exists && privatePlace && ::fchmod(fd, 0600) != 0)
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
        return fail(error, systemErrorText(code));
    }
    if (::rename(tempPath.constData(), finalName.constData()) != 0) {
        code = errno;
        ::unlink(tempPath.constData());
        return fail(error, systemErrorText(code));
    }
    // The rename itself is made lasting by syncing the folder; a folder that cannot be synced
    // (some network file systems) still holds the whole new file.
    if (syncFolder)
        syncNativeFolder(folder);
    return true;
}

void syncFolder(const QString& folder)
{
    syncNativeFolder(encodeFileName(folder));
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
        if (isInterruptedSaveLeftover(name) && removeFile(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace quillora
