#pragma once

#include <QString>
#include <QStringList>

// The 27 federative units in the survey's fixed order, with their codes,
// postal-code prefixes and telephone area codes. The order indexes the
// regionalization variables and the per-state rules.
namespace FederativeUnits
{

inline constexpr int count = 27;

// Abbreviations in order, position 1 first.
const QStringList& abbreviations();
// 1..27, or 0 when the abbreviation is not one of the 27 (case matters).
int position(const QString& abbreviation);
// The two-digit code ("35" for SP), or empty for any other abbreviation.
QString code(const QString& abbreviation);

// Eight-digit postal code inside one of the unit's ranges; false for a
// position outside 1..27 and for anything that is not eight digits.
bool postalCodeBelongs(int position, const QString& postalCode);
// Two-digit area code among the unit's codes; false for a position outside
// 1..27 and for anything that is not two digits.
bool areaCodeBelongs(int position, const QString& areaCode);
// The area code belongs to at least one unit.
bool areaCodeExists(const QString& areaCode);

} // namespace FederativeUnits
