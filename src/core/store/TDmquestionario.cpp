/*
 * Keeps the connection to the questionnaire store, the data sets of the current company and the
 * rules by which edits reach the tables. Opening the store comes first and leaves the company list
 * in QryCad; switching to a company then reopens the four company sets on its root. Edited rows
 * end in one routine that settles the error mark, writes rows and history entries in one
 * transaction and only then marks the sets as written. A batch object holds failure messages back
 * so that several failed saves give one. Tables can be detached and attached again with the folder
 * and password kept from the opening.
 */
#include "core/store/TDmquestionario.h"
#include "core/store/CompanyRecords.h"

#include "core/app/Interaction.h"
#include "core/store/StoreConnection.h"
#include "core/store/TableFiles.h"
#include "core/store/TableRepair.h"
#include "core/store/Transaction.h"
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"

#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>
#include <utility>

namespace
{

// Set back after the company list is read, in the spelling it always had;
// parameter names match ignoring case, so this is pEmpresa as well.
const QString companySql = QStringLiteral("Select * from InfCadc Where Empresa =:pempresa ");

// The error mark of a questionnaire that still has to pass the critique.
const QString errorMarkField = QuestionnaireColumns::MARCAERRO;
const QString machineField = QStringLiteral("NOMEMAQ");

const QString damagedTableHint = QStringLiteral(
    "\r\nA tabela está danificada: use \"Reparar Banco de Dados\" no menu Ferramentas.");

// The process has one default connection; a second one is a programming error.
bool connectionRegistered = false;

// The engine's own words for a file whose pages do not decrypt or make sense.
bool isDamage(const StoreResult& result)
{
    // The whole message text is compared, so a result whose message carries anything besides
    // SQLite's own words does not count as damage.
    return result.message == QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)) ||
           result.message == QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB));
}

} // namespace

TDmquestionario::TDmquestionario(Interaction& interaction, QObject* parent)
    : QObject(parent), m_interaction(interaction)
{
    // The assertion acts only in builds that keep assertions. The destructor lowers the flag
    // again, so a new object may follow once the earlier one is gone.
    Q_ASSERT_X(!connectionRegistered, "TDmquestionario", "dbQovCom is already registered");
    connectionRegistered = true;
    using namespace QuestionnaireTables;
    // The table must have a known schema, since the pointer is dereferenced unchecked. Each set
    // becomes a direct child of this object, which is how the destructor finds it.
    auto makeSet = [this](const QString& name, const QString& table, const QString& sql) {
        auto* set = new DataSet(name, m_db, *schema(table), this);
        set->setSql(sql);
        return set;
    };
    m_qryCad = makeSet(QStringLiteral("QryCad"), InfCadc,
                       QStringLiteral("Select * From InfCadc\nWhere Empresa=:pEmpresa"));
    m_qryEmp = makeSet(QStringLiteral("QryEmp"), InfEmpc,
                       QStringLiteral("Select * from InfEmpc\nWhere Empresa=:pEmpresa"));
    m_qryReg = makeSet(QStringLiteral("QryReg"), InfRegc,
                       QStringLiteral("Select * from InfRegc\nWhere Empresa=:pEmpresa"));
    m_qryJust = makeSet(QStringLiteral("QryJust"), InfJust,
                        QStringLiteral("Select * from InfJust\nWhere Empresa=:pEmpresa"));
    m_qryRegImp = makeSet(QStringLiteral("qryReg_Imp"), InfRegc_Imp,
                          QStringLiteral("Select * from InfRegc_Imp\nWhere Empresa=:pEmpresa"));
    m_totals = new AutomaticTotals(*m_qryEmp, *m_qryReg, this);
}

// The sets are deleted by hand because QObject deletes its children in the base destructor, after
// the member m_db has already been destroyed.
TDmquestionario::~TDmquestionario()
{
    // Data sets go before the connection they read from.
    qDeleteAll(findChildren<DataSet*>(Qt::FindDirectChildrenOnly));
    m_db.close();
    connectionRegistered = false;
}

// Three results are possible: not connected, when the open fails and the rest is skipped;
// connected with companiesRegistered telling whether the list has rows; and connected with
// companiesRegistered left at its default, when InfCadc cannot be read. The user is told of both
// failures here.
TDmquestionario::OpenOutcome TDmquestionario::openStore(const QString& storeFolder,
                                                        const QString& tablePassword)
{
    OpenOutcome outcome;
    m_storeFolder = storeFolder;
    m_password = tablePassword;
    // This has to come before the open: the recovery may rename table files, and no table may be
    // attached while that happens.
    for (const QString& table : QuestionnaireTables::questionnaireTables())
        TableRepair::recoverInterrupted(storeFolder, table);
    if (StoreResult opened = StoreConnection::open(m_db, storeFolder, tablePassword); !opened) {
        m_interaction.error(opened.message);
        return outcome;
    }
    m_connected = true;
    outcome.connected = true;

    if (openCompanyList())
        outcome.companiesRegistered = !m_qryCad->isEmpty();
    else
        m_interaction.error(QStringLiteral("Não foi possível abrir a tabela InfCadc"));
    return outcome;
}

