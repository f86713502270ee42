/*
 * Imports a text file with one company per line into the three questionnaire tables. run decodes
 * the file and drives a Run: prepare loads the reference table and turns field names into column
 * numbers, then importLines takes each line through checking, conversion, derived fields and
 * insertion. Companies are written in batches, each company undoable by itself inside its batch,
 * and a line's log waits in m_pending until commitBatch knows whether its rows were kept. A
 * failure inside a line is thrown as LineFailure and costs that company alone, unless the whole
 * batch is lost with it.
 */
#include "core/layoutimport/LayoutImport.h"

#include "core/app/Interaction.h"
#include "core/app/MachineIdentity.h"
#include "core/app/ProgramConstants.h"
#include "core/layoutimport/LayoutPositions.h"
#include "core/layoutimport/StoreLayoutReference.h"
#include "core/questionnaire/AddressCodes.h"
#include "core/questionnaire/AutomaticTotals.h"
#include "core/session/TDmquestionario.h"
#include "core/store/door/CompanyImportBatch.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/reference/ReferenceLookups.h"
#include "formats/common/Cnpj.h"
#include "formats/common/FederativeUnits.h"
#include "formats/layout/LayoutFile.h"
#include "formats/layout/LayoutValueCheck.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <optional>
#include <utility>

namespace
{

const QString indent = QString(29, u' ');
const QString separatorLine = QString(73, u'-');
using Table = CompanyImportBatch::Table;
constexpr Table Cad = CompanyImportBatch::Cad;
constexpr Table Emp = CompanyImportBatch::Emp;
constexpr Table Reg = CompanyImportBatch::Reg;
constexpr int TableCount = CompanyImportBatch::TableCount;

const TableSchema& schemaOf(Table table)
{
    return CompanyImportBatch::schema(table);
}

// The name must equal a schema's name exactly, case included: running past the loop is undefined
// behaviour.
Table tableOf(const QString& name)
{
    for (int t = 0; t < TableCount; ++t) {
        if (schemaOf(Table(t)).name == name)
            return Table(t);
    }
    Q_UNREACHABLE();
}

// Field positions by name, looked up for every line.
const QHash<QString, int>& fieldIndexes(Table table)
{
    // Built once, on the first call, and shared by later imports. The numbers follow the order of
    // the schema's fields, which is also the order of a Row's cells.
    static const std::array<QHash<QString, int>, TableCount> indexes = [] {
        std::array<QHash<QString, int>, TableCount> byTable;
        for (int t = 0; t < TableCount; ++t) {
            const QList<FieldDef>& fields = schemaOf(Table(t)).fields;
            for (int f = 0; f < fields.size(); ++f)
                byTable[std::size_t(t)].insert(fields[f].name, f);
        }
        return byTable;
    }();
    return indexes[std::size_t(table)];
}

// A decimal number with a decimal comma, as the program writes numbers:
// an optional sign, digits and at most one comma, blanks around.
std::optional<double> decimalNumber(const QString& text)
{
    // The checked values are digits only, and hundreds of them make a line:
    // up to 15 digits are an exact integer, counted without any conversion.
    if (!text.isEmpty() && text.size() <= 15 && Cnpj::allDigits(text)) {
        // Leading zeros vanish here: "00150" gives 150. Fifteen digits stay below 2^53, up to
        // which a double holds each integer exactly.
        qint64 number = 0;
        for (const QChar c : text)
            number = number * 10 + (c.unicode() - u'0');
        return double(number);
    }
    bool ok = false;
    // Longer or signed texts and decimals come this way: "-12,5" becomes -12.5. A dot or a second
    // comma refuses the text, so "1.000,00" is no number.
    const QString trimmed = LayoutValueCheck::trimmed(text);
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed.at(i) == u'+' || trimmed.at(i) == u'-'))
        ++i;
    bool digits = false;
    bool comma = false;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u',' && !comma)
            comma = true;
        else
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    const double number = QString(trimmed).replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// Empty text is stored as missing, the way a typed or restored questionnaire
// holds it, so that the rules read an imported empty field as they read a typed one.
QVariant textOrMissing(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// An accepted value's line shares its position's start; the value is not copied.
ImportLogLine logLine(const LayoutValueCheck::Result& checked)
{
    return checked.accepted ? ImportLogLine(checked.acceptedStart, checked.value)
                            : ImportLogLine(checked.message);
}

// A failure inside a line: its message goes to the log for the support.
struct LineFailure {
    QString message;
};

} // namespace

