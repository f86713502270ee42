#include "RowValues.h"

#include "store/DataSet.h"
#include "store/QuestionnaireTables.h"

#include <QHash>

namespace {

// Rules read hundreds of fields per run: look names up by hash, not by scan.
const QHash<QString, int>& fieldIndex(const TableSchema* schema)
{
    static QHash<const TableSchema*, QHash<QString, int>> indexes;
    auto it = indexes.find(schema);
    if (it == indexes.end()) {
        QHash<QString, int> index;
        for (int i = 0; i < schema->fields.size(); ++i)
            index.insert(schema->fields[i].name.toUpper(), i);
        it = indexes.insert(schema, index);
    }
    return *it;
}

} // namespace

RowValues::RowValues(const TableSchema& schema) : m_schema(&schema), m_values(schema.fields.size())
{
}

RowValues RowValues::fromCurrentRow(const DataSet& set)
{
    // Point at the program-wide schema, which outlives any data set.
    const TableSchema* schema = QuestionnaireTables::schema(set.schema().name);
    RowValues row(schema ? *schema : set.schema());
    for (int i = 0; i < row.m_values.size(); ++i)
        row.m_values[i] = set.value(i);
    return row;
}

int RowValues::indexOf(const QString& field) const
{
    if (!m_schema)
        return -1;
    const QHash<QString, int>& index = fieldIndex(m_schema);
    const auto exact = index.constFind(field);
    if (exact != index.constEnd())
        return *exact;
    return index.value(field.toUpper(), -1);
}

QVariant RowValues::value(const QString& field) const
{
    const int i = indexOf(field);
    return i < 0 ? QVariant() : m_values[i];
}

void RowValues::set(const QString& field, const QVariant& value)
{
    const int i = indexOf(field);
    Q_ASSERT_X(i >= 0, "RowValues::set", qPrintable(field));
    if (i >= 0)
        m_values[i] = value;
}
