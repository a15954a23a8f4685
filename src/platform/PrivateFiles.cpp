/*
 * Makes the diary's folders 0700 and its files 0600, naming every path by its raw bytes through
 * encodeFileName. makePrivateFolder creates missing parents by recursing on the part of the path
 * before the last slash. makeTreePrivate opens the root once, and mendBelow walks it with calls
 * relative to the open folder, so each step acts on the entry it checked, and it counts each mode
 * it changed.
 */
#include "platform/PrivateFiles.h"
#include "platform/NativeFiles.h"

#include <QDir>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillora {

namespace {

constexpr mode_t FolderMode = 0700;
constexpr mode_t FileMode = 0600;

// Walks the folder open as fd, changing what needs it; fd is closed on return.
int mendBelow(int fd)
{
    // fdopendir takes ownership of fd, and closedir later closes it. If fdopendir fails, fd is
    // closed here.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return 0;
    }
    int changed = 0;
    while (const dirent* item = ::readdir(dir)) {
        const char* name = item->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        struct stat st;
        // AT_SYMLINK_NOFOLLOW examines a link itself. A link is neither a folder nor a regular
        // file, so it is never followed or changed. Entries owned by another user are skipped.
        if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != ::getuid())
            continue;
        if (S_ISDIR(st.st_mode)) {
            // The folder is reopened with O_NOFOLLOW and its mode set through that descriptor. The
            // recursion takes ownership of child and closes it.
            const int child = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0)
                continue;
            if ((st.st_mode & 07777) != FolderMode && ::fchmod(child, FolderMode) == 0)
                ++changed;
            changed += mendBelow(child);
        } else if (S_ISREG(st.st_mode)) {
            // Modes 0755 become 0700 and 0644 becomes 0600: only the owner's execute bit survives.
            const mode_t wanted = FileMode | (st.st_mode & S_IXUSR);
            if ((st.st_mode & 07777) != wanted && ::fchmodat(::dirfd(dir), name, wanted, 0) == 0)
                ++changed;
        }
    }
    ::closedir(dir);
    return changed;
}

} // namespace

bool makePrivateFolder(const QString& path)
{
    // cleanPath drops a trailing slash, so lastIndexOf finds the parent. "/a" has its slash at 0,
    // and the recursion stops there.
    const QByteArray native = encodeFileName(QDir::cleanPath(path));
    struct stat st;
    if (::stat(native.constData(), &st) != 0) {
        // Each missing folder on the way is made the user's alone, not only the last.
        const qsizetype slash = native.lastIndexOf('/');
        if (slash > 0 && !makePrivateFolder(decodeFileName(native.left(slash))))
            return false;
        // EEXIST is accepted in case the folder appears between the stat and the mkdir.
        if (::mkdir(native.constData(), FolderMode) != 0 && errno != EEXIST)
            return false;
        if (::stat(native.constData(), &st) != 0)
            return false;
    }
    if (!S_ISDIR(st.st_mode))
        return false;
    // chmod runs only when the mode differs. The mode is set whether or not the folder was just
    // made.
    return (st.st_mode & 07777) == FolderMode || ::chmod(native.constData(), FolderMode) == 0;
}

bool isPrivateFolder(const QString& path)
{
    struct stat st;
    return ::stat(encodeFileName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           (st.st_mode & 077) == 0;
}

int makeTreePrivate(const QString& root)
{
    // O_NOFOLLOW makes a root that is itself a link fail, and 0 is returned.
    const int fd = ::open(encodeFileName(root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat st;
    int changed = 0;
    if (::fstat(fd, &st) == 0 && st.st_uid == ::getuid() && (st.st_mode & 07777) != FolderMode &&
        ::fchmod(fd, FolderMode) == 0)
        ++changed;
    // mendBelow closes fd.
    return changed + mendBelow(fd);
}

} // namespace quillora
