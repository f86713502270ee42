/*
 * Builds the files of a store folder from editable sources. Reference tables go from TSV through
 * readSource, which gathers a schema and its rows, to writeTable, which creates and fills the
 * table in a temporary database that replaces the old one only after every source succeeded. Text
 * files are converted one at a time, and questionnaire tables are created only where missing. Both
 * paths that create keyed files call adoptStoreSalt before the first of them is opened or created.
 * Each function stops at its first failure and returns it.
 */
#include "core/store/repair/StoreLayout.h"

#include "core/store/sql/StoreConnection.h"
#include "core/store/sql/StoreKeys.h"
#include "core/store/sql/TableFiles.h"
#include "core/store/sql/Transaction.h"
#include "formats/common/Windows1252.h"
#include "formats/table/QuestionnaireTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextStream>

namespace StoreLayout
{

namespace
{

struct ReferenceSource {
    TableSchema schema;
    QList<QStringList> rows;
};

// Reads the whole source before anything is written, because "#index " lines may stand after rows
// and the create statements need the complete schema.
StoreResult readSource(const QString& path, ReferenceSource& source)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return StoreResult::failure(QStringLiteral("%1: %2").arg(path, file.errorString()));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    const QString table = QFileInfo(path).completeBaseName();
    const QString header = in.readLine();
    // schemaFromFieldList takes its fields separated by spaces, so the tabs are swapped: "UF:t2",
    // tab, "CODMUNIC:t5" becomes "UF:t2 CODMUNIC:t5". A column name therefore cannot hold a space.
    source.schema =
        QuestionnaireTables::schemaFromFieldList(table, header.split(u'\t').join(u' '), {});
    int lineNumber = 1;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("#index "))) {
            // 7 is the length of "#index " with its space. Names are numbered in file order: the
            // first index of MUNICIPIOS is MUNICIPIOS_1, the next MUNICIPIOS_2.
            const QStringList fields = line.mid(7).split(u',', Qt::SkipEmptyParts);
            source.schema.indexes << IndexDef{
                QStringLiteral("%1_%2").arg(table).arg(source.schema.indexes.size() + 1), fields,
                false};
            continue;
        }
        // Empty parts are kept, so "12", tab, nothing counts as two values and a blank last column
        // passes the check. Later code relies on each row being as long as the field list.
        const QStringList values = line.split(u'\t');
        if (values.size() != source.schema.fields.size()) {
            return StoreResult::failure(QStringLiteral("%1:%2: %3 colunas, esperadas %4")
                                            .arg(path)
                                            .arg(lineNumber)
                                            .arg(values.size())
                                            .arg(source.schema.fields.size()));
        }
        source.rows << values;
    }
    return StoreResult::success();
}

QVariant typedValue(const FieldDef& field, const QString& text)
{
    if (field.type == FieldType::Text)
        return text;
    if (text.isEmpty())
        return QVariant();
    return field.type == FieldType::Integer ? QVariant(text.toInt()) : QVariant(text.toDouble());
}

StoreResult writeTable(SqlDatabase& db, const ReferenceSource& source)
{
    // The table must exist before the insert below can be prepared.
    for (const QString& statement : source.schema.createStatements()) {
        if (StoreResult r = db.exec(statement); !r)
            return r;
    }
    // Three columns give ":v0,:v1,:v2". The insert names no columns, so values land by position
    // and the created table must keep the order of schema.fields.
    QStringList placeholders;
    for (int i = 0; i < source.schema.fields.size(); ++i)
        placeholders << QStringLiteral(":v%1").arg(i);
    SqlStatement insert = db.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                         .arg(source.schema.name, placeholders.join(u',')));
    for (const QStringList& row : source.rows) {
        // One prepared statement serves all rows; it has to be reset before it can take the next
        // row's values.
        insert.reset();
        for (int i = 0; i < row.size(); ++i)
            insert.bind(QStringLiteral("v%1").arg(i), typedValue(source.schema.fields[i], row[i]));
        if (StoreResult r = insert.run(); !r)
            return r;
    }
    return StoreResult::success();
}

// Files laid out beside existing ones take their salt: one derivation opens the store.
void adoptStoreSalt(const QString& storeFolder, const QString& key)
{
    StoreKeys::instance().prepare(StoreConnection::dataFiles(storeFolder), key);
}

} // namespace

