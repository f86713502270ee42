#include "core/questionnaire/AddressCodes.h"

#include "core/store/SqlDatabase.h"

#include <optional>

namespace {

const QString listStates = QStringLiteral("15_23_25_26_29_31_33_35_41_43_52_53");
const QString listMunicipalities =
    QStringLiteral("01402_04400_07507_11606_27408_06200_04557_50308_06902_14902_08707_00108");
const QStringList byDistrict{QStringLiteral("3550308"), QStringLiteral("5300108"),
                             QStringLiteral("5208707")};
// Where the neighbourhood's own district comes before a district of that name.
const QStringList neighbourhoodFirst{QStringLiteral("2611606"), QStringLiteral("3106200"),
                                     QStringLiteral("3304557"), QStringLiteral("4106902"),
                                     QStringLiteral("4314902"), QStringLiteral("2304400"),
                                     QStringLiteral("1501402"), QStringLiteral("2927408")};

QString cell(const SqlStatement& row, int column)
{
    return row.value(column).toString();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool AddressCodes::hasNeighbourhoodList(const QString& ufCode, const QString& municipalityCode)
{
    return !ufCode.isEmpty() && !municipalityCode.isEmpty() && listStates.contains(ufCode) &&
           listMunicipalities.contains(municipalityCode);
}

bool AddressCodes::keepsNeighbourhoodsByDistrict(const QString& ufCode, const QString& municipalityCode)
{
    return byDistrict.contains(ufCode + municipalityCode);
}

QStringList AddressCodes::neighbourhoodList(const QString& ufCode, const QString& districtCode,
                                            const QString& municipalityCode) const
{
    if (!hasNeighbourhoodList(ufCode, municipalityCode))
        return {};
    QVariantMap params{{QStringLiteral("pcoduf"), ufCode},
                       {QStringLiteral("pcodmunic"), municipalityCode}};
    QString sql = QStringLiteral(
        "Select bairro From v_bairro Where coduf = :pcoduf and codmunic = :pcodmunic order by bairro");
    if (keepsNeighbourhoodsByDistrict(ufCode, municipalityCode)) {
        sql = QStringLiteral("Select bairro From v_bairro Where coduf = :pcoduf and codmunic = :pcodmunic "
                             "and dist = :pdist order by bairro");
        params.insert(QStringLiteral("pdist"), districtCode.left(2));
    }
    QStringList list{otherNeighbourhood};
    if (!readRows(m_db, sql, params, [&list](const SqlStatement& row) { list << cell(row, 0); }))
        return {};
    return list;
}

int AddressCodes::neighbourhoodChoice(const QStringList& list, const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (sameName(list[i], name))
            return int(i);
    }
    return 0;
}

QString AddressCodes::districtCode(const QString& neighbourhood, const QString& districtName,
                                   const QString& municipalityCode, const QString& ufCode) const
{
    const QVariantMap place{{QStringLiteral("pbairro"), neighbourhood},
                            {QStringLiteral("puf"), ufCode},
                            {QStringLiteral("pcodmunic"), municipalityCode}};
    // The neighbourhood inside the district of that name.
    std::optional<QString> inDistrict;
    readRows(m_db,
             QStringLiteral("select b.dist, d.dscdistrito from v_bairro b join distritos d "
                            "on d.uf = b.coduf and d.codmunic = b.codmunic and d.coddistrito = b.dist "
                            "where b.bairro = :pbairro and b.coduf = :puf and b.codmunic = :pcodmunic"),
             place, [&](const SqlStatement& row) {
                 if (!inDistrict && sameName(cell(row, 1), districtName))
                     inDistrict = cell(row, 0);
             });
    if (inDistrict)
        return *inDistrict;

    const QString key = ufCode + municipalityCode;
    const bool districtFirst = byDistrict.contains(key);
    if (!districtFirst && !neighbourhoodFirst.contains(key))
        return seatDistrict;

    std::optional<QString> districtRow;
    readRows(m_db,
             QStringLiteral("select coddistrito, dscdistrito from distritos "
                            "where uf = :puf and codmunic = :pcodmunic"),
             {{QStringLiteral("puf"), ufCode}, {QStringLiteral("pcodmunic"), municipalityCode}},
             [&](const SqlStatement& row) {
                 if (!districtRow && sameName(cell(row, 1), districtName))
                     districtRow = cell(row, 0);
             });
    std::optional<QString> neighbourhoodRow;
    readRows(m_db,
             QStringLiteral("select dist from v_bairro where bairro = :pbairro and coduf = :puf "
                            "and codmunic = :pcodmunic order by bairro"),
             place, [&](const SqlStatement& row) {
                 if (!neighbourhoodRow)
                     neighbourhoodRow = cell(row, 0);
             });
    const auto [first, second] =
        districtFirst ? std::pair{districtRow, neighbourhoodRow} : std::pair{neighbourhoodRow, districtRow};
    return first.value_or(second.value_or(QString()));
}

QString AddressCodes::neighbourhoodCode(const QString& neighbourhood, const QString& municipalityCode,
                                        const QString& ufCode, const QString& districtCode) const
{
    QVariantMap params{{QStringLiteral("pbairro"), neighbourhood},
                       {QStringLiteral("puf"), ufCode},
                       {QStringLiteral("pcodmunic"), municipalityCode}};
    std::optional<QString> code;
    if (byDistrict.contains(ufCode + municipalityCode)) {
        params.insert(QStringLiteral("pdist"), districtCode);
        readRows(m_db,
                 QStringLiteral("select 1 from v_bairro where bairro = :pbairro and coduf = :puf "
                                "and codmunic = :pcodmunic and dist = :pdist"),
                 params, [&](const SqlStatement&) {
                     code = (ufCode + municipalityCode + districtCode).leftJustified(13, u'0');
                 });
    } else {
        readRows(m_db,
                 QStringLiteral("select coduf, codmunic, dist, setor from v_bairro where bairro = :pbairro "
                                "and coduf = :puf and codmunic = :pcodmunic order by bairro"),
                 params, [&](const SqlStatement& row) {
                     if (!code)
                         code = cell(row, 0) + cell(row, 1) + cell(row, 2).left(2) + cell(row, 3);
                 });
    }
    return code.value_or(QString());
}
