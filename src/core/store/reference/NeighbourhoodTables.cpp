#include "core/store/reference/NeighbourhoodTables.h"

#include "core/store/door/CompanyRecords.h"

namespace
{

QString cell(const SqlStatement& row, int column)
{
    return row.value(column).toString();
}

QVariantMap place(const QString& neighbourhood, const QString& ufCode,
                  const QString& municipalityCode)
{
    return {{QStringLiteral("pbairro"), neighbourhood},
            {QStringLiteral("puf"), ufCode},
            {QStringLiteral("pcodmunic"), municipalityCode}};
}

} // namespace

NeighbourhoodTables::NeighbourhoodTables(const CompanyRecords& door) : m_db(door.connection()) {}

std::optional<QStringList>
NeighbourhoodTables::neighbourhoodNames(const QString& ufCode, const QString& municipalityCode,
                                        const std::optional<QString>& districtCode) const
{
    QVariantMap params{{QStringLiteral("pcoduf"), ufCode},
                       {QStringLiteral("pcodmunic"), municipalityCode}};
    QString sql = QStringLiteral("Select bairro From v_bairro Where coduf = :pcoduf and codmunic = "
                                 ":pcodmunic order by bairro");
    if (districtCode) {
        sql = QStringLiteral("Select bairro From v_bairro Where coduf = :pcoduf and codmunic = "
                             ":pcodmunic and dist = :pdist order by bairro");
        params.insert(QStringLiteral("pdist"), *districtCode);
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
    QList<District> found;
    readRows(
        m_db,
        QStringLiteral("select b.dist, d.dscdistrito from v_bairro b join distritos d "
                       "on d.uf = b.coduf and d.codmunic = b.codmunic and d.coddistrito = b.dist "
                       "where b.bairro = :pbairro and b.coduf = :puf and b.codmunic = :pcodmunic"),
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
                            "where uf = :puf and codmunic = :pcodmunic"),
             {{QStringLiteral("puf"), ufCode}, {QStringLiteral("pcodmunic"), municipalityCode}},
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
                            ":pbairro and coduf = :puf and codmunic = :pcodmunic order by bairro"),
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
    params.insert(QStringLiteral("pdist"), districtCode);
    bool held = false;
    readRows(m_db,
             QStringLiteral("select 1 from v_bairro where bairro = :pbairro and coduf = :puf "
                            "and codmunic = :pcodmunic and dist = :pdist"),
             params, [&held](const SqlStatement&) { held = true; });
    return held;
}
