#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CompanyRecords;
class SqlDatabase;

// The neighbourhood (v_bairro) and district tables as the address codes read
// them, in the tables' order. Codes are the two-digit state code and the
// five-digit municipality code; every value is a bound parameter. A table
// that cannot be read answers as if it held no row.
class NeighbourhoodTables
{
public:
    struct District {
        QString code;
        QString name;
    };
    struct Neighbourhood {
        QString uf;
        QString municipality;
        QString district;
        QString sector;
    };

    // Reads the reference tables on the door's connection: the program's or
    // a worker's own.
    explicit NeighbourhoodTables(const CompanyRecords& door);

    // The municipality's neighbourhood names by name; with a district (even
    // an empty one), only the district's. Nothing when the table cannot be read.
    std::optional<QStringList>
    neighbourhoodNames(const QString& ufCode, const QString& municipalityCode,
                       const std::optional<QString>& districtCode = std::nullopt) const;
    // The districts (of the district table) that hold a neighbourhood of the name.
    QList<District> districtsHolding(const QString& neighbourhood, const QString& ufCode,
                                     const QString& municipalityCode) const;
    QList<District> districts(const QString& ufCode, const QString& municipalityCode) const;
    // The neighbourhoods of the name, by name.
    QList<Neighbourhood> neighbourhoods(const QString& neighbourhood, const QString& ufCode,
                                        const QString& municipalityCode) const;
    bool holdsNeighbourhood(const QString& neighbourhood, const QString& ufCode,
                            const QString& municipalityCode, const QString& districtCode) const;

private:
    SqlDatabase& m_db;
};
