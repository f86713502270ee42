// The restore's row loading: a JSON entry of a backup archive read into rows
// of each store table it may hold, and the keys of every registration row
// checked. Keys that are accepted name the company's archive and package
// later on, so they must make plain file names.
#include "formats/archive/BackupCompany.h"
#include "formats/common/EntryPath.h"
#include "formats/table/QuestionnaireTables.h"
#include "formats/table/TableJson.h"

#include <cstdlib>

namespace
{

QString text(const QVariantList& row, const TableSchema& schema, const char* field)
{
    return row.value(schema.indexOf(QString::fromLatin1(field))).toString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& table : QuestionnaireTables::companyTables()) {
        const TableSchema& schema = *QuestionnaireTables::schema(table);
        const TableJson::ReadResult read = TableJson::fromBytes(bytes, schema.fields);
        for (const QVariantList& row : read.rows) {
            if (row.size() != schema.fields.size())
                std::abort();
            if (table != QuestionnaireTables::InfCadc)
                continue;
            const BackupCompany::Keys keys{text(row, schema, "ANOPESQ"),
                                           text(row, schema, "EMPRESA"), text(row, schema, "SEDE"),
                                           text(row, schema, "DVCNPJ"),
                                           text(row, schema, "SGLUFUC")};
            if (!BackupCompany::faultyField(keys).isEmpty())
                continue;
            if (!EntryPath::isSafeBareName(keys.root) ||
                !EntryPath::isSafeBareName(keys.collectionState + keys.root + keys.suffix +
                                           keys.checkDigits))
                std::abort();
        }
    }
    return 0;
}
