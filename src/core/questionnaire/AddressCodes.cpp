/*
 * Derives neighbourhood lists, district codes and neighbourhood codes from an address, using the
 * lookups of m_tables. The constant lists below decide which rule a municipality follows: some
 * keep neighbourhoods by district, some let the neighbourhood's own district win, and others fall
 * back to the seat district. The object changes no state of its own, so its methods can be called
 * in any order, but neighbourhoodCode needs a district code for the municipalities in byDistrict.
 */
#include "core/questionnaire/AddressCodes.h"

#include <optional>

namespace
{

// Searched as plain text by hasNeighbourhoodList, so callers must pass whole codes: two digits for
// the state, five for the municipality.
const QString listStates = QStringLiteral("15_23_25_26_29_31_33_35_41_43_52_53");
const QString listMunicipalities =
    QStringLiteral("01402_04400_07507_11606_27408_06200_04557_50308_06902_14902_08707_00108");
// Keys here and in neighbourhoodFirst are state code plus municipality code, as in "35" + "50308".
const QStringList byDistrict{QStringLiteral("3550308"), QStringLiteral("5300108"),
                             QStringLiteral("5208707")};
// Where the neighbourhood's own district comes before a district of that name.
const QStringList neighbourhoodFirst{QStringLiteral("2611606"), QStringLiteral("3106200"),
                                     QStringLiteral("3304557"), QStringLiteral("4106902"),
                                     QStringLiteral("4314902"), QStringLiteral("2304400"),
                                     QStringLiteral("1501402"), QStringLiteral("2927408")};

bool sameName(const QString& a, const QString& b)
{
    // Only letter case is ignored; accents still count, so "São" and "Sao" are different names.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool AddressCodes::hasNeighbourhoodList(const QString& ufCode, const QString& municipalityCode)
{
    // The empty checks are needed because contains is true for an empty string. State and
    // municipality are not matched as a pair: "35" with "01402" passes too.
    return !ufCode.isEmpty() && !municipalityCode.isEmpty() && listStates.contains(ufCode) &&
           listMunicipalities.contains(municipalityCode);
}

bool AddressCodes::keepsNeighbourhoodsByDistrict(const QString& ufCode,
                                                 const QString& municipalityCode)
{
    return byDistrict.contains(ufCode + municipalityCode);
}

QStringList AddressCodes::neighbourhoodList(const QString& ufCode, const QString& districtCode,
                                            const QString& municipalityCode) const
{
    if (!hasNeighbourhoodList(ufCode, municipalityCode))
        return {};
    // The district narrows the query only where neighbourhoods go by district, and then by its
    // first two characters.
    const std::optional<QStringList> names =
        m_tables.neighbourhoodNames(ufCode, municipalityCode,
                                    keepsNeighbourhoodsByDistrict(ufCode, municipalityCode)
                                        ? std::optional(districtCode.left(2))
                                        : std::nullopt);
    // A failed read gives an empty list, while a successful read without names still gives the
    // single entry "OUTRO BAIRRO".
    if (!names)
        return {};
    return QStringList{otherNeighbourhood} + *names;
}

int AddressCodes::neighbourhoodChoice(const QStringList& list, const QString& name)
{
    // With the list "OUTRO BAIRRO", "Centro", the name "CENTRO" gives 1 and an unlisted name gives
    // 0. The fallback relies on "OUTRO BAIRRO" being first, and 0 is also returned for an empty
    // list.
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
    // Gives the code of the first district with the wanted name; later duplicates are ignored, and
    // no match gives nullopt.
    const auto named = [&districtName](const QList<NeighbourhoodTables::District>& districts) {
        std::optional<QString> code;
        for (const NeighbourhoodTables::District& district : districts) {
            if (!code && sameName(district.name, districtName))
                code = district.code;
        }
        return code;
    };
    // The neighbourhood inside the district of that name.
    if (const std::optional<QString> inDistrict =
            named(m_tables.districtsHolding(neighbourhood, ufCode, municipalityCode)))
        return *inDistrict;

    const QString key = ufCode + municipalityCode;
    // Reached only when no district of that name holds the neighbourhood. Municipalities in
    // neither key list end here with "05".
    const bool districtFirst = byDistrict.contains(key);
    if (!districtFirst && !neighbourhoodFirst.contains(key))
        return seatDistrict;

    const std::optional<QString> districtRow = named(m_tables.districts(ufCode, municipalityCode));
    const QList<NeighbourhoodTables::Neighbourhood> neighbourhoods =
        m_tables.neighbourhoods(neighbourhood, ufCode, municipalityCode);
    const std::optional<QString> neighbourhoodRow =
        neighbourhoods.isEmpty() ? std::nullopt : std::optional(neighbourhoods.first().district);
    // Both lookups are ready; only their priority differs. For 3550308 the district's name wins
    // over the neighbourhood's row, for 2611606 the reverse, and the other serves as fallback.
    const auto [first, second] = districtFirst ? std::pair{districtRow, neighbourhoodRow}
                                               : std::pair{neighbourhoodRow, districtRow};
    return first.value_or(second.value_or(QString()));
}

QString AddressCodes::neighbourhoodCode(const QString& neighbourhood,
                                        const QString& municipalityCode, const QString& ufCode,
                                        const QString& districtCode) const
{
    if (byDistrict.contains(ufCode + municipalityCode)) {
        if (!m_tables.holdsNeighbourhood(neighbourhood, ufCode, municipalityCode, districtCode))
            return QString();
        // No sector is used here, so zeros fill the code on the right: "3550308" with district
        // "05" becomes "3550308050000".
        return (ufCode + municipalityCode + districtCode).leftJustified(13, u'0');
    }
    const QList<NeighbourhoodTables::Neighbourhood> found =
        m_tables.neighbourhoods(neighbourhood, ufCode, municipalityCode);
    if (found.isEmpty())
        return QString();
    const NeighbourhoodTables::Neighbourhood& first = found.first();
    // Built from the first row found, not from the arguments; districtCode plays no part in this
    // branch.
    return first.uf + first.municipality + first.district.left(2) + first.sector;
}
