/*
 * Holds the open company's rows in data sets and carries their edits to the store. openStore
 * connects and reads the company list, and switchToCompany then loads one company, whose root is
 * afterwards taken from the registration row in QryCad. savePending and saveEditedRows both end in
 * writeRows, which puts the rows, their history and the error mark into one change and tells the
 * data sets and listeners only after the commit. Failures that savePending and writeErrorMark meet
 * go to saveFailed, which shows them at once or, while a SaveBatch is alive, keeps them for one
 * joint message.
 */
#include "core/session/TDmquestionario.h"
#include "core/store/door/CompanyRecords.h"

#include "core/app/Interaction.h"
#include "core/store/sql/StoreConnection.h"
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"

#include <algorithm>
#include <utility>

namespace
{

// The error mark of a questionnaire that still has to pass the critique.
const QString errorMarkField = QuestionnaireColumns::MARCAERRO;
// Bookkeeping like the error mark: a change to this field alone neither marks the questionnaire
// nor enters the history.
const QString machineField = QStringLiteral("NOMEMAQ");

// The program has one session on its store; a second one is a programming error.
bool sessionMade = false;

// Nothing when the row's EMPRESA text does not parse as a root; writeRows then still writes the
// row, but without history.
std::optional<CnpjRoot> companyOf(const DataSet& set)
{
    return CnpjRoot::parse(set.text(QuestionnaireColumns::EMPRESA));
}

} // namespace

TDmquestionario::TDmquestionario(Interaction& interaction, QObject* parent)
    : QObject(parent), m_interaction(interaction)
{
    Q_ASSERT_X(!sessionMade, "TDmquestionario", "the session is already made");
    sessionMade = true;
    using namespace QuestionnaireTables;
    const CompanyRecords records = companyRecords();
    m_qryCad = records.companySet(QStringLiteral("QryCad"), InfCadc, this);
    m_qryEmp = records.companySet(QStringLiteral("QryEmp"), InfEmpc, this);
    m_qryReg = records.companySet(QStringLiteral("QryReg"), InfRegc, this);
    m_qryJust = records.companySet(QStringLiteral("QryJust"), InfJust, this);
    m_qryRegImp = records.companySet(QStringLiteral("qryReg_Imp"), InfRegc_Imp, this);
    m_totals = new AutomaticTotals(*m_qryEmp, *m_qryReg, this);
}

// The base class would delete these children only after the members, m_store among them, are gone.
// Deleting them in the body puts them ahead of the connection.
TDmquestionario::~TDmquestionario()
{
    // Data sets go before the connection they read from.
    qDeleteAll(findChildren<DataSet*>(Qt::FindDirectChildrenOnly));
    sessionMade = false;
}

TDmquestionario::OpenOutcome TDmquestionario::openStore(const QString& storeFolder,
                                                        const QString& tablePassword)
{
    // A store that does not open returns these defaults: not connected, but companiesRegistered
    // still true, because no list was read that could prove it empty.
    OpenOutcome outcome;
    if (StoreResult opened = m_store.open(storeFolder, tablePassword); !opened) {
        m_interaction.error(opened.message);
        return outcome;
    }
    outcome.connected = true;

    if (openCompanyList())
        outcome.companiesRegistered = !m_qryCad->isEmpty();
    else
        m_interaction.error(CompanyRecords::companyListFailure);
    return outcome;
}

StoreResult TDmquestionario::openCompanyList()
{
    return CompanyRecords::openCompanyList(*m_qryCad);
}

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

void TDmquestionario::switchToCompany(const CnpjRoot& root)
{
    // A set that fails to open is told and the loop goes on, so afterwards some sets may be open
    // and others not. qryReg_Imp is not among them.
    for (DataSet* set : companyDataSets()) {
        if (StoreResult r = CompanyRecords::openCompanyRows(*set, root); !r)
            m_interaction.error(CompanyRecords::openFailureMessage(set->schema().name, r));
    }
}

std::optional<CnpjRoot> TDmquestionario::openRoot() const
{
    return companyOf(*m_qryCad);
}

bool TDmquestionario::savePending(DataSet& set)
{
    // False also means that nothing was being edited; only the second false below comes from a
    // failed write, which saveFailed has then told or kept.
    if (!set.isEditing())
        return false;
    if (StoreResult r = writeRows({&set}); !r) {
        saveFailed(set, r);
        return false;
    }
    return true;
}

