/*
 * Replaces a company's survey-year rows in InfRegc_Imp with the reference rows of the previous
 * survey year. The constructor prepares three statements, prepared() tells whether they can be
 * used, and each run() looks for a reference row, deletes the old rows and inserts the new. The
 * statements are kept between runs, so each is reset before it is bound again.
 */
#include "core/store/door/RegionalizationCopy.h"

#include "core/app/ProgramConstants.h"
#include "core/store/door/CopiedRows.h"

namespace
{

const QString reference = QStringLiteral("Infregc_Imp_sel");

} // namespace

RegionalizationCopy::RegionalizationCopy(SqlDatabase& db,
                                         const QList<CompanyRecords::CopiedColumn>& columns)
    : m_columns(columns),
      m_found(db.prepare(QStringLiteral(
          "select 1 from Infregc_Imp_sel where empresa = :pEmpresa and anopesq = :pAnoPesq"))),
      m_remove(db.prepare(QStringLiteral(
          "DELETE FROM INFREGC_IMP WHERE ANOPESQ = :pAnoPesq AND EMPRESA = :pEmpresa "))),
      m_insert(
          db.prepare(CopiedRows::insertSelect(QStringLiteral("InfRegc_Imp"), columns, reference,
                                              QStringLiteral(" and anopesq = :pAnoPesq"))))
{
}

// The constructor has no result to return, so a caller learns here, before the first run, whether
// a statement failed.
StoreResult RegionalizationCopy::prepared() const
{
    for (const SqlStatement* statement : {&m_found, &m_remove, &m_insert}) {
        if (!statement->isValid())
            return statement->failure();
    }
    return StoreResult::success();
}

StoreResult RegionalizationCopy::run(const CnpjRoot& root, bool& copied)
{
    // Cleared first, so that each early return, failure or not, reports nothing copied.
    copied = false;
    m_found.reset();
    m_found.bind(QStringLiteral("pEmpresa"), root.text());
    m_found.bind(QStringLiteral("pAnoPesq"), Program::previousSurveyYear());
    const SqlStatement::Step found = m_found.step();
    // Only the existence of a row matters; the reset ends the read before the table writes begin.
    m_found.reset();
    if (found == SqlStatement::Step::Error)
        return m_found.failure();
    // Without a reference row the company keeps its survey-year rows, and this counts as success.
    if (found == SqlStatement::Step::Done)
        return StoreResult::success();

    m_remove.reset();
    m_remove.bind(QStringLiteral("pAnoPesq"), Program::surveyYear);
    m_remove.bind(QStringLiteral("pEmpresa"), root.text());
    if (StoreResult removed = m_remove.run(); !removed)
        return removed;
    m_insert.reset();
    CopiedRows::bind(m_insert, m_columns, root);
    m_insert.bind(QStringLiteral("pAnoPesq"), Program::previousSurveyYear());
    if (StoreResult inserted = m_insert.run(); !inserted)
        return inserted;
    copied = true;
    return StoreResult::success();
}
