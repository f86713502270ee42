#pragma once

#include "store/TableSchema.h"

#include <QVariantList>

class DataSet;

// A snapshot of one questionnaire row, read by name. The critique reads rows,
// never widgets, so it runs the same on the open company and on rows in memory.
class RowValues {
public:
    RowValues() = default;
    explicit RowValues(const TableSchema& schema); // every field null
    static RowValues fromCurrentRow(const DataSet& set);

    bool isValid() const { return m_schema != nullptr; }
    const TableSchema* schema() const { return m_schema; }

    QVariant value(const QString& field) const;
    // Null reads as "".
    QString text(const QString& field) const { return value(field).toString(); }
    // Null or empty reads as 0.
    double number(const QString& field) const { return value(field).toDouble(); }
    // A stored text that is not empty (blanks count as present).
    bool isPresent(const QString& field) const { return !text(field).isEmpty(); }
    // Empty after trimming blanks.
    bool isBlank(const QString& field) const { return text(field).trimmed().isEmpty(); }
    bool isNull(const QString& field) const { return value(field).isNull(); }

    void set(const QString& field, const QVariant& value);

private:
    int indexOf(const QString& field) const;

    const TableSchema* m_schema = nullptr;
    QVariantList m_values;
};
