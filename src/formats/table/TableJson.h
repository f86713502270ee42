#pragma once

#include "formats/table/TableSchema.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// The one-line table JSON file carried by delivery packages and backup archives:
// { "T":[{"A":"1","B":"x"}, {"A":"2","B":""}] }
// Every value is a string; only backslash and double quote are escaped; the bytes
// are Windows-1252. The receiving side reads these files byte for byte, so the
// writer must not drift from this form.
namespace TableJson
{

using Rows = QList<QVariantList>; // one value per field, in field order; null QVariant = null

// Text form of one value: stored text, numbers in general format with a decimal
// comma ("1234,5", "1E20"), plain integers, null as "".
QString valueText(const QVariant& value, FieldType type);

QByteArray toBytes(const QString& tableName, const QList<FieldDef>& fields, const Rows& rows);

// Writes folder/<tableName>.json through a temporary file; the message on failure, else empty.
QString write(const QString& folder, const QString& tableName, const QList<FieldDef>& fields,
              const Rows& rows);

struct ReadResult {
    QString error; // empty on success
    QString tableName;
    Rows rows; // empty values come back as null
};

// Reads what toBytes writes (blanks between tokens are tolerated). Members are matched
// to the fields by name, without regard to case; a field without a member is null and
// members of unknown fields are skipped.
ReadResult fromBytes(const QByteArray& bytes, const QList<FieldDef>& fields);
ReadResult read(const QString& path, const QList<FieldDef>& fields);

} // namespace TableJson
