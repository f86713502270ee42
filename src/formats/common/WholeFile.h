#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace WholeFile
{

// Every byte of the file, or nothing when it cannot be opened or read to the end.
std::optional<QByteArray> read(const QString& path);

// Moves a finished file over its final name in one step, so an earlier file of
// that name is either still there or already replaced.
bool moveOver(const QString& from, const QString& to);

// Writes the bytes beside the file and moves them over it, so the file is
// either the old one or the new one. Not synced to disk. The temporary file is
// closed before the move: Windows refuses to rename a file that is open.
bool replaceContents(const QString& path, const QByteArray& bytes);

} // namespace WholeFile
