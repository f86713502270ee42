#pragma once

#include <QList>
#include <QString>

// Where each position of the import file goes and how its checked value is treated.
namespace LayoutPositions
{

enum class Treatment {
    AsRead,    // stored as text unchanged
    Upper,     // upper case
    Nullable,  // the text "null" stands for a missing value
    Numbering, // street number: a value that is neither empty, "S/N" nor digits becomes "S/N"
    Number,    // a decimal number (decimal comma); the text "null" is a missing value
};

struct Position {
    QString field;
    QString table; // InfCadc, InfEmpc or InfRegc
    Treatment treatment = Treatment::AsRead;
};

// Positions 1 to 307, in order (index 0 is position 1).
const QList<Position>& positions();

} // namespace LayoutPositions