// One import: the statements, the reference answers and the batch in progress.
class LayoutImport::Run
{
public:
    // Members are initialised in the order of their declaration: m_records must stay ahead of the
    // members built from it, and m_reference ahead of m_check.
    Run(LayoutImport& import, QString fileName)
        : m_import(import), m_fileName(std::move(fileName)), m_records(import.m_records),
          m_writes(m_records), m_reference(LayoutReferenceTables(m_records)),
          m_check(m_reference, Program::surveyYear), m_lookups(m_records, import.m_interaction),
          m_addresses(NeighbourhoodTables(m_records))
    {
    }

    QString prepare();
    void importLines(const QStringList& lines);

    Result result;

private:
    // The log of one line, held until its batch is committed.
    struct Entry {
        ImportLogLines log;
        std::optional<CnpjRoot> written; // the root, when the rows wait in the batch
    };
    using Row = QVariantList;

    void importLine(int number, const QString& line);
    void writeLine(const CnpjRoot& root, const QStringList& values, Entry& entry);
    QVariant treated(const LayoutPositions::Position& position,
                     const LayoutValueCheck::Result& checked);
    void setImportFields(const CnpjRoot& root, std::array<Row, TableCount>& rows);
    void setAddressCodes(Row& cad, const QString& suffix);
    // A write that failed fails the line.
    static void stored(const StoreResult& result);
    void commitBatch();
    void lineFailed(Entry& entry, const QString& root, const QString& message);
    void failureLines(Entry& entry, const QString& root, const QString& message);
    void summary();

    static int field(Table table, const QString& name);
    void set(Row& row, Table table, const QString& name, const QVariant& value)
    {
        row[field(table, name)] = value;
    }
    QString text(const Row& row, Table table, const QString& name) const
    {
        return row[field(table, name)].toString();
    }

    LayoutImport& m_import;
    QString m_fileName; // what the history says the companies came from
    CompanyRecords m_records;
    CompanyImportBatch m_writes;
    StoreLayoutReference m_reference;
    LayoutValueCheck m_check;
    ReferenceLookups m_lookups;
    AddressCodes m_addresses;
    // Filled by prepare in position order, so position p is found at index p - 1.
    std::vector<std::pair<int, int>> m_targets; // per position: table, column
    struct AddressCodesOf {
        QString uf;
        QString municipality;
        QString district;
        QString neighbourhood;
    };
    // Kept for the whole run, so companies that share an address cost one set of lookups.
    QHash<QString, AddressCodesOf>
        m_addressCodes; // by state, municipality, district and neighbourhood names
    struct Total {
        Table table;
        int target;
        std::vector<std::pair<int, int>> terms; // column, sign
    };
    std::vector<Total> m_totals;

    QElapsedTimer m_batchTime;
    int m_batchLines = 0;
    QList<Entry> m_pending;
};

int LayoutImport::Run::field(Table table, const QString& name)
{
    const int index = fieldIndexes(table).value(name, -1);
    Q_ASSERT_X(index >= 0, "LayoutImport", qPrintable(name));
    return index;
}

