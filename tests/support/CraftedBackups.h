#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Backup archives changed by hand, as a damaged disk or an attacker would
// leave them, written with the program's own archive component.
namespace CraftedBackups
{

// The archive's entries into target, one of them changed, or left out when
// content is nothing; false when the source cannot be read or target written.
bool rebuild(const QString& archive, const QString& target, const QString& entry,
             const std::optional<QByteArray>& content);

// The archive into target with one field of a company's registration row changed.
bool withRegistration(const QString& archive, const QString& target, const QString& root,
                      const QString& field, const QString& value);

} // namespace CraftedBackups