// QryCad serves two statements: the full list here and one company elsewhere. The company
// statement goes back even when the open fails, because switchToCompany sets only the parameter
// and opens with whatever statement it finds.
StoreResult TDmquestionario::openCompanyList()
{
    m_qryCad->close();
    m_qryCad->setSql(CompanyRecords::companyListStatement());
    StoreResult r = m_qryCad->open();
    m_qryCad->setSql(companySql);
    return r;
}

QStringList TDmquestionario::dataFiles(const QString& storeFolder)
{
    QStringList files{TableFiles::dataFile(storeFolder, referenceFile)};
    for (const QString& table : QuestionnaireTables::storeTables())
        files << TableFiles::dataFile(storeFolder, table);
    return files;
}

// QryRegImp is not in this list, so switchToCompany neither closes nor reopens it;
// closeCompanySets has to close it by itself.
QList<DataSet*> TDmquestionario::companyDataSets()
{
    return {m_qryCad, m_qryEmp, m_qryReg, m_qryJust};
}

void TDmquestionario::closeCompanySets()
{
    for (DataSet* set : companyDataSets())
        set->close();
    m_qryRegImp->close();
}

QString TDmquestionario::inUseMessage(const QString& table)
{
    return QStringLiteral("A tabela %1 está em uso por outro programa.\r\n"
                          "Aguarde o fim da outra operação e tente de novo.")
        .arg(table);
}

CompanyRecords TDmquestionario::companyRecords()
{
    return CompanyRecords(m_db);
}

// A table that fails to open does not stop the others: the loop goes on, and each failure gives
// its own message. After an error some sets may therefore be open on the new company while others
// stay closed.
void TDmquestionario::switchToCompany(const QString& root)
{
    for (DataSet* set : companyDataSets()) {
        set->close();
        set->setParam(QStringLiteral("pEmpresa"), root);
        if (StoreResult r = set->open(); !r) {
            QString message =
                r.inUse ? inUseMessage(set->schema().name)
                        : QStringLiteral("Não foi possível abrir a tabela ") + set->schema().name;
            if (isDamage(r))
                message += damagedTableHint;
            m_interaction.error(message);
        }
    }
}

// True means that a row was written. False covers both a set with nothing being edited and a
// failed save, so a caller cannot take false alone as an error.
bool TDmquestionario::savePending(DataSet& set)
{
    if (!set.isEditing())
        return false;
    if (StoreResult r = writeRows({&set}); !r) {
        if (m_batchingSaves) {
            // Within a batch a set has one entry however often its save fails. The first message
            // is kept and the list of lost fields is replaced: if QryEmp fails with field A
            // unsaved and later with A and B, the report names A and B once.
            const auto same =
                std::find_if(m_saveFailures.begin(), m_saveFailures.end(),
                             [&set](const SaveFailure& f) { return f.set == set.name(); });
            if (same == m_saveFailures.end())
                m_saveFailures.append({set.name(), r.message, r.inUse, typedUnsaved(set)});
            else
                same->unsaved = typedUnsaved(set);
            return false;
        }
        m_interaction.error(
            r.inUse ? inUseMessage(set.schema().name)
                    : QStringLiteral("Não foi possível efetuar a gravação de: ") + set.name() +
                          QStringLiteral("\r\ncom a seguinte mensagem: \r\n") + r.message);
        return false;
    }
    return true;
}

// The modified rows go into one writeRows call, so they are committed together or not at all. With
// nothing modified the answer is true. On failure the reason is dropped and no message is shown,
// which leaves telling the user to the caller.
bool TDmquestionario::saveEditedRows()
{
    QList<DataSet*> edited;
    for (DataSet* set : {m_qryCad, m_qryEmp, m_qryReg}) {
        if (set->isModified())
            edited.append(set);
    }
    return edited.isEmpty() || writeRows(edited);
}

bool TDmquestionario::isQuestionnaireRow(const DataSet& set) const
{
    return &set == m_qryCad || &set == m_qryEmp || &set == m_qryReg;
}