StoreResult buildReferenceTables(const QString& storeFolder, const QString& sourceFolder,
                                 const QString& key)
{
    if (!QDir().mkpath(storeFolder))
        return StoreResult::failure(
            QStringLiteral("Não foi possível criar a pasta %1").arg(storeFolder));
    adoptStoreSalt(storeFolder, key);
    const QString finalPath = TableFiles::dataFile(storeFolder, StoreConnection::referenceFile);
    const QString partialPath = finalPath + QStringLiteral(".tmp");
    // A leftover from an interrupted build would already hold tables and make the create
    // statements fail.
    QFile::remove(partialPath);
    QStringList definitions;
    StoreResult result;
    {
        // The inner block closes the database before the file is removed or renamed below; an open
        // file could not be moved on Windows.
        SqlDatabase db;
        result = db.open(partialPath, key);
        // Declared after db, so it is destroyed first, while the connection still exists. One
        // transaction covers all the sources.
        Transaction transaction(db);
        const QFileInfoList sources =
            QDir(sourceFolder).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
        for (const QFileInfo& info : sources) {
            if (!result)
                break;
            ReferenceSource source;
            result = readSource(info.filePath(), source);
            if (result)
                result = writeTable(db, source);
            definitions += source.schema.createStatements();
        }
        if (result)
            result = transaction.commit();
    }
    if (!result) {
        QFile::remove(partialPath);
        return result;
    }
    // The reference tables are replaced as a whole; they hold no user data.
    QFile::remove(finalPath);
    // QFile::rename does not overwrite, which is why the old file is removed just before.
    if (!QFile::rename(partialPath, finalPath))
        return StoreResult::failure(QStringLiteral("Não foi possível gravar %1").arg(finalPath));
    return TableFiles::writeDefinition(
        TableFiles::indexFile(storeFolder, StoreConnection::referenceFile), definitions);
}

StoreResult writeTextFiles(const QString& storeFolder, const QString& sourceFolder)
{
    const QFileInfoList sources =
        QDir(sourceFolder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    if (sources.isEmpty())
        return StoreResult::failure(
            QStringLiteral("Nenhum arquivo de texto em %1").arg(sourceFolder));
    if (!QDir().mkpath(storeFolder))
        return StoreResult::failure(
            QStringLiteral("Não foi possível criar a pasta %1").arg(storeFolder));
    for (const QFileInfo& info : sources) {
        QFile source(info.filePath());
        if (!source.open(QIODevice::ReadOnly))
            return StoreResult::failure(
                QStringLiteral("%1: %2").arg(info.filePath(), source.errorString()));
        QStringDecoder utf8(QStringDecoder::Utf8);
        // decode() converts lazily; storing the result in a QString runs the conversion, and only
        // then does hasError() tell anything.
        const QString text = utf8.decode(source.readAll());
        if (utf8.hasError())
            return StoreResult::failure(
                QStringLiteral("%1: não está em UTF-8").arg(info.filePath()));
        // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped so that no extra
        // blank line is written. An empty file gives one empty piece, so last() is valid and the
        // output is empty.
        QStringList lines = text.split(u'\n');
        if (lines.last().isEmpty())
            lines.removeLast();
        QByteArray encoded;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            // The source is opened without text mode, so a CR LF file still carries its CR here;
            // left in, it would be doubled.
            if (line.endsWith(u'\r'))
                line.chop(1);
            const QByteArray bytes = Windows1252::encode(line);
            // The round trip is the test: a character without a Windows-1252 byte does not decode
            // back to itself.
            if (Windows1252::decode(bytes) != line) {
                return StoreResult::failure(QStringLiteral("%1:%2: caractere fora do Windows-1252")
                                                .arg(info.filePath())
                                                .arg(i + 1));
            }
            encoded += bytes + "\r\n";
        }
        const QString target =
            QDir(storeFolder).filePath(info.completeBaseName() + QStringLiteral(".dat"));
        // QSaveFile replaces the target only on commit, so a failed write leaves the previous file
        // whole. Targets finished earlier in the loop stay written.
        QSaveFile output(target);
        if (!output.open(QIODevice::WriteOnly) || output.write(encoded) != encoded.size() ||
            !output.commit())
            return StoreResult::failure(
                QStringLiteral("Não foi possível gravar %1: %2").arg(target, output.errorString()));
    }
    return StoreResult::success();
}

StoreResult createMissingQuestionnaireTables(const QString& storeFolder, const QString& key)
{
    if (!QDir().mkpath(storeFolder))
        return StoreResult::failure(
            QStringLiteral("Não foi possível criar a pasta %1").arg(storeFolder));
    adoptStoreSalt(storeFolder, key);
    // Tables made before a failure stay, and a later run skips them and goes on. Each name in
    // storeTables() must have a schema, since the result is dereferenced unchecked.
    for (const QString& table : QuestionnaireTables::storeTables()) {
        if (TableFiles::exists(storeFolder, table))
            continue;
        if (StoreResult r =
                TableFiles::create(storeFolder, *QuestionnaireTables::schema(table), key);
            !r)
            return r;
    }
    return StoreResult::success();
}

} // namespace StoreLayout