// Must succeed before importLines, since writeLine and setImportFields read the m_targets and
// m_totals filled here. Names become column numbers once, not for each line. An empty text means
// success, anything else is the message that stops the import.
QString LayoutImport::Run::prepare()
{
    if (StoreResult loaded = m_reference.load(LayoutFile::positionCount); !loaded)
        return QStringLiteral("Não foi possível ler a tabela T_DEF_INF: ") + loaded.message;
    if (StoreResult prepared = m_writes.prepared(); !prepared)
        return QStringLiteral("Não foi possível preparar a importação: ") + prepared.message;
    for (const LayoutPositions::Position& position : LayoutPositions::positions()) {
        const Table table = tableOf(position.table);
        m_targets.emplace_back(table, field(table, position.field));
    }
    // The totals the questionnaire keeps; the four it only updates while typing stay missing.
    const auto addTotals = [this](Table table, const QList<TotalRule>& rules) {
        for (const TotalRule& rule : rules) {
            if (!rule.inFullRecompute)
                continue;
            std::vector<std::pair<int, int>> terms;
            for (const auto& [name, sign] : rule.terms)
                terms.emplace_back(field(table, name), sign);
            // The rules keep their given order: a total that is a term of a later rule must be
            // computed before it.
            m_totals.push_back({table, field(table, rule.target), std::move(terms)});
        }
    };
    addTotals(Emp, AutomaticTotals::economicRules());
    addTotals(Reg, AutomaticTotals::regionalRules());
    return QString();
}

void LayoutImport::Run::importLines(const QStringList& lines)
{
    result.linesRead = int(lines.size());
    m_batchTime.start();
    for (int i = 0; i < lines.size(); ++i) {
        importLine(i + 1, lines.at(i));
        // Whichever limit is reached first closes the batch. Both are tested between lines, so a
        // company is never split between two batches.
        if (m_batchLines >= batchLines || m_batchTime.elapsed() >= batchMilliseconds)
            commitBatch();
        if (m_import.m_observer.progress)
            m_import.m_observer.progress(i + 1, int(lines.size()));
    }
    // Commits what is left below both limits; summary counts only committed companies, so it has
    // to come after.
    commitBatch();
    summary();
}

// Leaves one entry in m_pending whatever happens to the line. A line refused early, for a
// registered company or a first value that is no root, keeps its log but writes nothing. The
// reference to the entry stays valid because nothing else is added to the list until the next
// line.
void LayoutImport::Run::importLine(int number, const QString& line)
{
    ++m_batchLines;
    Entry& entry = m_pending.emplace_back();
    entry.log.reserve(LayoutFile::positionCount + 8);
    entry.log << separatorLine
              << QStringLiteral("-----------Inicializando a importação da empresa: %1").arg(number);
    m_check.startLine();
    const QStringList values = LayoutFile::values(line);
    // Position 1 is the company's root and is checked apart: it decides whether the line is
    // imported at all, so writeLine starts at position 2.
    const LayoutValueCheck::Result first = m_check.check(1, LayoutFile::value(values, 1));
    entry.log << logLine(first);
    result.restrictions |= !first.accepted;
    // No stored company has a root that is not one.
    const std::optional<CnpjRoot> root = CnpjRoot::parse(first.value);
    bool registered = false;
    if (root) {
        if (StoreResult asked = m_writes.isRegistered(*root, registered); !asked) {
            lineFailed(entry, first.value, asked.message);
            return;
        }
    }
    if (registered) {
        entry.log
            << QString()
            << QStringLiteral("   A Empresa ") + root->text() +
                   QStringLiteral(
                       " ) já possui questionário cadastrado. Caso deseje importar os dadaso da "
                       "empresa exclua o questionário e tente novamente.");
        return;
    }
    if (!root) {
        entry.log << QString()
                  << QStringLiteral(
                         "   A Raiz do CNPJ da Empresa deve ter 8 posições. A empresa(") +
                         first.value + QStringLiteral(") não foi importada!");
        return;
    }

    // From here until endCompany the three inserts, the copied regionalization and the history row
    // stand or fall together.
    if (StoreResult begun = m_writes.beginCompany(); !begun) {
        lineFailed(entry, root->text(), begun.message);
        return;
    }
    try {
        writeLine(*root, values, entry);
        stored(m_writes.endCompany());
        // Set only after endCompany succeeded: commitBatch counts a company as imported by this
        // mark.
        entry.written = root;
    } catch (const LineFailure& failure) {
        // The company's writes are taken back first, so the batch can go on with the companies
        // before it; lineFailed then asks whether the batch itself survived.
        m_writes.undoCompany();
        lineFailed(entry, root->text(), failure.message);
    }
}

