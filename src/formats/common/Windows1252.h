#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The single-byte character set of every text file the program exchanges
// (JSON files, package header, imported and reference text files).
namespace Windows1252
{

// Characters without a Windows-1252 byte become '?'.
QByteArray encode(const QString& text);
// Whether every character of the text has a Windows-1252 byte.
bool holds(QStringView text);
// Every byte has a meaning; the five unassigned ones map to the C1 controls, as Windows does.
QString decode(const QByteArray& bytes);

} // namespace Windows1252
