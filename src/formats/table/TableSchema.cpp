/*
 * Answers questions about a table's structure: where a field stands, what the fields are called,
 * and which SQL statements create the table and its indexes. The statements take names as they
 * are, without quoting.
 */
#include "formats/table/TableSchema.h"

int TableSchema::indexOf(const QString& fieldName) const
{
    // With two names that differ only in case, the first one wins.
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList TableSchema::fieldNames() const
{
    QStringList names;
    for (const FieldDef& f : fields)
        names << f.name;
    return names;
}

static QString columnType(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Text:
        return QStringLiteral("VARCHAR(%1)").arg(field.size);
    case FieldType::Number:
        return QStringLiteral("REAL");
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    }
    return QString();
}

QStringList TableSchema::createStatements() const
{
    QStringList columns;
    // A required text field A of size 14 gives "A VARCHAR(14) NOT NULL".
    for (const FieldDef& f : fields)
        columns << QStringLiteral("%1 %2%3").arg(
            f.name, columnType(f), f.required ? QStringLiteral(" NOT NULL") : QString());
    // The table's statement stays first, since the index statements refer to the table.
    QStringList statements{
        QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(QStringLiteral(", ")))};
    for (const IndexDef& index : indexes) {
        statements << QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                          .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), index.name,
                               name, index.fields.join(QStringLiteral(", ")));
    }
    return statements;
}
