#pragma once

#include "core/store/reference/NeighbourhoodTables.h"

#include <QString>
#include <QStringList>

// The codes derived from an address: the neighbourhood list of a municipality,
// the district code and the 13-character neighbourhood code. Twelve large
// municipalities keep neighbourhoods (three of them per district); everywhere
// else the seat district "05" stands. District names compare without regard
// to letter case.
class AddressCodes
{
public:
    inline static const QString otherNeighbourhood = QStringLiteral("OUTRO BAIRRO");
    inline static const QString seatDistrict = QStringLiteral("05");

    explicit AddressCodes(NeighbourhoodTables tables) : m_tables(tables) {}

    // The state code and the municipality code are each one of the twelve's
    // (tested separately, as the codes have always been tested).
    static bool hasNeighbourhoodList(const QString& ufCode, const QString& municipalityCode);
    // São Paulo, Brasília and Goiânia: neighbourhoods and codes go by district.
    static bool keepsNeighbourhoodsByDistrict(const QString& ufCode,
                                              const QString& municipalityCode);

    // "OUTRO BAIRRO" followed by the municipality's neighbourhoods by name
    // (only the district's where they go by district); empty when the
    // municipality has no list or the table cannot be read.
    QStringList neighbourhoodList(const QString& ufCode, const QString& districtCode,
                                  const QString& municipalityCode) const;
    // The entry to select for a stored name: -1 for an empty name, the entry
    // equal to it ignoring letter case, else 0 ("OUTRO BAIRRO").
    static int neighbourhoodChoice(const QStringList& list, const QString& name);

    // Two digits, or empty when the tables do not know the place.
    QString districtCode(const QString& neighbourhood, const QString& districtName,
                         const QString& municipalityCode, const QString& ufCode) const;
    // State + municipality + district + sector (13 characters), or empty.
    QString neighbourhoodCode(const QString& neighbourhood, const QString& municipalityCode,
                              const QString& ufCode, const QString& districtCode) const;

private:
    NeighbourhoodTables m_tables;
};
