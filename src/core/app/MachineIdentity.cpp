/*
 * Collects address, computer name and user name from this machine and joins them into one line of
 * limited length. current() reads the parts and compose() does the joining, so the format can be
 * used with given values too.
 */
#include "core/app/MachineIdentity.h"

#include <QHostInfo>
#include <QSysInfo>

namespace MachineIdentity
{

QString compose(const QString& address, const QString& computerName, const QString& userName)
{
    // With no address and no user, computer "PC" gives "Desconhecido (PC) - Desconhecido". The cut
    // is made at the end, so a long computer name costs the user name first.
    const QString text = QStringLiteral("%1 (%2) - %3")
                             .arg(address.isEmpty() ? unknown : address, computerName,
                                  userName.isEmpty() ? unknown : userName);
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

QString localAddress()
{
    // The address the local host name resolves to, as the sockets layer gives it.
    return firstIpv4Address(QHostInfo::fromName(QHostInfo::localHostName()).addresses());
}

QString computerName()
{
    return QSysInfo::machineHostName();
}

QString userName()
{
    // USERNAME, the variable Windows sets, is read only when USER is missing or empty.
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}

QString current()
{
    return compose(localAddress(), computerName(), userName());
}

} // namespace MachineIdentity
