/*
 * Picks the column a CNAE lookup searches from the first character typed and leaves the reading to
 * CnaeTable, which is given plainUpper as its folding function.
 */
#include "core/questionnaire/CnaeConsultation.h"

#include "core/questionnaire/AccentFolding.h"

namespace
{

// Without accents and in upper case: how both sides of a comparison are put.
QString plainUpper(const QString& text)
{
    return foldAccents(text).toUpper();
}

} // namespace

CnaeConsultation::CnaeConsultation(const CompanyRecords& door) : m_table(door, plainUpper) {}

std::optional<QList<CnaeConsultation::Row>> CnaeConsultation::search(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Has to come before front(), which needs a non-empty string.
    if (trimmed.isEmpty())
        return all();
    return m_table.containing(trimmed.front().isDigit() ? CnaeTable::Column::Code
                                                        : CnaeTable::Column::Description,
                              trimmed);
}

int CnaeConsultation::typeAheadRow(const QList<Row>& rows, const QString& text)
{
    // An empty text matches the first row, since every string starts with it.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].code.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
