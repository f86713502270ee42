/*
 * Turns the JSON entries of an archive file into rows held in memory, all of them or none. read
 * finds each entry listed by BackupFiles::copies and passes its bytes to readTable, which checks
 * them against the table's schema. The registration copy is also indexed by company, and
 * registration later uses that index to return a company's row.
 */
#include "core/backup/BackupArchive.h"

#include "core/backup/BackupFiles.h"
#include "formats/archive/TZLBArchive.h"
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"
#include "formats/table/TableJson.h"

#include <QFileInfo>

namespace
{

const QString registrationCopy = BackupFiles::copyName(QuestionnaireTables::InfCadc);

} // namespace

QString BackupArchive::damaged(const QString& entry, const QString& reason)
{
    return QStringLiteral("A cópia de segurança está danificada: o arquivo %1 %2")
        .arg(entry, reason);
}

// Starts from an empty object and returns to one on any entry's failure, so rows of a previous or
// half-read archive never remain. The file name is set last and stays empty unless everything was
// read.
QString BackupArchive::read(const QString& path)
{
    *this = BackupArchive();
    TZLBArchive archive;
    if (const QString error = archive.openArchive(path); !error.isEmpty())
        return error;
    for (const TableCopies::Copy& copy : BackupFiles::copies()) {
        const QString entry = copy.name + QuestionnaireTables::jsonSuffix;
        int index = -1;
        // Entry names compare without letter case and the first match wins; an index still at -1
        // means the entry is missing.
        for (int i = 0; i < archive.entries().size() && index < 0; ++i) {
            if (archive.entries().at(i).name.compare(entry, Qt::CaseInsensitive) == 0)
                index = i;
        }
        QString error;
        if (index < 0) {
            error = damaged(entry, QStringLiteral("não foi encontrado."));
        } else {
            QByteArray json;
            error = archive.readEntry(index, json);
            if (error.isEmpty())
                error = readTable(copy.name, copy.table, json);
        }
        if (!error.isEmpty()) {
            *this = BackupArchive();
            return error;
        }
    }
    m_fileName = QFileInfo(path).fileName();
    return QString();
}

QString BackupArchive::readTable(const QString& copyName, const QString& table,
                                 const QByteArray& json)
{
    const QString entry = copyName + QuestionnaireTables::jsonSuffix;
    // The schema must exist for every table listed in BackupFiles::copies, as the pointer is used
    // without a test.
    const TableSchema& schema = *QuestionnaireTables::schema(table);
    TableJson::ReadResult read = TableJson::fromBytes(json, schema.fields);
    if (!read.error.isEmpty())
        return damaged(entry, QStringLiteral("não pôde ser lido (%1).").arg(read.error));
    // An entry may be well-formed and still hold another table, so the name inside it must match
    // too.
    if (read.tableName.compare(copyName, Qt::CaseInsensitive) != 0)
        return damaged(entry, QStringLiteral("não contém a tabela %1.").arg(copyName));
    if (copyName == registrationCopy) {
        for (const QVariantList& values : std::as_const(read.rows)) {
            Company company;
            for (qsizetype f = 0; f < schema.fields.size(); ++f) {
                const FieldDef& field = schema.fields.at(f);
                // value(f) yields an invalid QVariant where a row is shorter than the schema, so a
                // missing field does not read past the end.
                company.row.insert(field.name.toUpper(),
                                   TableJson::valueText(values.value(f), field.type));
            }
            const auto text = [&company](const QString& field) { return company.row.value(field); };
            company.keys = {text(QuestionnaireColumns::ANOPESQ),
                            text(QuestionnaireColumns::EMPRESA), text(QuestionnaireColumns::SEDE),
                            text(QuestionnaireColumns::DVCNPJ), text(QStringLiteral("SGLUFUC"))};
            company.root = BackupCompany::root(company.keys);
            // The size is taken before the append and is thus this row's own index. With rows of
            // companies A, B, A the index holds A at 0 and B at 1; the second A is listed but
            // never replaces the first.
            if (!m_firstRow.contains(company.keys.root))
                m_firstRow.insert(company.keys.root, m_companies.size());
            m_companies.append(company);
        }
    }
    // Moves the rows away, so it has to come after the loop that reads them.
    m_rows.insert(copyName, std::move(read.rows));
    return QString();
}

QVariantMap BackupArchive::registration(const CnpjRoot& root) const
{
    // An unknown company gives an empty map, and fields looked up in it come out as invalid
    // values.
    const qsizetype index = m_firstRow.value(root.text(), -1);
    if (index < 0)
        return {};
    const TableSchema& schema = *QuestionnaireTables::schema(QuestionnaireTables::InfCadc);
    // The index counts m_companies, which gains one element for each registration row, so it fits
    // this list as well. The values are returned as read, not as the text kept in Company::row.
    const QVariantList values = m_rows.value(registrationCopy).at(index);
    QVariantMap row;
    for (qsizetype f = 0; f < schema.fields.size(); ++f)
        row.insert(schema.fields.at(f).name.toUpper(), values.value(f));
    return row;
}
