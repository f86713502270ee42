/*
 * Builds the starting values of a new company and does the writes that cover its rows: deleting,
 * marking and copying the previous regionalization. Change and JoinedChange wrap the store's
 * transactions, so their users need not see those classes. Undoing works in two ways:
 * deleteCompany rolls back a whole transaction, while copyPreviousRegionalization uses a
 * savepoint, which can sit inside a transaction the caller already has open.
 */
#include "core/store/door/CompanyRecords.h"

#include "core/app/ProgramConstants.h"
#include "core/store/door/CopiedRows.h"
#include "core/store/door/RegionalizationCopy.h"
#include "core/store/sql/Transaction.h"
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"

namespace
{

const QString savepoint = QStringLiteral("regionalizacao");

} // namespace

CompanyRecords::Change::Change(CompanyRecords& records)
    : m_transaction(std::make_unique<Transaction>(records.m_db))
{
    // A constructor cannot return the failure, so the message is kept for beginFailure(), which
    // the caller must check before writing.
    if (!m_transaction->begun())
        m_beginFailure = records.m_db.lastError();
}

// Defined here and not in the header, where Transaction is only declared: unique_ptr needs the
// complete type to delete it.
CompanyRecords::Change::~Change() = default;

StoreResult CompanyRecords::Change::commit()
{
    return m_transaction->commit();
}

CompanyRecords::JoinedChange::JoinedChange(CompanyRecords& records)
    : m_transaction(std::make_unique<JoinedTransaction>(records.m_db))
{
}

CompanyRecords::JoinedChange::~JoinedChange() = default;

const StoreResult& CompanyRecords::JoinedChange::begun() const
{
    return m_transaction->begun();
}

StoreResult CompanyRecords::JoinedChange::commit()
{
    return m_transaction->commit();
}

CompanyRecords::FieldValues CompanyRecords::setUpValues(Origin origin, const CnpjRoot& root,
                                                        const QString& surveyYear)
{
    FieldValues values = keyValues(root, surveyYear);
    // A registered company gets eight values: two keys, four media at "0", the mark and the import
    // flag at 0. One from a layout file gets four, with the flag at 1.
    if (origin == Origin::Registered) {
        const QString unused = QStringLiteral("0");
        for (const char* medium : {"UTILCD", "UTILDISK", "UTILINTERNET", "UTILEMAIL"})
            values.append({QString::fromLatin1(medium), unused});
    }
    values.append({QuestionnaireColumns::MARCAERRO, errorMark});
    values.append({QuestionnaireColumns::IND_IMPORTADO, origin == Origin::LayoutFile ? 1 : 0});
    return values;
}

CompanyRecords::FieldValues CompanyRecords::keyValues(const CnpjRoot& root,
                                                      const QString& surveyYear)
{
    return {{QuestionnaireColumns::ANOPESQ, surveyYear},
            {QuestionnaireColumns::EMPRESA, root.text()}};
}

std::optional<CompanyRecords::WriteFailure> CompanyRecords::deleteCompany(const CnpjRoot& root)
{
    Change change(*this);
    if (!change.beginFailure().isEmpty())
        return WriteFailure{QString(), change.beginFailure()};
    // A failure at the third table returns without a commit, and change, going out of scope,
    // brings back the rows of the first two.
    for (const QString& table : QuestionnaireTables::storeTables()) {
        if (StoreResult removed = removeRows(table, root); !removed)
            return WriteFailure{table, removed.message};
    }
    if (StoreResult committed = change.commit(); !committed)
        return WriteFailure{QString(), committed.message};
    return std::nullopt;
}

StoreResult CompanyRecords::writeErrorMark(const CnpjRoot& root, bool marked)
{
    SqlStatement mark = m_db.prepare(
        QStringLiteral("Update InfCadc Set MARCAERRO = :pMarcaErro Where Empresa = :pEmpresa"));
    // Clearing the mark writes null, not an empty string.
    mark.bind(QStringLiteral("pMarcaErro"), marked ? QVariant(errorMark) : QVariant());
    mark.bind(QStringLiteral("pEmpresa"), root.text());
    return mark.run();
}

std::optional<bool> CompanyRecords::holdsRows(const QString& table, const CnpjRoot& root)
{
    // Stays false when the query returns no row; a failed read gives nothing instead, so the
    // caller must tell the two apart.
    bool found = false;
    if (!readRows(m_db, QStringLiteral("Select 1 from %1 Where Empresa = :pEmpresa").arg(table),
                  {{QStringLiteral("pEmpresa"), root.text()}},
                  [&found](const SqlStatement&) { found = true; }))
        return std::nullopt;
    return found;
}

bool CompanyRecords::deleteRows(const QString& table, const CnpjRoot& root)
{
    return bool(removeRows(table, root));
}

StoreResult CompanyRecords::removeRows(const QString& table, const CnpjRoot& root)
{
    SqlStatement remove =
        m_db.prepare(QStringLiteral("Delete From %1 Where empresa = :pEmpresa").arg(table));
    remove.bind(QStringLiteral("pEmpresa"), root.text());
    return remove.run();
}

std::optional<bool> CompanyRecords::copyPreviousRegionalization(const CnpjRoot& root)
{
    // An older copy is replaced as a whole or not at all, and the caller's
    // other writes stay.
    if (!m_db.exec(QStringLiteral("SAVEPOINT ") + savepoint))
        return std::nullopt;
    RegionalizationCopy copy(m_db, previousRegionalization(Program::surveyYear));
    bool copied = false;
    const bool done = bool(copy.run(root, copied));
    // ROLLBACK TO undoes the writes but leaves the savepoint open, so the RELEASE below runs on
    // both paths.
    if (!done)
        m_db.exec(QStringLiteral("ROLLBACK TO ") + savepoint);
    m_db.exec(QStringLiteral("RELEASE ") + savepoint);
    // An optional holding false means no row was copied, which is not a failure; testing the
    // optional alone would take it for a copy.
    return done ? std::optional<bool>(copied) : std::nullopt;
}
