/*
 * Reads a file whole, renames one file over another, and replaces a file's bytes through a
 * temporary file that is renamed only after every byte was written.
 */
#include "formats/common/WholeFile.h"

#include <QFile>
#include <QTemporaryFile>
#include <filesystem>

namespace WholeFile
{

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so only this test tells a broken read from
    // a short or empty file.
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

bool replaceContents(const QString& path, const QByteArray& bytes)
{
    QString temporary;
    {
        // QTemporaryFile::close() keeps its handle open; only its end closes it.
        QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
        if (!file.open())
            return false;
        if (file.write(bytes) != bytes.size() || !file.flush())
            return false;
        // Until here the temporary file deletes itself on an early return; from here it must
        // outlive its object.
        file.setAutoRemove(false);
        temporary = file.fileName();
    }
    if (moveOver(temporary, path))
        return true;
    QFile::remove(temporary);
    return false;
}

} // namespace WholeFile
