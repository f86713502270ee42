/*
 * Reads a file whole and puts a finished file in place, reporting failure through the return
 * value.
 */
#include "formats/common/WholeFile.h"

#include <QFile>
#include <filesystem>

namespace WholeFile
{

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll also returns what it got before an error, so a partial read is dropped here.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool moveOver(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    return !error;
}

} // namespace WholeFile
