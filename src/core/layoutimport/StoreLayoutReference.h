#pragma once

#include "core/store/reference/LayoutReferenceTables.h"
#include "formats/layout/LayoutReference.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <vector>

// The reference tables as the import reads them. They never change while the
// program runs, so every answer is kept for the rest of the import: a file of
// thousands of lines asks the same few questions again and again.
class StoreLayoutReference : public LayoutReference
{
public:
    explicit StoreLayoutReference(LayoutReferenceTables tables) : m_tables(tables) {}

    // Reads the T_DEF_INF rows of positions 1 to last; the engine's message
    // when the table cannot be read.
    StoreResult load(int last);

    const LayoutDefinition* definition(int position) override;
    bool cnaeExists(const QString& cnae) override;
    bool cnaeCheckDigitIs(const QString& cnae, const QString& checkDigit) override;
    std::optional<QString> municipality(const QString& ufCode, const QString& name) override;
    std::optional<QString> district(const QString& ufCode, const QString& municipalityCode,
                                    const QString& name) override;
    bool streetType(const QString& name, bool federalDistrict) override;
    int localUnitCount(const CnpjRoot& root) override;
    bool localUnitExists(const CnpjRoot& root, const QString& suffix) override;

private:
    const QStringList& checkDigits(const QString& cnae);

    LayoutReferenceTables m_tables;
    std::vector<std::optional<LayoutDefinition>> m_definitions; // index = position
    QHash<QString, QStringList> m_checkDigits;                  // by activity code
    QHash<QString, QStringList> m_municipalities;               // names by state code
    QHash<QString, QStringList> m_districts;            // names by state + municipality code
    QHash<QString, std::optional<QString>> m_spellings; // by kind, codes and name as written
    std::optional<QSet<QString>> m_streetTypes;
    std::optional<QSet<QString>> m_federalDistrictStreetTypes;
    QHash<QString, int> m_localUnitCounts;
    QHash<QString, bool> m_localUnits; // root + suffix
};
