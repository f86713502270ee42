#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The import file: one questionnaire per line, values separated by ";". There
// is no quoting, so a value can hold neither ";" nor a control character.
namespace LayoutFile
{

inline constexpr int positionCount = 307;

// Windows-1252, or UTF-8 when the file starts with the UTF-8 byte-order mark
// (spreadsheets write that).
QString decode(const QByteArray& bytes);
// Lines ended by LF or CR LF (a lone CR stays inside its line); an empty
// line counts, a last line terminator opens no further line.
QStringList lines(const QString& text);
// Values in order: each ends at ";" or at any character below 32, and the end
// of the line ends the last one.
QStringList values(const QString& line);
// The value of a position (1-based); empty beyond the last value of the line.
inline QString value(const QStringList& values, int position)
{
    return values.value(position - 1);
}

} // namespace LayoutFile
