/*
 * Reads and writes one company's justifications, the texts kept in InfJust per company and error
 * code. The lookups query the table directly, while insertJustification, updateJustification and
 * deleteJustification prepare and bind their statement and hand it to changeJustification. That
 * method runs it inside a joined transaction and reads the text before and after, so the change
 * and its history row land together. A new write to InfJust has to take the same route, or the
 * history will miss it.
 */
#include "core/store/door/CompanyRecords.h"

#include "core/store/sql/DataSet.h"
#include "core/store/sql/Transaction.h"
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"

namespace
{

// The text of the company's justification of the code; null when there is none.
QVariant storedText(SqlDatabase& db, const CnpjRoot& root, const QString& code)
{
    // A null variant stands for no row. A row turns it into a string, even an empty one, so an
    // empty text still differs from no justification when the two are compared.
    QVariant text;
    readRows(db,
             QStringLiteral(
                 "select JUSTERRO from InfJust where EMPRESA = :pEmpresa and CODERRO = :pCodErro"),
             {{QStringLiteral("pEmpresa"), root.text()}, {QStringLiteral("pCodErro"), code}},
             [&text](const SqlStatement& row) { text = row.value(0).toString(); });
    return text;
}

} // namespace

CompanyRecords::JustificationLookup CompanyRecords::hasJustification(const CnpjRoot& root,
                                                                     const QString& code)
{
    SqlStatement query =
        m_db.prepare(QStringLiteral("select * from InfJust where empresa= :pEmpresa"));
    if (!query.isValid())
        return {StoreResult::failure(query.error())};
    query.bind(QStringLiteral("pEmpresa"), root.text());
    // The column is found by name because select * leaves its place to the table; with CODERRO
    // third, the loop stops at 2.
    int codeColumn = 0;
    while (
        codeColumn < query.columnCount() &&
        query.columnName(codeColumn).compare(QuestionnaireColumns::CODERRO, Qt::CaseInsensitive) !=
            0)
        ++codeColumn;
    for (;;) {
        switch (query.step()) {
        case SqlStatement::Step::Row:
            // The code is compared here and not in the SQL, so the match is exact, case included;
            // the first match ends the read.
            if (query.value(codeColumn).toString() == code)
                return {StoreResult::success(), true};
            continue;
        case SqlStatement::Step::Done:
            return {StoreResult::success(), false};
        case SqlStatement::Step::Error:
            return {StoreResult::failure(query.error())};
        }
    }
}

CompanyRecords::JustifiedCodes CompanyRecords::justifiedCodes(const CnpjRoot& root)
{
    // A failure part-way leaves the codes read so far in the set, so the caller has to look at the
    // result before using them.
    JustifiedCodes justified;
    if (!readRows(m_db, QStringLiteral("select CODERRO from InfJust where EMPRESA = :pEmpresa"),
                  {{QStringLiteral("pEmpresa"), root.text()}},
                  [&justified](const SqlStatement& row) {
                      justified.codes.insert(row.value(0).toString());
                  }))
        justified.result = StoreResult::failure(m_db.lastError());
    return justified;
}

StoreResult CompanyRecords::insertJustification(const QString& referenceYear, const CnpjRoot& root,
                                                const QString& code, const QString& text,
                                                const QString& message)
{
    SqlStatement insert = m_db.prepare(
        QStringLiteral("insert into InfJust(AnoPesq,Empresa,CodErro,JustErro,MsgErro) "
                       "Values(:pAnoPesq, :pEmpresa, :pCodErro, :pJustErro, :pMsgErro)"));
    insert.bind(QStringLiteral("pAnoPesq"), referenceYear);
    insert.bind(QStringLiteral("pEmpresa"), root.text());
    insert.bind(QStringLiteral("pCodErro"), code);
    insert.bind(QStringLiteral("pJustErro"), text);
    insert.bind(QStringLiteral("pMsgErro"), message);
    return changeJustification(insert, root, code);
}

StoreResult CompanyRecords::updateJustification(const CnpjRoot& root, const QString& code,
                                                const QString& text)
{
    SqlStatement update =
        m_db.prepare(QStringLiteral("Update InfJust\nset Justerro =:pJustErro\nWhere empresa "
                                    "=:pEmpresa\nAnd Coderro = :pCodErro"));
    update.bind(QStringLiteral("pJustErro"), text);
    update.bind(QStringLiteral("pEmpresa"), root.text());
    update.bind(QStringLiteral("pCodErro"), code);
    return changeJustification(update, root, code);
}

StoreResult CompanyRecords::deleteJustification(const CnpjRoot& root, const QString& code)
{
    SqlStatement remove = m_db.prepare(
        QStringLiteral(" Delete From InfJust  Where coderro =:pCodErro and empresa = :pEmpresa"));
    remove.bind(QStringLiteral("pCodErro"), code);
    remove.bind(QStringLiteral("pEmpresa"), root.text());
    return changeJustification(remove, root, code);
}

// The text as it was and as the statement left it go to the history, when they differ.
StoreResult CompanyRecords::changeJustification(SqlStatement& statement, const CnpjRoot& root,
                                                const QString& code)
{
    JoinedTransaction together(m_db);
    if (!together.begun())
        return together.begun();
    HistoryEntry change;
    change.kind = HistoryEntry::Kind::Justification;
    change.table = QuestionnaireTables::InfJust;
    change.field = code;
    // Has to be read before the statement runs, which may overwrite or remove the text. An insert
    // finds null here; a delete finds null afterwards.
    change.before = storedText(m_db, root, code);
    if (StoreResult r = statement.run(); !r)
        return r;
    change.after = storedText(m_db, root, code);
    // An update from "a" to "a", or one that meets no row, leaves both equal and writes no history
    // row, yet still goes on to the commit.
    if (change.before != change.after)
        if (StoreResult r = recordChanges(root, {change}); !r)
            return r;
    // Reached when the write and any history row succeeded; the returns above leave without
    // committing.
    return together.commit();
}

StoreResult CompanyRecords::openJustificationsByCode(DataSet& justifications, const CnpjRoot& root)
{
    // The set is closed before its statement changes and opened once the company is bound.
    justifications.close();
    justifications.setSql(
        QStringLiteral("Select * from InfJust where empresa =:pEmpresa Order by CodErro"));
    justifications.setParam(QStringLiteral("pEmpresa"), root.text());
    return justifications.open();
}
