/*
 * Serves the reference tables in two ways. The municipality and district lists are DataSet objects
 * built once in the constructor and reopened with new parameters through openList, which also
 * reports a failure to the user. The other look-ups run a statement through readRows and copy the
 * rows into plain values, so they leave the open lists untouched. The open methods and
 * hasDistricts take a state abbreviation and convert it; the look-ups that take a ufCode bind it
 * as given, so an abbreviation passed there would match no two-digit code.
 */
#include "core/store/reference/ReferenceLookups.h"

#include "core/app/Interaction.h"
#include "core/store/door/CompanyRecords.h"
#include "formats/common/FederativeUnits.h"
#include "formats/table/QuestionnaireTables.h"

#include <functional>

namespace
{

const QString municipalitiesSql = QStringLiteral(
    "select uf,codmunic, dscmunic\n from municipios where uf=:pUf order by dscmunic");
const QString districtsSql = QStringLiteral(
    "select * from distritos where uf=:pUf and codmunic=:pCodMunic\nOrder By dscdistrito");
const QString municipalityFailure = QStringLiteral("Erro na query de Municípios");
const QString districtFailure = QStringLiteral("Erro na query de Distritos");

QString text(const SqlStatement& row, int column)
{
    return row.value(column).toString();
}

// Column by name for "select *" statements, whatever order the table has.
QString text(const SqlStatement& row, const QString& column)
{
    // The case of the name is ignored, so "DIST" finds a column the table calls "dist". A column
    // that is not there gives a null string rather than an error.
    for (int c = 0; c < row.columnCount(); ++c) {
        if (row.columnName(c).compare(column, Qt::CaseInsensitive) == 0)
            return text(row, c);
    }
    return QString();
}

// An empty list means the table holds no row; nullopt means the statement failed.
std::optional<QStringList> firstColumn(SqlDatabase& db, const QString& sql)
{
    QStringList values;
    if (!readRows(db, sql, {}, [&values](const SqlStatement& row) { values << text(row, 0); }))
        return std::nullopt;
    return values;
}

} // namespace

ReferenceLookups::ReferenceLookups(const CompanyRecords& door, Interaction& interaction,
                                   QObject* parent)
    : QObject(parent), m_db(door.connection()), m_interaction(interaction)
{
    using QuestionnaireTables::schemaFromFieldList;
    // Function-local statics: the two schemas are built on the first construction and shared by
    // later instances. Their columns follow the order in which municipalitiesSql selects them.
    static const TableSchema municipios = schemaFromFieldList(
        QStringLiteral("MUNICIPIOS"), QStringLiteral("UF:t2 CODMUNIC:t5 DSCMUNIC:t45"), {});
    static const TableSchema distritos =
        schemaFromFieldList(QStringLiteral("DISTRITOS"),
                            QStringLiteral("UF:t2 CODMUNIC:t5 CODDISTRITO:t2 DSCDISTRITO:t45"), {});
    m_municipalities = new DataSet(QStringLiteral("QryMunicipios"), m_db, municipios, this);
    m_municipalities->setSql(municipalitiesSql);
    // The order is fixed by DistrictList, whose values index m_districts: HeadOffice is 0 and
    // CollectionUnit is 1. The third set has no enum value, so districts() cannot hand it out by
    // name. There must be a name for each element of m_districts, as the loop indexes both
    // together.
    const QStringList districtNames{QStringLiteral("QryDistritosEmp"),
                                    QStringLiteral("QryDistritosUC"),
                                    QStringLiteral("QryTemDistritos")};
    for (std::size_t i = 0; i < m_districts.size(); ++i) {
        m_districts[i] = new DataSet(districtNames[qsizetype(i)], m_db, distritos, this);
        m_districts[i]->setSql(districtsSql);
    }
}

// Shared by the lists and the district test: close, bind, open. An empty failure text means the
// caller wants no message, and the return value is then the only sign of the error.
bool ReferenceLookups::openList(DataSet& set, const QVariantMap& params, const QString& failure)
{
    // Closing first means a failed reopen cannot leave the rows of the previous state or
    // municipality on show.
    set.close();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        set.setParam(it.key(), it.value());
    if (set.open())
        return true;
    if (!failure.isEmpty())
        m_interaction.error(failure);
    return false;
}

bool ReferenceLookups::openMunicipalities(const QString& ufAbbreviation)
{
    return openList(*m_municipalities,
                    {{QStringLiteral("pUf"), FederativeUnits::code(ufAbbreviation)}},
                    municipalityFailure);
}

bool ReferenceLookups::openDistricts(DistrictList list, const QString& ufAbbreviation,
                                     const QString& municipalityCode)
{
    return openList(districts(list),
                    {{QStringLiteral("pUf"), FederativeUnits::code(ufAbbreviation)},
                     {QStringLiteral("pCodMunic"), municipalityCode}},
                    districtFailure);
}

bool ReferenceLookups::hasDistricts(const QString& ufAbbreviation, const QString& municipalityCode)
{
    // The last set is kept for this test, so a list the user is looking at keeps its rows and
    // position. The && order matters: isEmpty is asked only of a set that opened.
    DataSet& test = *m_districts.back();
    return openList(test,
                    {{QStringLiteral("pUf"), FederativeUnits::code(ufAbbreviation)},
                     {QStringLiteral("pCodMunic"), municipalityCode}},
                    QString()) &&
           !test.isEmpty();
}

