#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <optional>

// What is wrong with a path given where a file is expected, in the program's
// words; nothing when it is not a folder (a missing file is each command's own
// message).
inline std::optional<QString> folderInsteadOfFile(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    return QStringLiteral("%1 é uma pasta, não um arquivo.").arg(QDir::toNativeSeparators(path));
}