// The list is taken by value because the QryCad row may be added to it: a value edited in another
// table raises the error mark in QryCad, and both must reach the store in the same transaction.
StoreResult TDmquestionario::writeRows(QList<DataSet*> sets)
{
    DataSet& cad = *m_qryCad;
    // Only fields other than the error mark and NOMEMAQ count as an edit. A row whose sole unsaved
    // field is NOMEMAQ leaves the mark alone, while one with NOMEMAQ and a typed value raises it.
    const bool editsValues = std::any_of(sets.cbegin(), sets.cend(), [this](const DataSet* set) {
        if (!isQuestionnaireRow(*set))
            return false;
        QStringList fields = set->unsavedFields();
        for (const QString& bookkeeping : {errorMarkField, machineField})
            fields.removeAll(bookkeeping);
        return !fields.isEmpty();
    });
    // A mark the caller has just assigned (the close's critique) is its to decide.
    if (editsValues && cad.text(errorMarkField) != CompanyRecords::errorMark &&
        !cad.unsavedFields().contains(errorMarkField) && cad.edit())
        cad.setValue(errorMarkField, CompanyRecords::errorMark);
    // A mark that has not reached the table yet goes with the next save.
    if (!sets.contains(&cad) && cad.unsavedFields().contains(errorMarkField))
        sets.append(&cad);

    if (!m_db.isOpen())
        return StoreResult::failure(QStringLiteral("O banco de dados não está aberto"));
    // Inside a transaction of the caller, the rows become part of it.
    JoinedTransaction transaction(m_db);
    if (!transaction.begun())
        return transaction.begun();
    // The history entries are worked out while the set still tells saved from unsaved values, so
    // this must stay ahead of written(). Any failure returns before the commit, and no set is then
    // marked as written.
    for (DataSet* set : sets) {
        if (StoreResult r = set->write(); !r)
            return r;
        if (StoreResult r = companyRecords().recordChanges(set->text(QuestionnaireColumns::EMPRESA),
                                                           recordedChanges(*set));
            !r)
            return r;
    }
    if (StoreResult r = transaction.commit(); !r)
        return r;
    for (DataSet* set : sets)
        set->written();
    Q_EMIT dataWritten();
    return StoreResult::success();
}

// What the user typed and lost: the store's own totals follow from it.
QStringList TDmquestionario::typedUnsaved(const DataSet& set)
{
    QStringList fields = set.unsavedFields();
    fields.removeAll(errorMarkField);
    removeTotals(fields);
    return fields;
}

// The targets of both rule lists are removed whichever set the fields came from; a name that is
// not in the list changes nothing.
void TDmquestionario::removeTotals(QStringList& fields)
{
    for (const QList<TotalRule>* rules :
         {&AutomaticTotals::economicRules(), &AutomaticTotals::regionalRules()}) {
        for (const TotalRule& rule : *rules)
            fields.removeAll(rule.target);
    }
}

// The values a questionnaire row changes, as the history keeps them: the
// bookkeeping fields and the store's own totals follow from the others.
QList<HistoryEntry> TDmquestionario::recordedChanges(const DataSet& set) const
{
    // Only a row in the Edit state has earlier values to compare with, so a newly inserted row
    // gives no entries here.
    QList<HistoryEntry> changes;
    if (!isQuestionnaireRow(set) || set.state() != DataSet::State::Edit)
        return changes;
    QStringList fields = set.unsavedFields();
    for (const QString& bookkeeping : {errorMarkField, machineField})
        fields.removeAll(bookkeeping);
    removeTotals(fields);
    for (const QString& field : std::as_const(fields)) {
        const int index = set.fieldIndex(field);
        HistoryEntry change;
        change.table = set.schema().name;
        change.field = field;
        // Both values are compared as text below, so a number 5 typed again as "5" is not recorded
        // as a change.
        change.before = set.savedValue(index);
        change.after = set.value(index);
        // A text emptied is the same as one never typed.
        if (change.before.toString() != change.after.toString() ||
            change.before.isNull() != change.after.isNull())
            changes.append(std::move(change));
    }
    return changes;
}

// Batches may be nested. The flag is read before it is raised, so only the outermost object finds
// it down and becomes the one that reports at its end.
TDmquestionario::SaveBatch::SaveBatch(TDmquestionario& dm) : m_dm(dm), m_outer(!dm.m_batchingSaves)
{
    m_dm.m_batchingSaves = true;
}

TDmquestionario::SaveBatch::~SaveBatch()
{
    if (!m_outer)
        return;
    // The flag goes down before the report, so a save made while the message is shown reports its
    // own failure instead of joining a batch that has ended.
    m_dm.m_batchingSaves = false;
    m_dm.reportSaveFailures();
}

