#pragma once

#include <QStringList>

#include <optional>

// Lines of a Windows-1252 text file of the store folder, without their line
// ends (CR LF, LF or CR) and otherwise untouched; nullopt when the file is
// missing or cannot be read.
std::optional<QStringList> readStoreTextLines(const QString& storeFolder, const QString& fileName);
