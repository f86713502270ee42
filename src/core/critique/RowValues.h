#pragma once

#include "formats/table/TableSchema.h"

#include <QVariantList>

class DataSet;

// A snapshot of one questionnaire row, read by name. The critique reads rows,
// never widgets, so it runs the same on the open company and on rows in memory.
// Names are looked up without regard to case and without allocating: a run
// reads a few thousand of them.
class RowValues
{
public:
    RowValues() = default;
    explicit RowValues(const TableSchema& schema); // every field null
    static RowValues fromCurrentRow(const DataSet& set);

    bool isValid() const { return m_schema != nullptr; }
    const TableSchema* schema() const { return m_schema; }

    QVariant value(QStringView field) const { return at(indexOf(field)); }
    QVariant value(const char* field) const { return at(indexOf(field)); }
    // Null reads as "".
    template <typename Name> QString text(const Name& field) const
    {
        return value(field).toString();
    }
    // Null or empty reads as 0.
    template <typename Name> double number(const Name& field) const
    {
        return value(field).toDouble();
    }
    // A stored text that is not empty (blanks count as present).
    template <typename Name> bool isPresent(const Name& field) const
    {
        return !text(field).isEmpty();
    }
    // Empty after trimming blanks.
    template <typename Name> bool isBlank(const Name& field) const
    {
        return text(field).trimmed().isEmpty();
    }
    template <typename Name> bool isNull(const Name& field) const { return value(field).isNull(); }

    void set(const QString& field, const QVariant& value);

    class FieldIndex;

private:
    QVariant at(int position) const { return position < 0 ? QVariant() : m_values[position]; }
    int indexOf(const char* field) const;
    int indexOf(QStringView field) const;

    const TableSchema* m_schema = nullptr;
    const FieldIndex* m_index = nullptr;
    QVariantList m_values;
};
