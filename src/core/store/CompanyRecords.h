#pragma once

#include "formats/common/Cnpj.h"

#include <QString>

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

private:
    SqlDatabase& m_db;
};
