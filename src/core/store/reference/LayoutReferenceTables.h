#pragma once

#include "core/store/door/CompanyRecords.h"
#include "core/store/reference/PlaceNames.h"
#include "core/store/sql/SqlDatabase.h"
#include "formats/layout/LayoutReference.h"

#include <QStringList>
#include <optional>
#include <vector>

// The reference tables the layout import checks its values against, read
// as they are; a table that cannot be read answers as if it held no row.
class LayoutReferenceTables
{
public:
    // Reads the reference tables on the door's connection (the import's own).
    explicit LayoutReferenceTables(const CompanyRecords& door)
        : m_db(door.connection()), m_places(door)
    {
    }

    // The T_DEF_INF rows of positions 1 to last, by position (nothing where
    // the layout has no row); the engine's message when the table cannot be read.
    StoreResult definitions(int last, std::vector<std::optional<LayoutDefinition>>& rows);
    QStringList cnaeCheckDigits(const QString& cnae);
    QStringList streetTypes();
    QStringList federalDistrictStreetTypes();
    // Rows of T_CADUL for the company.
    int localUnitCount(const CnpjRoot& root);
    bool localUnitExists(const CnpjRoot& root, const QString& suffix);
    PlaceNames& places() { return m_places; }

private:
    QStringList column(const QString& sql, const QVariantMap& params);

    SqlDatabase& m_db;
    PlaceNames m_places;
};
