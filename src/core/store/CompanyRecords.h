#pragma once

#include "formats/common/Cnpj.h"
#include "core/store/SqlDatabase.h"

#include <QSet>
#include <QString>

class DataSet;
class SqlDatabase;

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

    // --- Creating, copying in, importing, deleting and marking ---

    // --- Justifications ---

    struct JustificationLookup {
        StoreResult result;
        bool found = false;
    };
    // Whether the company has a justification of the code.
    JustificationLookup hasJustification(const QString& root, const QString& code);
    // The codes the company has justified; the engine's message when InfJust
    // cannot be read.
    struct JustifiedCodes {
        StoreResult result;
        QSet<QString> codes;
    };
    JustifiedCodes justifiedCodes(const QString& root);
    // One row per company and code: the table's key refuses a second one.
    StoreResult insertJustification(const QString& referenceYear, const QString& root,
                                    const QString& code, const QString& text,
                                    const QString& message);
    StoreResult updateJustification(const QString& root, const QString& code, const QString& text);
    StoreResult deleteJustification(const QString& root, const QString& code);
    // Reopens the data module's justification set on the company's rows, by
    // code, for the justification chapter; the set keeps that statement.
    static StoreResult openJustificationsByCode(DataSet& justifications, const QString& root);

private:
    SqlDatabase& m_db;
};
