#pragma once

#include <QString>
#include <QStringList>

// Writes lines as a Windows-1252 text file of a store folder, CR LF after each,
// as the build writes the shipped ones; false when it cannot be written.
bool writeStoreTextFile(const QString& folder, const QString& fileName, const QStringList& lines);
