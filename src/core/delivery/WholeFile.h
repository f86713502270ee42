#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace WholeFile
{

// Every byte of the file, or nothing when it cannot be opened or read to the end.
std::optional<QByteArray> read(const QString& path);

} // namespace WholeFile