// Columns are fetched by name because the statement is a "select *". A failed read gives nothing,
// an empty table an empty list.
std::optional<QList<ReferenceLookups::Cnae>> ReferenceLookups::cnaeList()
{
    QList<Cnae> rows;
    if (!readRows(m_db, QStringLiteral("select * from Cnae order by Cnae"), {},
                  [&rows](const SqlStatement& row) {
                      rows << Cnae{text(row, QStringLiteral("CNAE")),
                                   text(row, QStringLiteral("DVCNAE")),
                                   text(row, QStringLiteral("DSCCNAE"))};
                  }))
        return std::nullopt;
    return rows;
}

std::optional<QList<ReferenceLookups::Neighbourhood>>
ReferenceLookups::neighbourhoods(const QString& ufCode, const QString& municipalityCode,
                                 const QString& district)
{
    QVariantMap params{{QStringLiteral("pCodUf"), ufCode},
                       {QStringLiteral("pCodMunic"), municipalityCode}};
    QString sql =
        QStringLiteral("Select * From v_bairro\nWhere coduf = :pCodUf and\ncodmunic = :pCodMunic\n"
                       "order by\n  bairro");
    // Here an empty district means no filter, unlike NeighbourhoodTables::neighbourhoodNames,
    // where an empty one is still compared. pDist is bound only with the statement that names it.
    if (!district.isEmpty()) {
        sql = QStringLiteral(
            "Select * From v_bairro Where coduf = :pCodUf and codmunic = :pCodMunic and "
            "dist = :pDist order by bairro");
        params.insert(QStringLiteral("pDist"), district);
    }
    QList<Neighbourhood> rows;
    if (!readRows(m_db, sql, params, [&rows](const SqlStatement& row) {
            rows << Neighbourhood{
                text(row, QStringLiteral("CODUF")), text(row, QStringLiteral("CODMUNIC")),
                text(row, QStringLiteral("DIST")), text(row, QStringLiteral("SETOR")),
                text(row, QStringLiteral("BAIRRO"))};
        }))
        return std::nullopt;
    return rows;
}

std::optional<QStringList> ReferenceLookups::streetTypes()
{
    return firstColumn(m_db, QStringLiteral("select desc_log from lograd\norder by desc_log"));
}

std::optional<QStringList> ReferenceLookups::federalDistrictStreetTypes()
{
    return firstColumn(m_db,
                       QStringLiteral("select desc_lograd from lograd_DF\norder by desc_lograd"));
}

std::optional<ReferenceLookups::SelectionCnae> ReferenceLookups::selectionCnae(const CnpjRoot& root,
                                                                               const QString& year)
{
    // The first row wins and later ones are skipped. The statement has no order by, so if a
    // company had two rows for a year, the engine's order would decide.
    std::optional<SelectionCnae> found;
    readRows(
        m_db,
        QStringLiteral("Select * From cnaesel\nWhere Empresa=:pEmpresa\nand Anopesq = :pAnoPesq"),
        {{QStringLiteral("pEmpresa"), root.text()}, {QStringLiteral("pAnoPesq"), year}},
        [&found](const SqlStatement& row) {
            if (!found)
                found = SelectionCnae{text(row, QStringLiteral("CNAESEL")),
                                      text(row, QStringLiteral("DVCNAESEL")),
                                      text(row, QStringLiteral("DSCCNAESEL"))};
        });
    return found;
}

std::optional<QVariantMap> ReferenceLookups::previousRegionalization(const CnpjRoot& root,
                                                                     const QString& year)
{
    // Three outcomes: nullopt when the read fails, an empty map when no row matches, otherwise the
    // first row with its values left as variants rather than turned into text.
    QVariantMap values;
    if (!readRows(
            m_db,
            QStringLiteral(
                "select * from Infregc_Imp_sel where empresa = :pEmpresa and anopesq = :pAnoPesq"),
            {{QStringLiteral("pEmpresa"), root.text()}, {QStringLiteral("pAnoPesq"), year}},
            [&values](const SqlStatement& row) {
                // A filled map marks that the first row was taken; without this, a second row
                // would overwrite it column by column.
                if (!values.isEmpty())
                    return;
                // Upper-casing the keys frees callers from the case the table declares: a column
                // "empresa" is found as "EMPRESA".
                for (int c = 0; c < row.columnCount(); ++c)
                    values.insert(row.columnName(c).toUpper(), row.value(c));
            }))
        return std::nullopt;
    return values;
}

std::optional<QList<ReferenceLookups::Municipality>> ReferenceLookups::allMunicipalities()
{
    // Read by position, so the select must keep uf, codmunic, dscmunic in this order to match the
    // fields of Municipality.
    QList<Municipality> rows;
    if (!readRows(m_db, QStringLiteral("select uf,codmunic, dscmunic\nFROM MUNICIPIOS"), {},
                  [&rows](const SqlStatement& row) {
                      rows << Municipality{text(row, 0), text(row, 1), text(row, 2)};
                  }))
        return std::nullopt;
    return rows;
}

QString ReferenceLookups::municipalityCode(const QString& ufCode, const QString& name)
{
    // The engine's UPPER folds ASCII letters only ("São" stays "SãO"), so the
    // names are compared here, in the table's order.
    const QString wanted = name.toUpper();
    // Optional rather than a plain string, so a first match with an empty code still counts as
    // found and stops later rows from replacing it. Accents do count in the comparison: "são
    // paulo" matches "São Paulo", "Sao Paulo" does not.
    std::optional<QString> code;
    readRows(m_db, QStringLiteral("SELECT CODMUNIC, DSCMUNIC FROM MUNICIPIOS WHERE UF = :pUf"),
             {{QStringLiteral("pUf"), ufCode}}, [&](const SqlStatement& row) {
                 if (!code && text(row, 1).toUpper() == wanted)
                     code = text(row, 0);
             });
    return code.value_or(QString());
}
