#pragma once

#include "core/store/door/HistoryEntry.h"
#include "core/store/sql/SqlDatabase.h"
#include "formats/common/Cnpj.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <utility>

class DataSet;
class JoinedTransaction;
class QObject;
class Transaction;
struct TableSchema;

// The one door to the questionnaire tables (InfCadc, InfEmpc, InfRegc,
// InfRegc_Imp, InfJust): every workflow that lists, creates, copies, imports,
// deletes, marks or reads a company's rows does it through this class, over
// the connection it is given (the program's store's, or a worker's own). SQL text
// and the connection classes stay inside the store.
class CompanyRecords
{
public:
    explicit CompanyRecords(SqlDatabase& db) : m_db(db) {}

    // For the store's own classes that work over the same connection (the
    // reference tables a workflow reads beside the company's rows); nothing
    // outside the store reaches the connection.
    SqlDatabase& connection() const { return m_db; }

    // The mark a questionnaire carries in MARCAERRO while it has not passed a
    // whole critique run; it cannot be delivered while it carries it.
    static inline const QString errorMark = QStringLiteral("E");

    // --- Listing and reading a company (export, printing, backup, dialogs) ---

    // A row of InfCadc: upper-case field name -> the value's text form.
    using CompanyRow = QHash<QString, QString>;
    // A row as stored: upper-case column name -> value.
    using StoredRow = QVariantMap;

    enum class ListOrder {
        AsStored, // the table's own order, as the open-company dialog lists them
        ByRoot,   // as the delivery lists them
    };
    // Every registered company; nothing when InfCadc cannot be read.
    std::optional<QList<CompanyRow>> companies(ListOrder order) const;
    // What the user is told when the company list (here or in a set) cannot be read.
    static inline const QString companyListFailure =
        QStringLiteral("Não foi possível abrir a tabela InfCadc");
    // The row of the root in a list the door read; nothing when it is not there.
    static std::optional<CompanyRow> find(const QList<CompanyRow>& companies, const CnpjRoot& root);

    // The company's row of InfCadc, InfEmpc or InfRegc; empty when it has none.
    StoreResult readRow(const QString& table, const CnpjRoot& root, StoredRow& row) const;
    // The company's justifications joined with its InfCadc row, by error code.
    StoreResult readPrintedJustifications(const CnpjRoot& root, QList<StoredRow>& rows) const;

    // --- The open company's data sets (the data module's) ---

    // A data set over one company's rows of a questionnaire table, on this
    // connection, closed; openCompanyRows reads them.
    DataSet* companySet(const QString& name, const QString& table, QObject* parent) const;
    // Reopens the set on the company's rows.
    static StoreResult openCompanyRows(DataSet& set, const CnpjRoot& root);
    // Reads every registered company into a set over InfCadc and leaves it
    // there; the set's statement is put back to one company's rows.
    static StoreResult openCompanyList(DataSet& registrations);
    // What the user is told when a company's rows of the table cannot be read.
    static QString openFailureMessage(const QString& table, const StoreResult& failure);

    // --- Creating, copying in, importing, deleting and marking ---

    // Writes that land together: a change of their own, or part of the
    // caller's when one is open on the connection.
    class JoinedChange
    {
    public:
        explicit JoinedChange(CompanyRecords& records);
        ~JoinedChange();
        JoinedChange(const JoinedChange&) = delete;
        JoinedChange& operator=(const JoinedChange&) = delete;

        // The failure to begin; success when begun or joined.
        const StoreResult& begun() const;
        StoreResult commit();

    private:
        std::unique_ptr<JoinedTransaction> m_transaction;
    };

    // Several writes of one company as one: committed by commit(), rolled
    // back when it goes out of scope uncommitted.
    class Change
    {
    public:
        explicit Change(CompanyRecords& records);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

        // Empty when the change began; the engine's message otherwise.
        const QString& beginFailure() const { return m_beginFailure; }
        StoreResult commit();

    private:
        std::unique_ptr<Transaction> m_transaction;
        QString m_beginFailure;
    };

    using FieldValues = QList<std::pair<QString, QVariant>>;
    // Where a new company's rows come from: registered (typed in, or taken
    // from last year's archive) or read from a layout file.
    enum class Origin { Registered, LayoutFile };
    // The values a new company's registration row (InfCadc) is set up with,
    // whatever else its origin brings: survey year, company, the error mark,
    // whether it was imported and, when registered, the four media unused.
    static FieldValues setUpValues(Origin origin, const CnpjRoot& root, const QString& surveyYear);
    // The survey year and company every other row of a new company starts with.
    static FieldValues keyValues(const CnpjRoot& root, const QString& surveyYear);

    // The table a write stopped at (empty: the transaction itself) and the
    // engine's message.
    struct WriteFailure {
        QString table;
        QString message;
    };
    // Deletes the company's rows from the five tables, all or none.
    std::optional<WriteFailure> deleteCompany(const CnpjRoot& root);

    // Sets or clears the company's error mark in InfCadc.
    StoreResult writeErrorMark(const CnpjRoot& root, bool marked);