void LayoutImport::Run::writeLine(const CnpjRoot& root, const QStringList& values, Entry& entry)
{
    std::array<Row, TableCount> rows;
    // Each row starts as wide as its table with every cell missing, so a column that no position
    // or later step fills stays missing.
    for (int t = 0; t < TableCount; ++t)
        rows[std::size_t(t)] = Row(schemaOf(Table(t)).fields.size());
    const QList<LayoutPositions::Position>& positions = LayoutPositions::positions();
    for (int p = 2; p <= LayoutFile::positionCount; ++p) {
        const LayoutValueCheck::Result checked = m_check.check(p, LayoutFile::value(values, p));
        entry.log << logLine(checked);
        result.restrictions |= !checked.accepted;
        // Positions count from 1 and the lists from 0: position 2 reads index 1 in both. A refused
        // value only marks the import as restricted; the line goes on with what the check left of
        // it.
        const auto [table, column] = m_targets[std::size_t(p - 1)];
        rows[std::size_t(table)][column] = treated(positions.at(p - 1), checked);
    }
    // Runs after the file's values are in place: it reads address names and total terms from them,
    // and overwrites the key and total cells.
    setImportFields(root, rows);
    for (int t = 0; t < TableCount; ++t)
        stored(m_writes.insert(Table(t), rows[std::size_t(t)]));
    stored(m_writes.copyPreviousRegionalization(root));
    // The history names the file, and the machine the company's row names.
    HistoryEntry imported;
    imported.kind = HistoryEntry::Kind::LayoutImport;
    imported.origin = m_fileName;
    imported.machine = m_import.m_machineIdentity.left(MachineIdentity::maximumLength);
    // Checked like the inserts: a company whose history row cannot be written is not imported.
    stored(m_records.recordChanges(root, {imported}));
}

// Turns a checked text into the cell its position calls for. Nullified values leave first,
// whatever the treatment; Number is the one treatment that can throw and so fail the line.
QVariant LayoutImport::Run::treated(const LayoutPositions::Position& position,
                                    const LayoutValueCheck::Result& checked)
{
    using LayoutPositions::Treatment;
    const QString& value = checked.value;
    // A value refused by its validation is stored as missing, not as the word "null".
    if (checked.nullified)
        return QVariant();
    switch (position.treatment) {
    case Treatment::AsRead:
    case Treatment::Upper:
        return textOrMissing(
            position.treatment == Treatment::Upper ? LayoutValueCheck::upperCase(value) : value);
    case Treatment::Nullable:
        return value == LayoutValueCheck::nullText ? QVariant() : textOrMissing(value);
    case Treatment::Numbering: {
        // "120" and "S/N" stay as they are, "12A" becomes "S/N", and blanks alone are stored as
        // missing.
        const QString number = LayoutValueCheck::trimmed(value);
        if (!number.isEmpty() && number != u"S/N" && !Cnpj::allDigits(number))
            return QStringLiteral("S/N");
        return textOrMissing(number);
    }
    case Treatment::Number: {
        // An emptied (ignored) position holds nothing to convert: it stays missing.
        if (value == LayoutValueCheck::nullText || value.isEmpty())
            return QVariant();
        if (const std::optional<double> number = decimalNumber(value))
            return *number;
        throw LineFailure{QStringLiteral("'%1' não é um valor numérico válido").arg(value)};
    }
    }
    return QVariant();
}

