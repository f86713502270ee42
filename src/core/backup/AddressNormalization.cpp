/*
 * Brings the address fields of a questionnaire row into line with the reference tables, for the
 * two field sets ending in "EMP" and "UC". apply() first has place() settle state, municipality,
 * street type and district name, then derives the district codes from those results, and last
 * clears neighbourhoods that need a code and have none. Names are matched loosely but stored in
 * the table's spelling, and a name without a match is mostly emptied. The row is changed in place
 * and marked at the end.
 */
#include "core/backup/AddressNormalization.h"

#include "core/questionnaire/AddressCodes.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/reference/NeighbourhoodTables.h"
#include "core/store/reference/PlaceNames.h"
#include "core/store/reference/ReferenceLookups.h"
#include "formats/common/FederativeUnits.h"
#include "formats/table/QuestionnaireColumns.h"

#include <array>

namespace
{

const QStringList units{QStringLiteral("EMP"), QStringLiteral("UC")};

// The three capitals whose districts are kept by name.
struct DistrictCity {
    const char16_t* uf;
    const char16_t* name;
    const char16_t* code;
};
// The codes here are the municipality's five digits without the state's two.
constexpr std::array<DistrictCity, 3> districtCities{{
    {u"DF", u"Brasília", u"00108"},
    {u"GO", u"Goiânia", u"08707"},
    {u"SP", u"São Paulo", u"50308"},
}};

// State code followed by municipality code, as apply() joins them: "35" and "50308" give
// "3550308".
const QStringList codedNeighbourhoods{QStringLiteral("3550308"), QStringLiteral("5300108"),
                                      QStringLiteral("5208707")};

QString withApostrophes(QString name)
{
    return name.replace(u'\u00B4', u'\'');
}

// Letter case by Unicode, the acute accent as an apostrophe.
bool sameName(const QString& a, const QString& b)
{
    // Both sides are folded, so "são paulo" equals "SÃO PAULO", and a name written with U+00B4
    // equals one with an apostrophe. Other accents still count: "Sao Paulo" does not match.
    return withApostrophes(a).toUpper() == withApostrophes(b).toUpper();
}

QString text(const QVariantMap& row, const QString& field)
{
    return row.value(field).toString();
}

void setText(QVariantMap& row, const QString& field, const QString& value)
{
    // An empty text is stored as an invalid QVariant instead of an empty string; text() reads both
    // back as empty.
    row.insert(field, value.isEmpty() ? QVariant() : QVariant(value));
}

// Returns the list's own spelling, not the wanted one. An absent list gives the same result as a
// list without a match.
std::optional<QString> firstMatch(const std::optional<QStringList>& names, const QString& wanted)
{
    if (names) {
        for (const QString& name : *names) {
            if (sameName(name, wanted))
                return name;
        }
    }
    return std::nullopt;
}

} // namespace

AddressNormalization::AddressNormalization(const CompanyRecords& records, Interaction& interaction)
    : m_records(records), m_interaction(interaction)
{
}

const QStringList& AddressNormalization::fields()
{
    // These are the fields apply() writes: eight for each unit and the error mark, 17 in all.
    // CODBAIRRO is missing because apply() just reads it. A field newly written there belongs here
    // too.
    static const QStringList list = [] {
        QStringList names;
        for (const QString& unit : units) {
            for (const char* field :
                 {"SGLUF", "CODUF", "NMUN", "CODMUN", "NDISTR", "CODDISTR", "BAIRRO"})
                names << QString::fromLatin1(field) + unit;
            names << QStringLiteral("DESC_LOG_") + unit;
        }
        names << QuestionnaireColumns::MARCAERRO;
        return names;
    }();
    return list;
}

void AddressNormalization::apply(QVariantMap& row)
{
    // This pass must come first: the steps below read the state, municipality and district fields
    // it corrects.
    for (const QString& unit : units)
        place(row, unit);
    const AddressCodes codes{NeighbourhoodTables(m_records)};
    for (const QString& unit : units) {
        const QString ufCode = FederativeUnits::code(text(row, QStringLiteral("SGLUF") + unit));
        // The neighbourhood goes into the district code, so this must run before the loop below
        // may empty BAIRRO. An existing district code is overwritten.
        setText(row, QStringLiteral("CODDISTR") + unit,
                codes.districtCode(text(row, QStringLiteral("BAIRRO") + unit),
                                   text(row, QStringLiteral("NDISTR") + unit),
                                   text(row, QStringLiteral("CODMUN") + unit), ufCode));
    }
    for (const QString& unit : units) {
        // These capitals' neighbourhoods carry codes: one without a code is chosen again.
        if (text(row, QStringLiteral("CODBAIRRO") + unit).isEmpty() &&
            codedNeighbourhoods.contains(text(row, QStringLiteral("CODUF") + unit) +
                                         text(row, QStringLiteral("CODMUN") + unit)))
            setText(row, QStringLiteral("BAIRRO") + unit, QString());
    }
    // Set on every row, whether or not a field changed.
    row.insert(QuestionnaireColumns::MARCAERRO, CompanyRecords::errorMark);
}

