#pragma once

#include "core/store/ReferenceLookups.h"

#include <QList>
#include <optional>

class SqlDatabase;

// The statements of the CNAE lookup window over the CNAE table. Texts are
// compared without accents and in upper case with Unicode rules (the
// engine's own UPPER knows ASCII only) and always reach the statement as a
// parameter.
class CnaeConsultation {
public:
    using Row = ReferenceLookups::Cnae;

    explicit CnaeConsultation(SqlDatabase& db) : m_db(db) {}

    // The whole table by code; nothing when it cannot be read.
    std::optional<QList<Row>> all();
    // The rows whose description contains the trimmed text, or whose code
    // does when the text begins with a digit; an empty text reads them all.
    std::optional<QList<Row>> search(const QString& text);

    // The first row whose code begins with the text, letter case aside; -1 for none.
    static int typeAheadRow(const QList<Row>& rows, const QString& text);

private:
    std::optional<QList<Row>> read(const QString& sql, const QString& text);

    SqlDatabase& m_db;
};
