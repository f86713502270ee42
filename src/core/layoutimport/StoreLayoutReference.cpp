/*
 * Answers questions about layout positions, activity codes, places, street types and local units
 * from the reference tables, asking the tables once per distinct question. A successful load has
 * to come before definition can find a row; the other lookups fill their maps on demand and keep
 * negative answers too. Place names pass through two levels: the list of names of a state or
 * municipality, then the answer for each spelling asked.
 */
#include "core/layoutimport/StoreLayoutReference.h"

namespace
{

const QChar acuteAccent(0x00B4);

QString asApostrophes(QString text)
{
    return text.replace(acuteAccent, u'\'');
}

// The first name equal to the wanted one, letter case aside (the engine's
// upper() folds plain letters only, so names are compared here).
std::optional<QString> sameName(const QStringList& names, const QString& wanted)
{
    // Qt's upper case also folds accented letters: "São Paulo" equals "SÃO PAULO", but not "SAO
    // PAULO".
    const QString upper = wanted.toUpper();
    for (const QString& name : names) {
        if (name.toUpper() == upper)
            return name;
    }
    return std::nullopt;
}

} // namespace

StoreResult StoreLayoutReference::load(int last)
{
    return m_tables.definitions(last, m_definitions);
}

const LayoutDefinition* StoreLayoutReference::definition(int position)
{
    // Null for a negative position, one beyond the loaded rows or one without a row. The pointer
    // goes into m_definitions, so it must not be kept across another load.
    if (position < 0 || std::size_t(position) >= m_definitions.size() ||
        !m_definitions[std::size_t(position)])
        return nullptr;
    return &*m_definitions[std::size_t(position)];
}

const QStringList& StoreLayoutReference::checkDigits(const QString& cnae)
{
    // An unknown code is stored as an empty list, so it is not queried again. The returned
    // reference points into the hash and must be used before the next insert, as both callers do.
    auto found = m_checkDigits.find(cnae);
    if (found == m_checkDigits.end())
        found = m_checkDigits.insert(cnae, m_tables.cnaeCheckDigits(cnae));
    return *found;
}

bool StoreLayoutReference::cnaeExists(const QString& cnae)
{
    // One row per activity code: the code is there exactly when its check digit is.
    return !checkDigits(cnae).isEmpty();
}

bool StoreLayoutReference::cnaeCheckDigitIs(const QString& cnae, const QString& checkDigit)
{
    return checkDigits(cnae).contains(checkDigit);
}

std::optional<QString> StoreLayoutReference::municipality(const QString& ufCode,
                                                          const QString& name)
{
    // The prefix keeps municipalities and districts apart in m_spellings. The name enters as
    // written, so "Recife" and "RECIFE" become two entries with the same answer.
    const QString key = QStringLiteral("M\n") + ufCode + u'\n' + name;
    if (const auto known = m_spellings.constFind(key); known != m_spellings.cend())
        return *known;
    auto names = m_municipalities.find(ufCode);
    if (names == m_municipalities.end())
        names = m_municipalities.insert(ufCode, m_tables.places().municipalityNames(ufCode));
    std::optional<QString> spelling;
    if (sameName(*names, name)) {
        // The reference spelling: acute accents and apostrophes count as the same.
        QStringList spellings;
        for (const QString& reference : std::as_const(*names))
            spellings << asApostrophes(reference);
        // The result is the table's spelling, not the caller's: "recife" gives "Recife" if the
        // table has it so, with any acute accent sign turned into an apostrophe.
        spelling = sameName(spellings, asApostrophes(name));
    }
    m_spellings.insert(key, spelling);
    return spelling;
}

std::optional<QString> StoreLayoutReference::district(const QString& ufCode,
                                                      const QString& municipalityCode,
                                                      const QString& name)
{
    const QString key = QStringLiteral("D\n") + ufCode + u'\n' + municipalityCode + u'\n' + name;
    if (const auto known = m_spellings.constFind(key); known != m_spellings.cend())
        return *known;
    auto names = m_districts.find(ufCode + municipalityCode);
    if (names == m_districts.end())
        names = m_districts.insert(ufCode + municipalityCode,
                                   m_tables.places().districtNames(ufCode, municipalityCode));
    const std::optional<QString> spelling = sameName(*names, name);
    m_spellings.insert(key, spelling);
    return spelling;
}

bool StoreLayoutReference::streetType(const QString& name, bool federalDistrict)
{
    // Both sets are filled together, so testing the first covers the second. Unlike place names,
    // street types must match in letter case.
    if (!m_streetTypes) {
        const QStringList types = m_tables.streetTypes();
        m_streetTypes = QSet<QString>(types.begin(), types.end());
        const QStringList federal = m_tables.federalDistrictStreetTypes();
        m_federalDistrictStreetTypes = QSet<QString>(federal.begin(), federal.end());
    }
    return m_streetTypes->contains(name) ||
           (federalDistrict && m_federalDistrictStreetTypes->contains(name));
}

int StoreLayoutReference::localUnitCount(const CnpjRoot& root)
{
    auto count = m_localUnitCounts.find(root.text());
    if (count == m_localUnitCounts.end())
        count = m_localUnitCounts.insert(root.text(), m_tables.localUnitCount(root));
    return *count;
}

bool StoreLayoutReference::localUnitExists(const CnpjRoot& root, const QString& suffix)
{
    const QString key = root.text() + u'/' + suffix;
    auto found = m_localUnits.find(key);
    if (found == m_localUnits.end())
        found = m_localUnits.insert(key, m_tables.localUnitExists(root, suffix));
    return *found;
}
