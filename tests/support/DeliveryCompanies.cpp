/*
 * Writes test companies into a store's questionnaire tables by SQL and reads the table files back
 * as raw bytes. write() attaches the table files to an in-memory database and puts the same year
 * and root into all the rows of a company; insert() turns each map of values into a statement that
 * covers every field of the schema. The tables have to exist beforehand, as nothing here creates
 * them.
 */
#include "DeliveryCompanies.h"

#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/TableFiles.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireTables.h"

#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

namespace DeliveryCompanies
{

namespace
{

// A value for every field of the row: the given ones, the rest filled or null.
bool insert(SqlDatabase& db, const TableSchema& schema, const QVariantMap& given, bool everyField)
{
    QStringList parameters;
    for (int i = 0; i < schema.fields.size(); ++i)
        parameters << QStringLiteral(":p%1").arg(i);
    // %1 stands twice because write() attaches each file under its table's name, so the target
    // reads like InfCadc.InfCadc.
    SqlStatement statement =
        db.prepare(QStringLiteral("insert into %1.%1 (%2) values (%3)")
                       .arg(schema.name, schema.fieldNames().join(u','), parameters.join(u',')));
    for (int i = 0; i < schema.fields.size(); ++i) {
        const FieldDef& field = schema.fields.at(i);
        QVariant value = given.value(field.name);
        // Tests for the key, not the value: a field given as null, such as an empty error mark,
        // stays null even with everyField. A field not given keeps the invalid QVariant otherwise.
        if (!given.contains(field.name) && everyField) {
            switch (field.type) {
            case FieldType::Text:
                // Quotes, a backslash and a non-ASCII letter go into the text, which is then cut
                // to the field's size.
                value = QStringLiteral("Texto %1 \"ç\\\" de %2")
                            .arg(i)
                            .arg(field.name)
                            .left(field.size);
                break;
            case FieldType::Number:
                // Differs from column to column, so a mix-up shows: index 0 gives 1000.25, index 3
                // gives 4001.
                value = 1000.25 * (i + 1);
                break;
            case FieldType::Integer:
                value = i;
                break;
            }
        }
        if (!statement.bind(QStringLiteral("p%1").arg(i), value))
            return false;
    }
    return bool(statement.run());
}

} // namespace

QString cnpj(const QString& root)
{
    // For the root 11222333 this gives 11222333000181; write() cuts SEDE (0001) and DVCNPJ (81)
    // out of it by position, which needs a root of eight digits.
    return root + QStringLiteral("0001") + Cnpj::checkDigits(root + QStringLiteral("0001"));
}

bool write(const QString& storeFolder, const QString& password, const Company& company)
{
    using namespace QuestionnaireTables;
    SqlDatabase db;
    if (!db.open(QStringLiteral(":memory:"), QString()))
        return false;
    // Has to come before the inserts, which address the tables by these attached names.
    for (const QString& table : questionnaireTables()) {
        if (!db.attach(TableFiles::dataFile(storeFolder, table), table, password))
            return false;
    }
    const QString digits = cnpj(company.root);
    const QVariantMap key{{QStringLiteral("ANOPESQ"), company.year},
                          {QStringLiteral("EMPRESA"), company.root}};
    QVariantMap cad = key;
    cad.insert({{QStringLiteral("SEDE"), digits.mid(8, 4)},
                {QStringLiteral("DVCNPJ"), digits.mid(12)},
                {QStringLiteral("RAZAO"), company.razao},
                {QStringLiteral("MARCAERRO"),
                 company.errorMark.isEmpty() ? QVariant() : QVariant(company.errorMark)},
                {QStringLiteral("SGLUFUC"), company.state},
                {QStringLiteral("NMUNUC"), QStringLiteral("São Paulo")},
                {QStringLiteral("BAIRROUC"), QStringLiteral("Sé")},
                {QStringLiteral("NMUNEMP"), QStringLiteral("Campinas")},
                {QStringLiteral("BAIRROEMP"), QStringLiteral("Centro")},
                {QStringLiteral("NDISTREMP"), QString()},
                {QStringLiteral("CODDISTREMP"), QStringLiteral("05")},
                {QStringLiteral("NDISTRUC"), QStringLiteral("Sede")},
                {QStringLiteral("CODDISTRUC"), QStringLiteral("01")}});
    if (!insert(db, *schema(InfCadc), cad, company.everyField) ||
        !insert(db, *schema(InfEmpc), key, company.everyField) ||
        !insert(db, *schema(InfRegc), key, company.everyField))
        return false;
    for (int j = 0; j < company.justifications; ++j) {
        // Starts from the key alone, and the code counts up from 100, so three justifications get
        // 100, 101 and 102.
        QVariantMap just = key;
        just.insert(QStringLiteral("CODERRO"),
                    QStringLiteral("%1").arg(100 + j, 3, 10, QLatin1Char('0')));
        just.insert(QStringLiteral("JUSTERRO"),
                    QStringLiteral("Justificativa %1 da empresa").arg(j));
        if (!insert(db, *schema(InfJust), just, company.everyField))
            return false;
    }
    return true;
}

QMap<QString, QByteArray> tableFiles(const QString& storeFolder)
{
    QMap<QString, QByteArray> files;
    for (const QString& table : QuestionnaireTables::companyTables()) {
        for (const QString& path : {TableFiles::dataFile(storeFolder, table),
                                    TableFiles::indexFile(storeFolder, table)}) {
            QFile file(path);
            // A file that cannot be opened still gets its entry, with empty bytes. The key is the
            // bare file name, so maps taken from different folders can be compared.
            files.insert(QFileInfo(path).fileName(),
                         file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
    }
    return files;
}

} // namespace DeliveryCompanies