void TDmquestionario::saveFailed(const DataSet& set, const StoreResult& failure)
{
    if (m_batchingSaves) {
        // A set has one entry per batch. If QryEmp fails twice, the first message stays and the
        // list of unsaved fields is replaced by the one from the second failure.
        const auto same =
            std::find_if(m_saveFailures.begin(), m_saveFailures.end(),
                         [&set](const SaveFailure& f) { return f.set == set.name(); });
        if (same == m_saveFailures.end())
            m_saveFailures.append({set.name(), failure.message, failure.inUse, typedUnsaved(set)});
        else
            same->unsaved = typedUnsaved(set);
        return;
    }
    m_interaction.error(saveFailureText(set.name(), set.schema().name, failure));
}

QString TDmquestionario::saveFailureText(const QString& set, const QString& table,
                                         const StoreResult& failure)
{
    return failure.inUse
               ? StoreConnection::inUseMessage(table)
               : QStringLiteral("Não foi possível efetuar a gravação de: ") + set +
                     QStringLiteral("\r\ncom a seguinte mensagem: \r\n") + failure.message;
}

bool TDmquestionario::writeErrorMark(bool marked)
{
    DataSet& cad = *m_qryCad;
    // Pending edits are saved before the verdict, because writeRows marks the questionnaire for
    // them. In the opposite order, saving them would put the "E" back over a verdict that had just
    // cleared it.
    if (!cad.edit() || (cad.isModified() && !savePending(cad)))
        return false;
    const std::optional<CnpjRoot> root = openRoot();
    if (!root)
        return false;
    const QVariant mark = marked ? QVariant(CompanyRecords::errorMark) : QVariant();
    if (StoreResult r = companyRecords().writeErrorMark(*root, marked); !r) {
        saveFailed(cad, r);
        return false;
    }
    // The door wrote the table without going through this row, so the row has to take the value
    // over. With a stale "E" left in it, writeRows would believe the mark was already there and
    // not write it for the next edit.
    cad.takeStoredValue(errorMarkField, mark);
    Q_EMIT dataWritten();
    return true;
}

bool TDmquestionario::saveEditedRows()
{
    QList<DataSet*> edited;
    // These are the sets isQuestionnaireRow accepts. The modified ones go to writeRows in one
    // call, so they share a transaction and the mark is decided once for all of them.
    for (DataSet* set : {m_qryCad, m_qryEmp, m_qryReg}) {
        if (set->isModified())
            edited.append(set);
    }
    return edited.isEmpty() || writeRows(edited);
}

bool TDmquestionario::isQuestionnaireRow(const DataSet& set) const
{
    // Compared by address, not by table: justifications and last year's regionalization do not
    // count, so writing them neither sets the mark nor enters the history.
    return &set == m_qryCad || &set == m_qryEmp || &set == m_qryReg;
}