void AddressNormalization::place(QVariantMap& row, const QString& unit)
{
    const QString ufField = QStringLiteral("SGLUF") + unit;
    const QString ufCodeField = QStringLiteral("CODUF") + unit;
    const QString nameField = QStringLiteral("NMUN") + unit;
    const QString codeField = QStringLiteral("CODMUN") + unit;

    const QString uf = text(row, ufField).toUpper();
    setText(row, ufField, uf);
    // A state code already in the row is kept, even if it does not belong to the abbreviation.
    if (text(row, ufCodeField).isEmpty())
        setText(row, ufCodeField, FederativeUnits::code(uf));
    // An abbreviation that led to no code is unknown and is emptied.
    if (!uf.isEmpty() && text(row, ufCodeField).isEmpty())
        setText(row, ufField, QString());

    QString code;
    // The name is looked up under the abbreviation's state, not the row's stored code. Without a
    // match it comes back empty, and the old name is lost.
    const QString name = municipality(FederativeUnits::code(uf), text(row, nameField), &code);
    setText(row, nameField, name);
    if (text(row, codeField).isEmpty()) {
        // A missing code is looked up under the row's own state code, which may differ from the
        // abbreviation's. This call replaces the code found above, and an existing municipality
        // code is left alone.
        municipality(text(row, ufCodeField), name, &code);
        setText(row, codeField, code);
    }
    // A name is not kept without a code.
    if (!name.isEmpty() && text(row, codeField).isEmpty())
        setText(row, nameField, QString());

    const QString streetField = QStringLiteral("DESC_LOG_") + unit;
    // Reads the state back from the row, since it may have been emptied above; the Federal
    // District's own list is then not used.
    setText(row, streetField, streetType(text(row, ufField), text(row, streetField)));

    const QString districtField = QStringLiteral("NDISTR") + unit;
    // Must follow the municipality step: districtName() compares the name exactly, so it needs the
    // table's spelling, not the one the row came with.
    setText(row, districtField,
            districtName(text(row, ufField), text(row, nameField), text(row, districtField)));
}

QString AddressNormalization::municipality(const QString& ufCode, const QString& name,
                                           QString* code)
{
    // Compared here rather than by the engine, whose UPPER folds ASCII letters only.
    for (const PlaceNames::Municipality& municipality :
         PlaceNames(m_records).municipalities(ufCode)) {
        if (sameName(municipality.name, name)) {
            *code = municipality.code;
            return withApostrophes(municipality.name);
        }
    }
    // Cleared so that a caller reusing its variable does not keep the code of an earlier match.
    code->clear();
    return QString();
}

QString AddressNormalization::streetType(const QString& ufAbbreviation, const QString& name)
{
    ReferenceLookups lookups(m_records, m_interaction);
    std::optional<QString> found;
    // The Federal District's list is tried first, and a name it lacks still gets a chance in the
    // general one. A name in neither gives an empty street type.
    if (ufAbbreviation == QStringLiteral("DF"))
        found = firstMatch(lookups.federalDistrictStreetTypes(), name);
    if (!found)
        found = firstMatch(lookups.streetTypes(), name);
    return found.value_or(QString());
}

QString AddressNormalization::districtName(const QString& ufAbbreviation,
                                           const QString& municipalityName, const QString& name)
{
    for (const DistrictCity& city : districtCities) {
        // Both parts must agree, so a municipality of the same name in another state is passed
        // over.
        if (ufAbbreviation != QStringView(city.uf) || municipalityName != QStringView(city.name))
            continue;
        const QStringList districts = PlaceNames(m_records).districtNames(
            FederativeUnits::code(ufAbbreviation), QString::fromUtf16(city.code));
        // In these three cities a district the table does not list is emptied.
        return firstMatch(districts, name).value_or(QString());
    }
    // Elsewhere the district name is left as it was, unchecked.
    return name;
}
