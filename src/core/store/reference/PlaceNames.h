#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class SqlDatabase;
class CompanyRecords;

// The names of the municipalities and districts of the reference tables, in
// the order the engine reads them (no statement sorts them, so a first match
// is whichever the tables' indexes give first). Codes are the two-digit state
// code and the five-digit municipality code; a table that cannot be read
// answers as if it held no row.
class PlaceNames
{
public:
    struct Municipality {
        QString code;
        QString name;
    };

    // Reads the reference tables on the door's connection.
    explicit PlaceNames(const CompanyRecords& door);

    QList<Municipality> municipalities(const QString& ufCode) const;
    QStringList municipalityNames(const QString& ufCode) const;
    QStringList districtNames(const QString& ufCode, const QString& municipalityCode) const;

private:
    SqlDatabase& m_db;
};
