#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

// "address (computer) - user", written into every questionnaire the user closes.
namespace MachineIdentity
{

inline const QString unknown = QStringLiteral("Desconhecido");
inline constexpr int maximumLength = 60;

// Composes the identity from its parts; an empty address or user name becomes
// "Desconhecido", and the result is cut to its first 60 characters.
QString compose(const QString& address, const QString& computerName, const QString& userName);

// The first IPv4 address in dotted form, empty when the list has none.
QString firstIpv4Address(const QList<QHostAddress>& addresses);

// The parts as read from this machine; empty when unreadable.
QString localAddress();
QString computerName();
QString userName();

// compose() over the parts of this machine.
QString current();

} // namespace MachineIdentity