void TDmquestionario::reportSaveFailures()
{
    if (m_saveFailures.isEmpty())
        return;
    // The list is emptied before the message appears, so a failure that arises meanwhile starts a
    // new list and nothing is reported twice.
    const QList<SaveFailure> failures = std::exchange(m_saveFailures, {});
    QStringList sets;
    QStringList unsaved;
    for (const SaveFailure& failure : failures) {
        sets << failure.set;
        unsaved << failure.unsaved;
    }
    // The first failure decides the wording and supplies the reason for all; the reasons of later
    // ones are not shown, though their unsaved fields are still listed below.
    QString text = failures.first().inUse
                       ? inUseMessage(sets.first())
                       : QStringLiteral("Não foi possível efetuar a gravação de: ") +
                             sets.join(QStringLiteral(", ")) +
                             QStringLiteral("\r\ncom a seguinte mensagem: \r\n") +
                             failures.first().message;
    if (!unsaved.isEmpty())
        text +=
            QStringLiteral("\r\n\r\nValores não gravados: ") + unsaved.join(QStringLiteral(", "));
    m_interaction.error(text);
}

void TDmquestionario::postIfEditing(DataSet& set)
{
    if (set.isEditing())
        set.post();
}

// Column 1 of database_list is the schema name. Tables are attached under their own names, and
// SQLite compares schema names without regard to case, as is done here.
bool TDmquestionario::isAttached(const QString& table)
{
    SqlStatement list = m_db.prepare(QStringLiteral("PRAGMA database_list"));
    while (list.step() == SqlStatement::Step::Row) {
        if (list.value(1).toString().compare(table, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

StoreResult TDmquestionario::detachTable(const QString& table)
{
    return isAttached(table) ? m_db.detach(table) : StoreResult::success();
}

// Attaching a table that is already there succeeds without doing anything, as detaching an absent
// one does. openStore must have run, since the folder and password come from it.
StoreResult TDmquestionario::attachTable(const QString& table)
{
    if (isAttached(table))
        return StoreResult::success();
    const QString file = TableFiles::dataFile(m_storeFolder, table);
    // SQLite by default creates an empty database when the attached file is missing, so existence
    // is tested first to turn that case into a clear failure.
    if (!QFileInfo::exists(file))
        return StoreResult::failure(QStringLiteral("A tabela %1 não existe").arg(table));
    return m_db.attach(file, table, m_password);
}

// The company is taken from the current row of QryCad rather than from the parameter set earlier,
// so QryCad must already stand on the right company.
bool TDmquestionario::reopenJustifications()
{
    m_qryJust->close();
    m_qryJust->setParam(QStringLiteral("pEmpresa"), m_qryCad->text(QuestionnaireColumns::EMPRESA));
    if (m_qryJust->open())
        return true;
    m_interaction.error(QStringLiteral("Erro na abertura da Query InfJust"));
    return false;
}

// False has one meaning: checkOnly was asked and a justification for the code exists. Without
// checkOnly a justification found is deleted and the answer is true, as it is when none exists,
// when InfJust cannot be opened and when the deletion fails.
bool TDmquestionario::checkJustification(const QString& errorCode, bool checkOnly)
{
    if (!m_qryJust->isOpen() && !reopenJustifications())
        return true;
    const int codeField = m_qryJust->fieldIndex(QuestionnaireColumns::CODERRO);
    for (m_qryJust->first(); !m_qryJust->atEnd(); m_qryJust->next()) {
        if (m_qryJust->value(codeField).toString() != errorCode)
            continue;
        if (checkOnly)
            return false;
        SqlStatement remove =
            m_db.prepare(QStringLiteral("delete from InfJust \nwhere anopesq=:pAnoPesq and "
                                        "empresa=:pEmpresa and coderro=:pCodErro"));
        remove.bind(QStringLiteral("pAnoPesq"), m_qryCad->text(QuestionnaireColumns::ANOPESQ));
        remove.bind(QStringLiteral("pEmpresa"), m_qryCad->text(QuestionnaireColumns::EMPRESA));
        remove.bind(QStringLiteral("pCodErro"), errorCode);
        HistoryEntry removed;
        removed.kind = HistoryEntry::Kind::Justification;
        removed.table = m_qryJust->schema().name;
        removed.field = errorCode;
        // The text is read before the deletion and the reopening, while the set still stands on
        // the row; the history entry keeps it as the value before.
        removed.before = m_qryJust->value(QuestionnaireColumns::JUSTERRO);
        // The deletion and its history entry share a transaction, so the commit is reached only
        // when both have worked.
        JoinedTransaction together(m_db);
        if (!together.begun() || !remove.run() ||
            !companyRecords().recordChanges(m_qryCad->text(QuestionnaireColumns::EMPRESA),
                                            {removed}) ||
            !together.commit())
            m_interaction.error(QStringLiteral("Erro na Exclusão da Justificativa"));
        // The set still holds the deleted row until it is reopened. Reopening also loses the
        // loop's position, so the loop must end here, and further rows with the same code need no
        // visit because the statement covers them.
        reopenJustifications();
        break;
    }
    return true;
}
