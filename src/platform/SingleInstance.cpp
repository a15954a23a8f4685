#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace quillora {

LocalSocketSingleInstance::LocalSocketSingleInstance(QString name) : m_name(std::move(name)) {}
LocalSocketSingleInstance::~LocalSocketSingleInstance() = default;

// One name per system user and program folder: two installations may run side by side.
QString LocalSocketSingleInstance::defaultName()
{
    const QByteArray key = qgetenv("USER") + '|' + QDir::homePath().toUtf8();
    return QStringLiteral("quillora-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

bool LocalSocketSingleInstance::anotherCopyRuns()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(300))
        return false;
    socket.write("raise\n");
    socket.waitForBytesWritten(300);
    socket.disconnectFromServer();
    return true;
}

void LocalSocketSingleInstance::claim(std::function<void()> onRaise)
{
    if (m_server)
        return;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A name left behind by a copy that crashed: nobody answered, so take it over.
        QLocalServer::removeServer(m_name);
        m_server->listen(m_name);
    }
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this, onRaise] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            if (onRaise)
                onRaise();
        }
    });
}

} // namespace quillora
