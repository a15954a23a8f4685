#pragma once
#include <QString>

#include <memory>

namespace quillora {

// An exclusive lock on a file that the system holds for this object and lets go of when the object goes
// or the process ends in any way, a kill -9 included. So a lock file that nobody holds belongs to a
// process that has ended, however it ended, and a process id used again later can never pass for it.
class FileLock
{
public:
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Makes the lock file, which must not exist yet, and locks it; null when it exists or cannot be made.
    static std::unique_ptr<FileLock> createNew(const QString& path);
    // Locks an existing lock file; null when someone holds it (another process, or another lock of
    // this one) or it cannot be opened.
    static std::unique_ptr<FileLock> take(const QString& path);

    // Removes the lock file while the lock is still held, so nobody takes a file that is going.
    void removeFile();

private:
    FileLock(int fd, QString path) : m_fd(fd), m_path(std::move(path)) {}
    static std::unique_ptr<FileLock> lockOpened(int fd, const QString& path);

    int m_fd;
    QString m_path;
};

} // namespace quillora
