#pragma once

#include "core/store/sql/SqlDatabase.h"

#include <QStringList>
#include <QVariantMap>

class CompanyRecords;

// A company's registration row (InfCadc) as one map keyed by upper-case field
// name, read whole and written back field by field.
class RegistrationRow
{
public:
    explicit RegistrationRow(const CompanyRecords& door);

    // An empty map when the company has no row; the engine's message when the
    // table cannot be read.
    StoreResult read(const QString& root, QVariantMap& row);
    // Writes the fields of the map (a field it lacks becomes null).
    StoreResult write(const QString& root, const QStringList& fields, const QVariantMap& row);

private:
    SqlDatabase& m_db;
};