void LayoutImport::Run::setImportFields(const CnpjRoot& root, std::array<Row, TableCount>& rows)
{
    using Origin = CompanyRecords::Origin;
    for (int t = 0; t < TableCount; ++t) {
        const CompanyRecords::FieldValues values =
            t == Cad ? CompanyRecords::setUpValues(Origin::LayoutFile, root, Program::surveyYear)
                     : CompanyRecords::keyValues(root, Program::surveyYear);
        for (const auto& [name, value] : values)
            set(rows[std::size_t(t)], Table(t), name, value);
    }
    Row& cad = rows[Cad];
    set(cad, Cad, QStringLiteral("NOMEMAQ"),
        m_import.m_machineIdentity.left(MachineIdentity::maximumLength));
    setAddressCodes(cad, QStringLiteral("EMP"));
    setAddressCodes(cad, QStringLiteral("UC"));
    for (const Total& rule : m_totals) {
        Row& row = rows[std::size_t(rule.table)];
        // A missing cell counts as 0: terms of 100, missing and 30 with signs +, + and - give 70,
        // and a total with all terms missing becomes 0. The result goes into the row at once, over
        // the file's own value, so later rules can use it.
        double total = 0;
        for (const auto& [column, sign] : rule.terms)
            total += sign * row[column].toDouble();
        row[rule.target] = total;
    }
}

// Derives the codes of one address from the names the file gave. Each lookup narrows the next: the
// state's code serves the municipality, both serve the district, and all of them the
// neighbourhood, so the order is fixed.
void LayoutImport::Run::setAddressCodes(Row& cad, const QString& suffix)
{
    const auto name = [&suffix](const char* prefix) {
        return QString::fromLatin1(prefix) + suffix;
    };
    const QString state = text(cad, Cad, name("SGLUF"));
    const QString municipalityName = text(cad, Cad, name("NMUN"));
    const QString districtName = text(cad, Cad, name("NDISTR"));
    const QString neighbourhood = text(cad, Cad, name("BAIRRO"));
    // The newline keeps the parts apart, so "AB" and "C" cannot share a key with "A" and "BC".
    const QString key =
        QStringList{state, municipalityName, districtName, neighbourhood}.join(u'\n');
    auto codes = m_addressCodes.find(key);
    if (codes == m_addressCodes.end()) {
        AddressCodesOf found;
        found.uf = FederativeUnits::code(state);
        found.municipality = m_lookups.municipalityCode(found.uf, municipalityName);
        found.district =
            m_addresses.districtCode(neighbourhood, districtName, found.municipality, found.uf);
        found.neighbourhood =
            m_addresses
                .neighbourhoodCode(neighbourhood, found.municipality, found.uf, found.district)
                .left(13);
        // Whatever was found is cached, an empty code included, so the same names are not looked
        // up again.
        codes = m_addressCodes.insert(key, found);
    }
    set(cad, Cad, name("CODUF"), codes->uf);
    set(cad, Cad, name("CODMUN"), codes->municipality);
    set(cad, Cad, name("CODDISTR"),
        codes->district.isEmpty() ? QVariant() : QVariant(codes->district));
    // A name that led to no code is dropped, so the row never holds a district name without its
    // code.
    if (codes->district.isEmpty())
        set(cad, Cad, name("NDISTR"), QVariant());
    set(cad, Cad, name("CODBAIRRO"), codes->neighbourhood);
}

// Call it only inside importLine's try block, as writeLine does; elsewhere nothing here catches
// the exception.
void LayoutImport::Run::stored(const StoreResult& result)
{
    if (!result)
        throw LineFailure{result.message};
}

// A failure can make SQLite roll the whole batch back by itself (a full disk, an
// I/O error): the connection is then back in autocommit. The lines of the batch
// stored so far are gone with it, and the next line starts a new batch, since a
// savepoint outside a transaction would commit on its own.
void LayoutImport::Run::lineFailed(Entry& entry, const QString& root, const QString& message)
{
    failureLines(entry, root, message);
    if (!m_writes.batchLost())
        return;
    // The failed line is in this list as well, but its written is still empty, so it is not logged
    // twice. Clearing written keeps commitBatch from counting companies that are gone.
    for (Entry& earlier : m_pending) {
        if (earlier.written)
            failureLines(earlier, earlier.written->text(), message);
        earlier.written.reset();
    }
}

