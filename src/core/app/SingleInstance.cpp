#include "core/app/SingleInstance.h"

#include "core/app/PrivateFiles.h"
#include "core/app/ProgramConstants.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace
{

const QByteArray raiseLine = QByteArrayLiteral("raise");
const QByteArray openPrefix = QByteArrayLiteral("open ");
constexpr int connectTimeoutMs = 2000;
// A request names a few files; anything longer is no copy of ours.
constexpr qsizetype longestRequest = 64 * 1024;
// What a Unix socket's address can hold, with room to spare.
constexpr qsizetype longestSocketPath = 100;

QString lockPathIn(const QString& folder)
{
    return QDir(folder).absoluteFilePath(SingleInstance::lockFileName);
}

// Beside the lock, where only the user can reach it. Where a path cannot
// name a socket (Windows pipes, a very deep folder) one server per lock file
// by name, so copies that use different folders (tests) do not meet; the hash
// keeps the name valid as a pipe name.
QString serverNameFor(const QString& lockPath)
{
#ifdef Q_OS_UNIX
    const QString besideLock = QFileInfo(lockPath).path() + QStringLiteral("/QovInfC23.socket");
    if (besideLock.toUtf8().size() <= longestSocketPath)
        return besideLock;
#endif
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

QString SingleInstance::userFolder(const QString& runtimeFolder, const QString& dataFolder)
{
    const QFileInfo runtime(runtimeFolder);
    if (!runtimeFolder.isEmpty() && runtime.isDir() && runtime.isWritable())
        return runtimeFolder;
    PrivateFiles::makeFolder(dataFolder);
    return dataFolder;
}

bool SingleInstance::acquire()
{
    if (m_lock.isLocked())
        return true;
    if (!m_lock.tryLock(0))
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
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
        auto request = std::make_shared<QByteArray>();
        const auto readSome = [socket, request] {
            request->append(socket->readAll());
            if (request->size() > longestRequest)
                socket->abort();
        };
        connect(socket, &QLocalSocket::readyRead, this, readSome);
        // The second copy closes its end once the whole request is written.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, request, readSome] {
            readSome();
            socket->deleteLater();
            handleRequest(*request);
        });
        readSome();
    }
}

void SingleInstance::handleRequest(const QByteArray& request)
{
    if (request.size() > longestRequest)
        return;
    QList<QByteArray> lines = request.split('\n');
    if (lines.isEmpty() || lines.takeFirst() != raiseLine)
        return;
    Q_EMIT raiseRequested();
    for (const QByteArray& line : std::as_const(lines)) {
        if (line.startsWith(openPrefix) && line.size() > openPrefix.size())
            Q_EMIT openRequested(
                QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(openPrefix.size()))));
    }
}

bool SingleInstance::requestRaise(const QStringList& files)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    QByteArray request = raiseLine + '\n';
    for (const QString& file : files)
        // Encoded, so that no name can end its line early.
        request +=
            openPrefix + QFileInfo(file).absoluteFilePath().toUtf8().toPercentEncoding("/") + '\n';
    socket.write(request);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(connectTimeoutMs)) {
    }
    const bool sent = socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}
