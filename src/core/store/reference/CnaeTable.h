#pragma once

#include "core/store/reference/ReferenceLookups.h"

#include <QList>
#include <optional>

class CompanyRecords;
class SqlDatabase;

// The CNAE table as the lookup window reads it, by code. A search compares
// the column and the text both put through the fold it is given (the
// engine's own UPPER knows ASCII only); the text always reaches the
// statement as a parameter.
class CnaeTable
{
public:
    using Row = ReferenceLookups::Cnae;
    using Fold = QString (*)(const QString&);
    enum class Column { Code, Description };

    // Reads the reference tables on the door's connection.
    CnaeTable(const CompanyRecords& door, Fold fold);

    // Nothing when the table cannot be read.
    std::optional<QList<Row>> all();
    // The rows whose column, folded, contains the folded text.
    std::optional<QList<Row>> containing(Column column, const QString& text);

private:
    std::optional<QList<Row>> read(const QString& sql, const QVariantMap& params);
    bool registerFold();

    SqlDatabase& m_db;
    Fold m_fold;
};
