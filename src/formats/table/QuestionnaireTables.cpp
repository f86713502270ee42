/*
 * Expands compact field lists into the TableSchema objects that describe the store's tables, and
 * names the table groups and leftover work files. The first call of schema() runs buildSchemas,
 * which passes each list through schemaFromFieldList and attaches the table's index; later calls
 * only search the kept result. The other lists are also built on first use and returned by
 * reference, so callers can hold on to them. The field strings are ordinary namespace-scope
 * objects, so another file's static initialisation must not call schema(), as they may not be
 * constructed yet.
 */
#include "formats/table/QuestionnaireTables.h"

#include "formats/table/QuestionnaireColumns.h"

#include <QDir>
#include <QRegularExpression>

namespace QuestionnaireTables
{

namespace
{

// The order of the tokens is the order of the fields in the schema, so a new field's place in the
// string matters. RAZAO:t55, for example, becomes an optional text field of 55 characters;
// IND_IMPORTADO is the one field here that is not text.
const QString infCadcFields = QStringLiteral(
    "ANOPESQ:t4! EMPRESA:t8! SEDE:t4 DVCNPJ:t2 RAZAO:t55 NFANTEMP:t55 NOMLOGEMP:t52 NUMLOGEMP:t6 "
    "COMPLEMP:t15 BAIRROEMP:t45 CEPEMP:t8 DDDEMP:t2 TELEMP:t9 RAMALEMP:t5 FAXEMP:t9 SGLUFEMP:t2 "
    "NMUNEMP:t45 EMAILEMP:t50 DATIVEMP:t66 CNAE:t4 DVCNAE:t1 UCALT:t4 DVUCALT:t2 NOMLOGUC:t52 "
    "NUMLOGUC:t6 COMPLUC:t15 BAIRROUC:t45 CEPUC:t8 DDDUC:t2 TELUC:t9 RAMALUC:t5 FAXUC:t9 "
    "SGLUFUC:t2 NMUNUC:t45 NRESPUC:t55 CARGORESPUC:t55 DDDRESPUC:t2 TELRESPUC:t9 RAMALRESPUC:t5 "
    "EMAILUC:t50 UTILDISK:t1 UTILCD:t1 UTILINTERNET:t1 UTILEMAIL:t1 SITCAD:t2 MUDESTR:t2 "
    "RAIZLIG:t8 SUFLIG:t4 DVLIG:t2 MERCADO1:t80 MERCADO2:t80 MERCADO3:t80 SIMPLES:t1 MARCAERRO:t1 "
    "CODUFEMP:t2 CODMUNEMP:t5 CODDISTREMP:t2 NDISTREMP:t45 CODUFUC:t2 CODMUNUC:t5 CODDISTRUC:t2 "
    "NDISTRUC:t45 SITE:t70 CODBAIRROEMP:t13 CODBAIRROUC:t13 MUDLOGEMP:t1 MUDLOGUC:t1 "
    "RAZAO_ANT:t55 DATIVEMP_ANT:t66 MUDRAZAOEMP:t1 DRAZAO_ANT:t200 RAIZLIG1:t8 SUFLIG1:t4 "
    "DVLIG1:t2 DESC_LOG_EMP:t60 DESC_LOG_UC:t60 NOMEMAQ:t60 DATMES:t2 DATANO:t4 IND_IMPORTADO:i "
    "RAIZLIG2:t8 SUFLIG2:t4 DVLIG2:t2 OUTFORMASLIG:t2");

// A run can only count plain numbers, so it is broken wherever a lettered name such as V0059A1 or
// V0070A comes in between. The order is not numeric (V0068A follows V246A) and has to stay as it
// is, because it becomes the schema order.
const QString infEmpcFields = QStringLiteral(
    "ANOPESQ:t4! EMPRESA:t8! V0001..V0059 V0059A1:t1 V0059B1:t30 V0060..V0070 V0070A "
    "V0071..V0089 V0089A V0089B V0090 V0090A1:t50 V0090B1 V0090A2:t50 V0090B2 V0090A3:t50 "
    "V0090B3 V0091..V0121 V0121A1:t50 V0122 V030A V0235..V0246 V021A V239A V240A V245A V246A "
    "V0068A V235A V235B V238A V238B V241A V241B V244A V244B V235C V241C V240B V246B V105A V106A "
    "V0247..V0259 V110A V111A V0260 V0261");

// No field is marked required here, not even the key columns. The run V0123..V0234 expands to 112
// number fields.
const QString infRegcFields =
    QStringLiteral("ANOPESQ:t4 EMPRESA:t8 V0123..V0234 OBSGERAL:t500 SUGESTAO:t500");

// The three-character CODERRO is the second half of this table's unique key, so a company can have
// several rows, one for each code.
const QString infJustFields =
    QStringLiteral("ANOPESQ:t4 EMPRESA:t8 CODERRO:t3 JUSTERRO:t200 MSGERRO:t500");

// Same numbered run as InfRegc, but with both key columns required and without SUGESTAO.
const QString infRegcImpFields =
    QStringLiteral("ANOPESQ:t4! EMPRESA:t8! V0123..V0234 OBSGERAL:t500");

// Only EMPRESA is required; its index is not unique, so a company can have many rows here.
const QString infHistFields =
    QStringLiteral("EMPRESA:t8! DATAHORA:t23 TIPO:t1 TABELA:t11 CAMPO:t12 ANTES:t500 DEPOIS:t500 "
                   "NOMEMAQ:t60 ORIGEM:t255");

// Names the index after its table, so InfCadc gets InfCadc_Chave; the final true makes it unique.
IndexDef uniqueKey(const QString& table, const QStringList& fields)
{
    return {table + QStringLiteral("_Chave"), fields, true};
}

// The first three tables are unique on EMPRESA alone, so they hold one row per company whatever
// its ANOPESQ. InfRegc_Imp adds ANOPESQ to the key and so can hold one row per company and year.
QList<TableSchema> buildSchemas()
{
    const QStringList byCompany{QuestionnaireColumns::EMPRESA};
    return {
        schemaFromFieldList(InfCadc, infCadcFields, {uniqueKey(InfCadc, byCompany)}),
        schemaFromFieldList(InfEmpc, infEmpcFields, {uniqueKey(InfEmpc, byCompany)}),
        schemaFromFieldList(InfRegc, infRegcFields, {uniqueKey(InfRegc, byCompany)}),
        schemaFromFieldList(
            InfJust, infJustFields,
            {uniqueKey(InfJust, {QuestionnaireColumns::EMPRESA, QuestionnaireColumns::CODERRO})}),
        schemaFromFieldList(InfRegc_Imp, infRegcImpFields,
                            {uniqueKey(InfRegc_Imp, {QuestionnaireColumns::EMPRESA,
                                                     QuestionnaireColumns::ANOPESQ})}),
        schemaFromFieldList(InfHist, infHistFields,
                            {{InfHist + QStringLiteral("_Empresa"), byCompany, false}}),
    };
}

} // namespace

const QStringList& questionnaireTables()
{
    static const QStringList tables{InfCadc, InfEmpc, InfRegc, InfJust};
    return tables;
}

const QStringList& companyTables()
{
    static const QStringList tables{InfCadc, InfEmpc, InfRegc, InfJust, InfRegc_Imp};
    return tables;
}

const QStringList& storeTables()
{
    // The explicit copy matters: appending InfHist must not touch the list that companyTables
    // returns.
    static const QStringList tables = QStringList(companyTables()) << InfHist;
    return tables;
}

const TableSchema* schema(const QString& table)
{
    // The returned pointers point into this list, which is const and never grows, so they stay
    // valid until the program's static objects are destroyed.
    static const QList<TableSchema> schemas = buildSchemas();
    for (const TableSchema& s : schemas) {
        if (s.name.compare(table, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

const QStringList& workTableFiles()
{
    // The lambda runs once, on the first call; afterwards the same list is returned.
    static const QStringList files = [] {
        QStringList names;
        const QStringList delivery{QStringLiteral("GInfCadc"), QStringLiteral("GInfEmpc"),
                                   QStringLiteral("GInfRegc"), QStringLiteral("GInfJust")};
        const QStringList backup{
            QStringLiteral("BkpRstInfCadc"),     QStringLiteral("BkpRstInfEmpc"),
            QStringLiteral("BkpRstInfRegc"),     QStringLiteral("BkpRstInfJust"),
            QStringLiteral("BkpRstInfRegc_Imp"), QStringLiteral("BkpRstInfRegs_Imp")};
        for (const QString& table : delivery + backup)
            names << table + dataSuffix << table + indexSuffix;
        // An interrupted delivery also leaves the copies' repair backups and JSON files.
        for (const QString& table : delivery)
            names << table + dataBackupSuffix << table + indexBackupSuffix << table + jsonSuffix;
        // The backup's copies keep the lower-case r of their archive entries, and their JSON files.
        const QString backupRegionalImp = QStringLiteral("BkpRstInfregc_Imp");
        // Where file names are case-sensitive, BkpRstInfRegc_Imp and BkpRstInfregc_Imp are
        // different files, so both spellings have to be listed.
        names << backupRegionalImp + dataSuffix << backupRegionalImp + indexSuffix;
        // The first four backup names plus the lower-case spelling: the two other _Imp names get
        // no JSON entry.
        const QStringList backupCopies = backup.mid(0, 4) << backupRegionalImp;
        for (const QString& table : backupCopies)
            names << table + jsonSuffix;
        return names;
    }();
    return files;
}

// The result of each removal is ignored, so a missing or locked file does not stop the rest from
// being deleted.
void deleteWorkTableFiles(const QString& storeFolder)
{
    QDir folder(storeFolder);
    for (const QString& file : workTableFiles())
        folder.remove(file);
}

// Takes the list token by token; each token yields either one field or a whole run of fields
// sharing type, size and required flag.
TableSchema schemaFromFieldList(const QString& table, const QString& fieldList,
                                const QList<IndexDef>& indexes)
{
    // Groups: 1 the first name, 2 and 3 the letters and digits of a run's last name, 4 the type, 5
    // the text size, 6 the required mark. V0001..V0059 gives V0001, V and 0059; EMPRESA:t8! gives
    // EMPRESA, t8, 8 and the mark.
    static const QRegularExpression item(
        QStringLiteral("^([A-Za-z0-9_]+?)(?:\\.\\.([A-Z]*)(\\d+))?(?::(t(\\d+)|i))?(!)?$"));
    static const QRegularExpression numbered(QStringLiteral("^([A-Z]*)(\\d+)$"));
    TableSchema schema{table, {}, indexes};
    for (const QString& token : fieldList.split(u' ', Qt::SkipEmptyParts)) {
        const auto m = item.match(token);
        // Checked only in builds with assertions on. Without them a malformed token ends up as a
        // number field with an empty name, so run a debug build after editing a list.
        Q_ASSERT_X(m.hasMatch(), "schemaFromFieldList", qPrintable(token));
        FieldDef field;
        field.type = m.captured(4).isEmpty() ? FieldType::Number
                     : m.captured(4) == u"i" ? FieldType::Integer
                                             : FieldType::Text;
        // Group 5 is empty for number and integer fields, and toInt then gives 0.
        field.size = m.captured(5).toInt();
        field.required = !m.captured(6).isEmpty();
        // Without a last number the token is a single field, and its name is taken whole, digits
        // and letters included.
        if (m.captured(3).isEmpty()) {
            field.name = m.captured(1);
            schema.fields << field;
            continue;
        }
        // A run: the first name's digits count up to the last number, keeping their width.
        const auto first = numbered.match(m.captured(1));
        const QString prefix = first.captured(1);
        const int width = int(first.captured(2).size());
        // With V0001..V0059 the width is 4 and n goes from 1 to 59, giving V0001, V0002 and so on
        // to V0059. The prefix comes from the first name only; a last number below the first adds
        // no field.
        for (int n = first.captured(2).toInt(); n <= m.captured(3).toInt(); ++n) {
            field.name = prefix + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
            schema.fields << field;
        }
    }
    return schema;
}

} // namespace QuestionnaireTables
