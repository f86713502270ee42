#pragma once

#include "core/app/LogonSession.h"

#include <QDir>
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

// Keeps a second copy of the program from running. The first copy holds a
// lock file (which vanishes with its process: a dead owner's PID makes it
// stale) and listens on a local socket, so a second copy can ask it to raise
// its window.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& folder = QDir::tempPath(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the first copy; it then keeps the lock and listens
    // for raise requests until destroyed. False leaves nothing behind.
    bool acquire();
    // Second copy: asks the first to raise its window. False when no first
    // copy answers.
    bool requestRaise();

    QString lockFilePath() const { return m_lockFilePath; }
    QString serverName() const { return m_serverName; }

    // One copy per logon session.
    static inline const QString lockFileName =
        QStringLiteral("QovInfC23") + LogonSession::nameSuffix() + QStringLiteral(".lock");

signals:
    void raiseRequested();

private:
    void acceptConnection();

    QString m_lockFilePath;
    QString m_serverName;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};
