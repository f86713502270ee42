#pragma once

#include "formats/common/Cnpj.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

class SqlDatabase;
struct StoreResult;

// The one door to the questionnaire tables (InfCadc, InfEmpc, InfRegc,
// InfRegc_Imp, InfJust): every workflow that lists, creates, copies, imports,
// deletes, marks or reads a company's rows does it through this class, over
// the connection it is given (the data module's, or a worker's own). SQL text
// and the connection classes stay inside the store.
class CompanyRecords
{
public:
    explicit CompanyRecords(SqlDatabase& db) : m_db(db) {}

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
    // The row of the root in a list the door read; nothing when it is not there.
    static std::optional<CompanyRow> find(const QList<CompanyRow>& companies, const CnpjRoot& root);

    // The companies of the loaded backup (BkpRstInfCadc), in its order, or
    // only the root's rows; nothing when the table cannot be read.
    std::optional<QList<CompanyRow>> archivedCompanies() const;
    std::optional<QList<CompanyRow>> archivedCompany(const CnpjRoot& root) const;

    // The company's row of InfCadc, InfEmpc or InfRegc; empty when it has none.
    StoreResult readRow(const QString& table, const CnpjRoot& root, StoredRow& row) const;
    // The company's justifications joined with its InfCadc row, by error code.
    StoreResult readPrintedJustifications(const CnpjRoot& root, QList<StoredRow>& rows) const;

    // --- Creating, copying in, importing, deleting and marking ---

    // --- Justifications ---

private:
    SqlDatabase& m_db;

    std::optional<QList<CompanyRow>> readCompanyRows(const QString& sql,
                                                     const QVariantMap& params = {}) const;
    StoreResult readStoredRows(const QString& sql, const CnpjRoot& root,
                               QList<StoredRow>& rows) const;
};
