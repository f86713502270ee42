/*
 * Reads a whole file at once; readAll cannot report errors itself, so the file's error state
 * decides the result.
 */
#include "WholeFile.h"

#include <QFile>

namespace WholeFile
{

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace WholeFile
