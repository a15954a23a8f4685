#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quillora {

namespace {

// The address of a socket path; false when the path does not fit.
bool addressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Connects to a listening copy; the socket, or -1 when nobody listens there.
int connectTo(const QString& path)
{
    sockaddr_un address;
    if (!addressOf(path, address))
        return -1;
    const int fd = newSocket();
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (errno == EAGAIN || errno == EINPROGRESS) {
        // A copy whose queue is full is still a copy that runs; give it a moment.
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        if (::poll(&p, 1, 300) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
            error == 0)
            return fd;
    }
    ::close(fd);
    return -1;
}

// A folder that is this user's alone: made 0700 if missing, refused if someone else owns it or
// others may write in it.
bool isPrivateFolder(const QByteArray& folder)
{
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    return ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 0077) == 0;
}

} // namespace

LocalSocketSingleInstance::LocalSocketSingleInstance(QString name) : m_name(std::move(name)) {}

LocalSocketSingleInstance::~LocalSocketSingleInstance()
{
    m_notifier.reset();
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(QFile::encodeName(m_boundPath).constData());
    }
}

// One name per system user and program folder: two installations may run side by side.
QString LocalSocketSingleInstance::defaultName()
{
    const QByteArray key = qgetenv("USER") + '|' + QDir::homePath().toUtf8();
    return QStringLiteral("quillora-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

QString LocalSocketSingleInstance::socketPath() const
{
    // Found once: a start asks for it twice (is another copy there, then claim the name).
    if (m_path)
        return *m_path;
    m_path = QString();
    if (m_name.contains(QLatin1Char('/'))) {
        m_path = m_name;
        return *m_path;
    }
    QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !isPrivateFolder(folder)) {
        folder = QFile::encodeName(QDir::tempPath()) + "/quillora-" + QByteArray::number(::getuid());
        if (!isPrivateFolder(folder))
            return *m_path;
    }
    m_path = QFile::decodeName(folder) + QLatin1Char('/') + m_name;
    return *m_path;
}

bool LocalSocketSingleInstance::anotherCopyRuns()
{
    const int fd = connectTo(socketPath());
    if (fd < 0)
        return false;
    (void)!::send(fd, "raise\n", 6, MSG_NOSIGNAL);
    ::close(fd);
    return true;
}

void LocalSocketSingleInstance::claim(std::function<void()> onRaise)
{
    if (m_listener >= 0)
        return;
    const QString path = socketPath();
    sockaddr_un address;
    if (!addressOf(path, address))
        return; // no safe place for the name: this copy runs unclaimed
    const int fd = newSocket();
    if (fd < 0)
        return;
    const auto bindAndListen = [&] {
        return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 8) == 0;
    };
    bool listening = bindAndListen();
    if (!listening && errno == EADDRINUSE) {
        // A name left behind by a copy that crashed: nobody answers, so take it over. A copy that
        // answers keeps it.
        const int other = connectTo(path);
        if (other >= 0) {
            ::close(other);
        } else {
            ::unlink(QFile::encodeName(path).constData());
            listening = bindAndListen();
        }
    }
    if (!listening) {
        ::close(fd);
        return;
    }
    m_listener = fd;
    m_boundPath = path;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this, onRaise] {
        int client;
        while ((client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
            ::close(client);
            if (onRaise)
                onRaise();
        }
    });
}

} // namespace quillora
