/*
 * Answers questions about the neighbourhoods and districts of one municipality, one statement a
 * call, on the connection taken from the door at construction. Each query method binds the state
 * and municipality codes, runs its statement through readRows and lets a lambda collect the rows
 * into a local result, so nothing is cached between calls. Only neighbourhoodNames passes a failed
 * read on to its caller; the others ignore the answer of readRows and return what was collected.
 */
#include "core/store/reference/NeighbourhoodTables.h"

#include "core/store/door/CompanyRecords.h"

namespace
{

QString cell(const SqlStatement& row, int column)
{
    return row.value(column).toString();
}

// Binds the keys of the statements that look a neighbourhood up by name. Those statements must
// spell pBairro, pUf and pCodMunic exactly like this; neighbourhoodNames uses pCodUf and so builds
// its own map.
QVariantMap place(const QString& neighbourhood, const QString& ufCode,
                  const QString& municipalityCode)
{
    return {{QStringLiteral("pBairro"), neighbourhood},
            {QStringLiteral("pUf"), ufCode},
            {QStringLiteral("pCodMunic"), municipalityCode}};
}

} // namespace

// Keeps a reference to the connection, which must therefore outlive this object.
NeighbourhoodTables::NeighbourhoodTables(const CompanyRecords& door) : m_db(door.connection()) {}

std::optional<QStringList>
NeighbourhoodTables::neighbourhoodNames(const QString& ufCode, const QString& municipalityCode,
                                        const std::optional<QString>& districtCode) const
{
    QVariantMap params{{QStringLiteral("pCodUf"), ufCode},
                       {QStringLiteral("pCodMunic"), municipalityCode}};
    QString sql = QStringLiteral("Select bairro From v_bairro Where coduf = :pCodUf and codmunic = "
                                 ":pCodMunic order by bairro");
    // The test is on presence, not content: an empty string asks for the rows whose dist is empty,
    // while nullopt spans the whole municipality.
    if (districtCode) {
        sql = QStringLiteral("Select bairro From v_bairro Where coduf = :pCodUf and codmunic = "
                             ":pCodMunic and dist = :pDist order by bairro");
        params.insert(QStringLiteral("pDist"), *districtCode);
    }
    QStringList names;
    if (!readRows(m_db, sql, params, [&names](const SqlStatement& row) { names << cell(row, 0); }))
        return std::nullopt;
    return names;
}

QList<NeighbourhoodTables::District>
NeighbourhoodTables::districtsHolding(const QString& neighbourhood, const QString& ufCode,
                                      const QString& municipalityCode) const
{
    // The inner join drops a neighbourhood whose dist has no row in distritos. Nothing removes
    // duplicates, so two v_bairro rows with the same name and district but different sectors list
    // that district twice.
    QList<District> found;
    readRows(
        m_db,
        QStringLiteral("select b.dist, d.dscdistrito from v_bairro b join distritos d "
                       "on d.uf = b.coduf and d.codmunic = b.codmunic and d.coddistrito = b.dist "
                       "where b.bairro = :pBairro and b.coduf = :pUf and b.codmunic = :pCodMunic"),
        place(neighbourhood, ufCode, municipalityCode), [&found](const SqlStatement& row) {
            found << District{cell(row, 0), cell(row, 1)};
        });
    return found;
}

QList<NeighbourhoodTables::District>
NeighbourhoodTables::districts(const QString& ufCode, const QString& municipalityCode) const
{
    QList<District> found;
    readRows(m_db,
             QStringLiteral("select coddistrito, dscdistrito from distritos "
                            "where uf = :pUf and codmunic = :pCodMunic"),
             {{QStringLiteral("pUf"), ufCode}, {QStringLiteral("pCodMunic"), municipalityCode}},
             [&found](const SqlStatement& row) {
                 found << District{cell(row, 0), cell(row, 1)};
             });
    return found;
}

QList<NeighbourhoodTables::Neighbourhood>
NeighbourhoodTables::neighbourhoods(const QString& neighbourhood, const QString& ufCode,
                                    const QString& municipalityCode) const
{
    QList<Neighbourhood> found;
    readRows(m_db,
             QStringLiteral("select coduf, codmunic, dist, setor from v_bairro where bairro = "
                            ":pBairro and coduf = :pUf and codmunic = :pCodMunic order by bairro"),
             place(neighbourhood, ufCode, municipalityCode), [&found](const SqlStatement& row) {
                 found << Neighbourhood{cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3)};
             });
    return found;
}

bool NeighbourhoodTables::holdsNeighbourhood(const QString& neighbourhood, const QString& ufCode,
                                             const QString& municipalityCode,
                                             const QString& districtCode) const
{
    QVariantMap params = place(neighbourhood, ufCode, municipalityCode);
    params.insert(QStringLiteral("pDist"), districtCode);
    // The row's content is not read: the callback running at all is the answer, and a failed read
    // leaves this false.
    bool held = false;
    readRows(m_db,
             QStringLiteral("select 1 from v_bairro where bairro = :pBairro and coduf = :pUf "
                            "and codmunic = :pCodMunic and dist = :pDist"),
             params, [&held](const SqlStatement&) { held = true; });
    return held;
}