void LayoutImport::Run::failureLines(Entry& entry, const QString& root, const QString& message)
{
    entry.log
        << QString()
        << indent +
               QStringLiteral(
                   "Ocorreu um erro na importação e não foram gravados os dados para a empresa: ") +
               root
        << indent + QStringLiteral("Por favor, verifique se o layout do arquivo está correto.")
        << QStringLiteral("  Mensagem de erro para o suporte: ") + message;
}

// Commits first and reports afterwards, so "Dados gravados" is logged only for rows that were
// kept. If the commit fails, each waiting company gets the failure lines with its message and is
// not counted. Then the line count and the clock start again.
void LayoutImport::Run::commitBatch()
{
    const StoreResult committed = m_writes.commit();
    ImportLogLines log;
    for (Entry& entry : m_pending) {
        if (entry.written) {
            if (committed) {
                ++result.imported;
                result.importedRoots << *entry.written;
                entry.log << QString()
                          << indent + QStringLiteral("Dados gravados para a empresa: ") +
                                 entry.written->text()
                          << QString();
            } else {
                failureLines(entry, entry.written->text(), committed.message);
            }
        }
        log += entry.log;
    }
    m_pending.clear();
    m_batchLines = 0;
    m_batchTime.restart();
    if (!log.isEmpty() && m_import.m_observer.log)
        m_import.m_observer.log(log);
}

void LayoutImport::Run::summary()
{
    const int n = result.imported;
    const int t = result.linesRead;
    QString line;
    // Needs n > 0, since an empty file has n == t == 0 and belongs to the last case. With t = 10,
    // n = 10 reports success, n = 3 a partial import and n = 0 that none came in.
    if (n == t && n > 0) {
        line = result.restrictions
                   ? QStringLiteral("Todos os questionários foram importados, mas possuem "
                                    "restrições. Verifique nas mensagens acima.")
                   : QStringLiteral("Importação concluída com sucesso!");
    } else if (n > 0) {
        line = QStringLiteral(
                   "Importação concluída parcialmente. Questionários importados %1 do total de %2")
                   .arg(n)
                   .arg(t);
        if (result.restrictions)
            line += QStringLiteral(
                ". Um ou mais questionários possuem restrições verifique nas mensagens acima.");
    } else if (t > 0) {
        line = QStringLiteral(
            "Importação concluída. Nenhum questionário foi importado. Verifique as restrições nas "
            "mensagens acima");
    } else {
        line = QStringLiteral(
            "Nenhum questionário foi importado. Verifique se o arquivo está no leiaute correto.");
    }
    if (m_import.m_observer.log)
        m_import.m_observer.log({QString(), QString(), indent + line});
}

LayoutImport::LayoutImport(const CompanyRecords& records, Interaction& interaction,
                           const QString& machineIdentity, Observer observer)
    : m_records(records), m_interaction(interaction), m_machineIdentity(machineIdentity),
      m_observer(std::move(observer))
{
}

LayoutImport::~LayoutImport() = default;

// Reads the whole file into memory before a Run starts. What stops the import, an unreadable file
// or a failed prepare, is shown and returned in the result's failure text; trouble with a single
// line appears in the log and the counts, and does not set it.
LayoutImport::Result LayoutImport::run(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        Result stopped;
        stopped.failure = QStringLiteral("Não foi possível ler o arquivo %1: %2")
                              .arg(filePath, file.errorString());
        m_interaction.error(stopped.failure);
        return stopped;
    }
    const QStringList lines = LayoutFile::lines(LayoutFile::decode(file.readAll()));
    file.close();

    Run run(*this, QFileInfo(filePath).fileName());
    if (const QString failure = run.prepare(); !failure.isEmpty()) {
        run.result.failure = failure;
        m_interaction.error(failure);
        return run.result;
    }
    run.importLines(lines);
    return run.result;
}