StoreResult TDmquestionario::writeRows(QList<DataSet*> sets)
{
    DataSet& cad = *m_qryCad;
    // Totals are not taken out here, unlike in recordedChanges, so a row where only a total
    // changed still marks the questionnaire.
    const bool editsValues = std::any_of(sets.cbegin(), sets.cend(), [this](const DataSet* set) {
        if (!isQuestionnaireRow(*set))
            return false;
        QStringList fields = set->unsavedFields();
        for (const QString& bookkeeping : {errorMarkField, machineField})
            fields.removeAll(bookkeeping);
        return !fields.isEmpty();
    });
    // The mark is written after the rows: what the table holds once they are
    // written is the registration row's own mark when it is among them.
    const int markIndex = cad.fieldIndex(errorMarkField);
    // An unsaved mark in QryCad counts only if that row is being written too. Say QryCad is in
    // edit mode with an unsaved "E" over an empty saved mark, and only QryEmp is passed: the
    // saved, empty value is used, and the mark is written.
    const QVariant markAfterRows = sets.contains(&cad) || cad.state() != DataSet::State::Edit
                                       ? cad.value(markIndex)
                                       : cad.savedValue(markIndex);
    const bool marks = editsValues && markAfterRows.toString() != CompanyRecords::errorMark;

    if (!m_store.isConnected())
        return StoreResult::failure(QStringLiteral("O banco de dados não está aberto"));
    CompanyRecords records = companyRecords();
    // Inside a transaction of the caller, the rows become part of it.
    CompanyRecords::JoinedChange change(records);
    if (!change.begun())
        return change.begun();
    for (DataSet* set : sets) {
        if (StoreResult r = set->write(); !r)
            return r;
        // A row names its company; one that names none has no history to keep.
        const std::optional<CnpjRoot> company = companyOf(*set);
        // Must run before written() is called on the set, since recordedChanges takes the saved
        // values as the "before" side.
        if (StoreResult r = company ? records.recordChanges(*company, recordedChanges(*set))
                                    : StoreResult::success();
            !r)
            return r;
    }
    const std::optional<CnpjRoot> markedCompany = marks ? companyOf(cad) : std::nullopt;
    if (markedCompany) {
        if (StoreResult r = records.writeErrorMark(*markedCompany, true); !r)
            return r;
    }
    if (StoreResult r = change.commit(); !r)
        return r;
    // Not reached when any step above fails, so the sets still list their fields as unsaved and a
    // later save can send them again.
    for (DataSet* set : sets)
        set->written();
    if (markedCompany)
        cad.takeStoredValue(errorMarkField, CompanyRecords::errorMark);
    // Emitted last, so that a listener reading the sets finds them already marked as saved.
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

void TDmquestionario::removeTotals(QStringList& fields)
{
    // Both rule lists can run over any row's fields, because removing an absent name does nothing.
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
    QList<HistoryEntry> changes;
    // Only a row in edit state has earlier values to compare with; for other states the history
    // gets no entries.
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
        change.before = set.savedValue(index);
        change.after = set.value(index);
        // A text emptied is the same as one never typed.
        if (change.before.toString() != change.after.toString() ||
            change.before.isNull() != change.after.isNull())
            changes.append(std::move(change));
    }
    return changes;
}

// m_outer is set before the body raises the flag. The first batch therefore gets true, and one
// made inside it gets false and leaves the telling to the first.
TDmquestionario::SaveBatch::SaveBatch(TDmquestionario& dm) : m_dm(dm), m_outer(!dm.m_batchingSaves)
{
    m_dm.m_batchingSaves = true;
}

TDmquestionario::SaveBatch::~SaveBatch()
{
    if (!m_outer)
        return;
    // Lowered before the message is shown, so that a save failing from then on is told directly
    // instead of being kept with no batch left to tell it.
    m_dm.m_batchingSaves = false;
    m_dm.reportSaveFailures();
}

void TDmquestionario::reportSaveFailures()
{
    if (m_saveFailures.isEmpty())
        return;
    // The list is emptied before the box opens, so these failures cannot be told a second time.
    const QList<SaveFailure> failures = std::exchange(m_saveFailures, {});
    QStringList sets;
    QStringList unsaved;
    for (const SaveFailure& failure : failures) {
        sets << failure.set;
        unsaved << failure.unsaved;
    }
    // Outside the in-use case all sets are named, but only the first failure's message is given:
    // QryCad and QryEmp appear as "QryCad, QryEmp" with QryCad's message.
    QString text = failures.first().inUse
                       ? StoreConnection::inUseMessage(sets.first())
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

bool TDmquestionario::reopenJustifications()
{
    const std::optional<CnpjRoot> root = openRoot();
    // Without a company there is nothing justified.
    if (!root) {
        m_qryJust->close();
        return true;
    }
    if (CompanyRecords::openCompanyRows(*m_qryJust, *root))
        return true;
    m_interaction.error(QStringLiteral("Erro na abertura da Query InfJust"));
    return false;
}

bool TDmquestionario::checkJustification(const QString& errorCode, bool checkOnly)
{
    // If the justifications cannot be opened, the error counts as not justified;
    // reopenJustifications has already told the user. A set that is already open is used as it
    // stands, without reading the table again.
    if (!m_qryJust->isOpen() && !reopenJustifications())
        return true;
    const int codeField = m_qryJust->fieldIndex(QuestionnaireColumns::CODERRO);
    for (m_qryJust->first(); !m_qryJust->atEnd(); m_qryJust->next()) {
        if (m_qryJust->value(codeField).toString() != errorCode)
            continue;
        if (checkOnly)
            return false;
        const std::optional<CnpjRoot> root = openRoot();
        if (!root || !companyRecords().deleteJustification(*root, errorCode))
            m_interaction.error(QStringLiteral("Erro na Exclusão da Justificativa"));
        reopenJustifications();
        // The reload above has discarded the position the loop was walking from, so it must not
        // continue.
        break;
    }
    return true;
}
