#pragma once

#include <QStringList>

#include <optional>

// Lines of a Windows-1252 text file of the store folder, without their line
// ends (CR LF, LF or CR) and otherwise untouched; nullopt when the file is
// missing or cannot be read.
std::optional<QStringList> readStoreTextLines(const QString& storeFolder, const QString& fileName);

// The full path of a file of the store folder, as messages show it.
QString storeTextFilePath(const QString& storeFolder, const QString& fileName);
// "Arquivo inexistente: " + CR LF + the full path.
QString missingStoreFileMessage(const QString& storeFolder, const QString& fileName);
