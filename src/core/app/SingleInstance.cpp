#include "core/app/SingleInstance.h"

#include "core/app/ProgramConstants.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace
{

const QByteArray raiseMessage = QByteArrayLiteral("raise\n");
constexpr int connectTimeoutMs = 2000;

QString lockPathIn(const QString& folder)
{
    return QDir(folder).absoluteFilePath(SingleInstance::lockFileName);
}

// One server per lock file, so copies that use different folders (tests) do
// not meet; the hash keeps the name valid as a Windows pipe name too.
QString serverNameFor(const QString& lockPath)
{
    const QByteArray hash =
        QCryptographicHash::hash(lockPath.toUtf8(), QCryptographicHash::Md5).toHex().left(16);
    return Program::singleInstanceName + u'-' + QString::fromLatin1(hash);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), m_lockFilePath(lockPathIn(folder)),
      m_serverName(serverNameFor(m_lockFilePath)), m_lock(m_lockFilePath)
{
    // Never stale by age: only a dead owner frees the lock.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    if (m_lock.isLocked())
        return true;
    if (!m_lock.tryLock(0))
        return false;
    m_server = new QLocalServer(this);
    // A copy that was killed leaves its socket behind; we own the lock now,
    // so nobody else is listening on it.
    QLocalServer::removeServer(m_serverName);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    // Without the server we still are the only copy; only raising is lost.
    m_server->listen(m_serverName);
    return true;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto readRequest = [this, socket] {
            if (socket->bytesAvailable() < raiseMessage.size())
                return;
            if (socket->read(raiseMessage.size()) == raiseMessage)
                emit raiseRequested();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}

bool SingleInstance::requestRaise()
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    socket.write(raiseMessage);
    const bool sent = socket.waitForBytesWritten(connectTimeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}