    // Whether a store table holds rows of the company; nothing on a store failure.
    std::optional<bool> holdsRows(const QString& table, const CnpjRoot& root);
    bool deleteRows(const QString& table, const CnpjRoot& root);

    // The previous survey year's regionalization of the company, from the
    // reference table, becomes its InfRegc_Imp row of the survey year,
    // replacing an older one, all or nothing. True when a row was copied;
    // nothing on a failure, which leaves InfRegc_Imp as it was.
    std::optional<bool> copyPreviousRegionalization(const CnpjRoot& root);

    // An archive's tables live on the connection as temporary tables in
    // memory: their rows are never written unencrypted to disk. Loading one
    // replaces an earlier table of that name.
    StoreResult loadArchiveTable(const QString& name, const TableSchema& schema,
                                 const QList<QVariantList>& rows);
    void dropArchiveTable(const QString& name);
    std::optional<bool> archiveHoldsRows(const QString& archiveTable, const CnpjRoot& root);

    // A column written from an archive's table: the archive's field `from`,
    // or, when that is empty, the value (null: none).
    struct CopiedColumn {
        QString name;
        QString from;
        QVariant value;
    };
    // The fields of `table` that `sourceTable` (a questionnaire table, as an
    // archive holds it) also has, by name.
    static QList<CopiedColumn> sameFields(const QString& table, const QString& sourceTable);
    // Last year's regionalization row as this year's InfRegc_Imp row.
    static QList<CopiedColumn> previousRegionalization(const QString& surveyYear);

    // Inserts the company's rows of an archive's table into a store table.
    bool copyIn(const QString& table, const QList<CopiedColumn>& columns,
                const QString& archiveTable, const CnpjRoot& root);
    // How a company's rows of a table came over from an archive: written where
    // the archive has them and the store has none, and replacing the stored
    // ones when the company is overwritten.
    enum class Copied { Failed, Skipped, Added, Replaced };
    Copied copyTable(const QString& table, const QList<CopiedColumn>& columns,
                     const QString& archiveTable, const CnpjRoot& root, bool overwritten);

    // The layout import writes whole companies in batches: CompanyImportBatch.

    // --- Justifications ---

    struct JustificationLookup {
        StoreResult result;
        bool found = false;
    };
    // Whether the company has a justification of the code.
    JustificationLookup hasJustification(const CnpjRoot& root, const QString& code);
    // The codes the company has justified; the engine's message when InfJust
    // cannot be read.
    struct JustifiedCodes {
        StoreResult result;
        QSet<QString> codes;
    };
    JustifiedCodes justifiedCodes(const CnpjRoot& root);
    // One row per company and code: the table's key refuses a second one.
    StoreResult insertJustification(const QString& referenceYear, const CnpjRoot& root,
                                    const QString& code, const QString& text,
                                    const QString& message);
    StoreResult updateJustification(const CnpjRoot& root, const QString& code, const QString& text);
    StoreResult deleteJustification(const CnpjRoot& root, const QString& code);
    // Reopens the data module's justification set on the company's rows, by
    // code, for the justification chapter; the set keeps that statement.
    static StoreResult openJustificationsByCode(DataSet& justifications, const CnpjRoot& root);

    // --- History ---

    // Records the changes of the company's stored values in InfHist, inside
    // the caller's transaction when there is one. Entries without a time or a
    // machine get the present ones.
    StoreResult recordChanges(const CnpjRoot& root, QList<HistoryEntry> entries);
    // One row for a whole questionnaire brought in or delivered at once.
    StoreResult recordEvent(const CnpjRoot& root, HistoryEntry::Kind kind, const QString& origin);
    // The same over a connection of its own, for work that holds none.
    static StoreResult recordEvent(const QString& storeFolder, const QString& tablePassword,
                                   const CnpjRoot& root, HistoryEntry::Kind kind,
                                   const QString& origin);
    enum class HistorySpan {
        Everything,
        SincePackage, // after the last delivery package was written
    };
    // The company's history, newest first; nothing when InfHist cannot be read.
    std::optional<QList<HistoryEntry>> history(const CnpjRoot& root, HistorySpan span) const;
    // The machine identity every history row of this program carries.
    static const QString& historyMachine();

private:
    // The company list as the data module and companies() read it.
    static const QString& companyListStatement();
    // Runs a statement that writes the company's justification of the code,
    // with its history row, all or nothing.
    StoreResult changeJustification(SqlStatement& statement, const CnpjRoot& root,
                                    const QString& code);
    StoreResult removeRows(const QString& table, const CnpjRoot& root);

    SqlDatabase& m_db;

    std::optional<QList<CompanyRow>> readCompanyRows(const QString& sql,
                                                     const QVariantMap& params = {}) const;
    StoreResult readStoredRows(const QString& sql, const CnpjRoot& root,
                               QList<StoredRow>& rows) const;

    // The layout import's statements are prepared on the same connection.
    friend class CompanyImportBatch;
};
