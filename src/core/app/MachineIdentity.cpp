/*
 * Reads the local address, computer name and user name and joins them into one line of bounded
 * length. current() gathers the three parts afresh on each call and hands them to compose(). The
 * two name readers have one version for Windows and one for other systems, and a part that cannot
 * be read arrives as an empty string.
 */
#include "core/app/MachineIdentity.h"

#include <QHostInfo>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace MachineIdentity
{

QString compose(const QString& address, const QString& computerName, const QString& userName)
{
    // The three-argument arg() fills the places in one pass, so a "%3" inside a computer name
    // stays as it is. An empty computer name is not replaced and leaves "()".
    const QString text = QStringLiteral("%1 (%2) - %3")
                             .arg(address.isEmpty() ? unknown : address, computerName,
                                  userName.isEmpty() ? unknown : userName);
    // The cut falls at the end, so an overlong line loses the user name first.
    return text.left(maximumLength);
}

QString firstIpv4Address(const QList<QHostAddress>& addresses)
{
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return QString();
}

// fromName() blocks until the lookup ends, so a slow resolver holds up the caller.
QString localAddress()
{
    // The address the local host name resolves to, as the sockets layer gives it.
    return firstIpv4Address(QHostInfo::fromName(QHostInfo::localHostName()).addresses());
}

#ifdef Q_OS_WIN

// The system's own names: the environment can say anything.
QString computerName()
{
    wchar_t name[MAX_PATH + 1];
    DWORD size = MAX_PATH + 1;
    // On success size is the length without the terminator, unlike GetUserNameW below.
    return GetComputerNameW(name, &size) ? QString::fromWCharArray(name, int(size)) : QString();
}

QString userName()
{
    wchar_t name[256];
    DWORD size = 256; // counts the terminator on success
    return GetUserNameW(name, &size) && size > 0 ? QString::fromWCharArray(name, int(size) - 1)
                                                 : QString();
}

#else

QString computerName()
{
    return QSysInfo::machineHostName();
}

QString userName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}

#endif

QString current()
{
    return compose(localAddress(), computerName(), userName());
}

} // namespace MachineIdentity
