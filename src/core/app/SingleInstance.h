#pragma once

#include "core/app/LogonSession.h"

#include <QDir>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// Keeps a second copy of the program from running for the same user. The
// first copy holds a lock file in a folder of the user's own (which vanishes
// with its process: a dead owner's PID makes it stale) and listens on a local
// socket beside it, so a second copy can ask it to raise its window and open
// the files it was started with. Other users neither see the lock nor reach
// the socket.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's runtime folder when the session has one the user can write,
    // otherwise the user's data folder (made, private, when missing).
    static QString userFolder(const QString& runtimeFolder, const QString& dataFolder);

    // True when this is the first copy; it then keeps the lock and listens
    // for requests until destroyed. False leaves nothing behind.
    bool acquire();
    // Second copy: asks the first to raise its window and open the files.
    // False when no first copy answers.
    bool requestRaise(const QStringList& files = {});

    QString lockFilePath() const { return m_lockFilePath; }
    QString serverName() const { return m_serverName; }

    // One copy per logon session.
    static inline const QString lockFileName =
        QStringLiteral("QovInfC23") + LogonSession::nameSuffix() + QStringLiteral(".lock");

Q_SIGNALS:
    void raiseRequested();
    void openRequested(const QString& file);

private:
    void acceptConnection();
    void handleRequest(const QByteArray& request);

    QString m_lockFilePath;
    QString m_serverName;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};
