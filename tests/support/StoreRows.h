#pragma once

#include "core/store/sql/SqlDatabase.h"

#include <QVariantMap>

// A company's rows read straight from a table of the store, past every data set.
namespace StoreRows
{

int count(SqlDatabase& db, const QString& table, const QString& root);

// The company's first row (with an optional further condition), keyed by
// upper-case field name; empty when there is none.
QVariantMap first(SqlDatabase& db, const QString& table, const QString& root,
                  const QString& condition = QString());

} // namespace StoreRows
