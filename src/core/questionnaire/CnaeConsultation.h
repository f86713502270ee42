#pragma once

#include "core/store/reference/CnaeTable.h"

#include <QList>
#include <optional>

class CompanyRecords;

// The searches of the CNAE lookup window over the CNAE table. Texts are
// compared without accents and in upper case with Unicode rules.
class CnaeConsultation
{
public:
    using Row = CnaeTable::Row;

    explicit CnaeConsultation(const CompanyRecords& door);

    // The whole table by code; nothing when it cannot be read.
    std::optional<QList<Row>> all() { return m_table.all(); }
    // The rows whose description contains the trimmed text, or whose code
    // does when the text begins with a digit; an empty text reads them all.
    std::optional<QList<Row>> search(const QString& text);

    // The first row whose code begins with the text, letter case aside; -1 for none.
    static int typeAheadRow(const QList<Row>& rows, const QString& text);

private:
    CnaeTable m_table;
};
