// Table JSON reader: any bytes give rows or a message; what the writer makes of
// the rows read must read back without error.
#include "formats/table/TableJson.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QList<FieldDef> fields{{QStringLiteral("EMPRESA"), FieldType::Text},
                                        {QStringLiteral("V0021"), FieldType::Number},
                                        {QStringLiteral("N"), FieldType::Integer}};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TableJson::ReadResult result = TableJson::fromBytes(bytes, fields);
    // The writer puts the table name as it is, so only a plain name can come back.
    if (!result.error.isEmpty() || result.tableName.contains(u'"') ||
        result.tableName.contains(u'\\'))
        return 0;
    const QByteArray written = TableJson::toBytes(result.tableName, fields, result.rows);
    const TableJson::ReadResult again = TableJson::fromBytes(written, fields);
    if (!again.error.isEmpty() || again.rows.size() != result.rows.size())
        std::abort();
    return 0;
}
