#include "platform/FileLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quillora {

std::unique_ptr<FileLock> FileLock::lockOpened(int fd, const QString& path)
{
    if (fd < 0)
        return nullptr;
    // flock() belongs to the open file, not to the process: a second lock of this process on the same
    // file is refused as another process's would be.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(fd, path));
}

std::unique_ptr<FileLock> FileLock::createNew(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return lockOpened(::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600), path);
}

std::unique_ptr<FileLock> FileLock::take(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return lockOpened(::open(name.constData(), O_RDWR | O_CLOEXEC), path);
}

void FileLock::removeFile()
{
    QFile::remove(m_path);
}

FileLock::~FileLock()
{
    ::close(m_fd); // lets go of the lock
}

} // namespace quillora
