#include "core/store/door/CompanyRecords.h"

#include "core/store/sql/DataSet.h"
#include "core/store/sql/Transaction.h"
#include "formats/table/QuestionnaireTables.h"

namespace
{

// The text of the company's justification of the code; null when there is none.
QVariant storedText(SqlDatabase& db, const CnpjRoot& root, const QString& code)
{
    QVariant text;
    readRows(db,
             QStringLiteral(
                 "select JUSTERRO from InfJust where EMPRESA = :pEmpresa and CODERRO = :pErro"),
             {{QStringLiteral("pEmpresa"), root.text()}, {QStringLiteral("pErro"), code}},
             [&text](const SqlStatement& row) { text = row.value(0).toString(); });
    return text;
}

} // namespace

CompanyRecords::JustificationLookup CompanyRecords::hasJustification(const CnpjRoot& root,
                                                                     const QString& code)
{
    SqlStatement query =
        m_db.prepare(QStringLiteral("select * from InfJust where empresa= :xempresa"));
    if (!query.isValid())
        return {StoreResult::failure(query.error())};
    query.bind(QStringLiteral("xempresa"), root.text());
    int codeColumn = 0;
    while (codeColumn < query.columnCount() &&
           query.columnName(codeColumn).compare(QStringLiteral("CODERRO"), Qt::CaseInsensitive) !=
               0)
        ++codeColumn;
    for (;;) {
        switch (query.step()) {
        case SqlStatement::Step::Row:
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
    SqlStatement insert =
        m_db.prepare(QStringLiteral("insert into InfJust(AnoPesq,Empresa,CodErro,JustErro,MsgErro) "
                                    "Values(:anopesq, :empresa, :coderro, :justerro, :msgerro)"));
    insert.bind(QStringLiteral("anopesq"), referenceYear);
    insert.bind(QStringLiteral("empresa"), root.text());
    insert.bind(QStringLiteral("coderro"), code);
    insert.bind(QStringLiteral("justerro"), text);
    insert.bind(QStringLiteral("msgerro"), message);
    return changeJustification(insert, root, code);
}

StoreResult CompanyRecords::updateJustification(const CnpjRoot& root, const QString& code,
                                                const QString& text)
{
    SqlStatement update = m_db.prepare(QStringLiteral(
        "Update InfJust\nset Justerro =:pjust\nWhere empresa =:Pempresa\nAnd Coderro = :perro"));
    update.bind(QStringLiteral("pjust"), text);
    update.bind(QStringLiteral("Pempresa"), root.text());
    update.bind(QStringLiteral("perro"), code);
    return changeJustification(update, root, code);
}

StoreResult CompanyRecords::deleteJustification(const CnpjRoot& root, const QString& code)
{
    SqlStatement remove = m_db.prepare(
        QStringLiteral(" Delete From InfJust  Where coderro =:perro and empresa = :pempresa"));
    remove.bind(QStringLiteral("perro"), code);
    remove.bind(QStringLiteral("pempresa"), root.text());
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
    change.before = storedText(m_db, root, code);
    if (StoreResult r = statement.run(); !r)
        return r;
    change.after = storedText(m_db, root, code);
    if (change.before != change.after)
        if (StoreResult r = recordChanges(root, {change}); !r)
            return r;
    return together.commit();
}

StoreResult CompanyRecords::openJustificationsByCode(DataSet& justifications, const CnpjRoot& root)
{
    justifications.close();
    justifications.setSql(
        QStringLiteral("Select * from InfJust where empresa =:pempresa Order by CodErro"));
    justifications.setParam(QStringLiteral("pempresa"), root.text());
    return justifications.open();
}
