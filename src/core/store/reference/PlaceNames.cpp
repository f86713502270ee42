/*
 * Lists the municipalities of a state and the districts of a municipality with one unsorted select
 * a call on the door's connection. The two methods that return bare names share firstColumn, while
 * municipalities keeps code and name paired. Both paths drop the answer of readRows, so a caller
 * cannot tell a failed read from an empty one.
 */
#include "core/store/reference/PlaceNames.h"

#include "core/store/door/CompanyRecords.h"

namespace
{

// Takes column 0 as text, so the wanted column must come first in the select.
QStringList firstColumn(SqlDatabase& db, const QString& sql, const QVariantMap& params)
{
    QStringList values;
    readRows(db, sql, params,
             [&values](const SqlStatement& row) { values << row.value(0).toString(); });
    return values;
}

} // namespace

PlaceNames::PlaceNames(const CompanyRecords& door) : m_db(door.connection()) {}

QList<PlaceNames::Municipality> PlaceNames::municipalities(const QString& ufCode) const
{
    QList<Municipality> found;
    readRows(m_db, QStringLiteral("SELECT CODMUNIC, DSCMUNIC FROM MUNICIPIOS WHERE UF = :pUf"),
             {{QStringLiteral("pUf"), ufCode}}, [&found](const SqlStatement& row) {
                 found << Municipality{row.value(0).toString(), row.value(1).toString()};
             });
    return found;
}

QStringList PlaceNames::municipalityNames(const QString& ufCode) const
{
    return firstColumn(m_db, QStringLiteral("SELECT DSCMUNIC FROM MUNICIPIOS WHERE UF = :pUf"),
                       {{QStringLiteral("pUf"), ufCode}});
}

QStringList PlaceNames::districtNames(const QString& ufCode, const QString& municipalityCode) const
{
    return firstColumn(
        m_db,
        QStringLiteral(
            "SELECT DSCDISTRITO FROM DISTRITOS WHERE UF = :pUf and CODMUNIC = :pCodMunic"),
        {{QStringLiteral("pUf"), ufCode}, {QStringLiteral("pCodMunic"), municipalityCode}});
}
