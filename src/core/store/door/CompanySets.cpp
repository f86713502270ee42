/*
 * Sets up and reopens the data sets over one company's rows or the whole list. companySet gives a
 * set its statement but no company; openCompanyRows supplies pEmpresa and reads, and can be called
 * again for another company. openCompanyList borrows the InfCadc set for one read without a
 * parameter.
 */
#include "core/store/door/CompanyRecords.h"

#include "core/store/sql/DataSet.h"
#include "core/store/sql/StoreConnection.h"
#include "formats/table/QuestionnaireTables.h"

namespace
{

const QString companyParameter = QStringLiteral("pEmpresa");

QString companyRowsStatement(const QString& table)
{
    return QStringLiteral("Select * from %1\nWhere Empresa=:pEmpresa").arg(table);
}

const QString damagedTableHint = QStringLiteral(
    "\r\nA tabela está danificada: use \"Reparar Banco de Dados\" no menu Ferramentas.");

// The statement the registration set goes back to after the company list, in
// the spelling it always had; parameter names match ignoring case, so this is
// pEmpresa as well.
const QString registrationRowsStatement =
    QStringLiteral("Select * from InfCadc Where Empresa =:pempresa ");

} // namespace

DataSet* CompanyRecords::companySet(const QString& name, const QString& table,
                                    QObject* parent) const
{
    // The schema pointer is dereferenced at once, so the table must be one QuestionnaireTables
    // knows.
    auto* set = new DataSet(name, m_db, *QuestionnaireTables::schema(table), parent);
    set->setSql(companyRowsStatement(table));
    return set;
}

StoreResult CompanyRecords::openCompanyRows(DataSet& set, const CnpjRoot& root)
{
    set.close();
    set.setParam(companyParameter, root.text());
    return set.open();
}

QString CompanyRecords::openFailureMessage(const QString& table, const StoreResult& failure)
{
    QString message = failure.inUse ? StoreConnection::inUseMessage(table)
                                    : QStringLiteral("Não foi possível abrir a tabela ") + table;
    // The hint follows either message, on a line of its own.
    if (failure.isDamage())
        message += damagedTableHint;
    return message;
}

StoreResult CompanyRecords::openCompanyList(DataSet& registrations)
{
    registrations.close();
    registrations.setSql(companyListStatement());
    StoreResult r = registrations.open();
    // Put back even when the open failed; otherwise the next openCompanyRows would run the list
    // statement and load every company.
    registrations.setSql(registrationRowsStatement);
    return r;
}
