#include "core/backup/TRestore.h"

#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/backup/AddressNormalization.h"
#include "core/backup/BackupFiles.h"
#include "core/backup/BackupTables.h"
#include "core/session/TDmquestionario.h"
#include "core/store/door/CompanyRecords.h"
#include "formats/archive/BackupCompany.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireTables.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <tuple>
#include <utility>

namespace
{

using namespace QuestionnaireTables;

const QString backupCad = QStringLiteral("BkpRstInfCadc");
const QString backupEmp = QStringLiteral("BkpRstInfEmpc");
const QString backupReg = QStringLiteral("BkpRstInfRegc");
const QString backupJust = QStringLiteral("BkpRstInfJust");
const QString backupRegImp = QStringLiteral("BkpRstInfregc_Imp");

const QString cadFailure =
    QStringLiteral("Não foi possível abrir a tabela de informações cadastrais");
const QString empFailure =
    QStringLiteral("Não foi possível abrir a tabela de informações econômicas");
const QString regFailure =
    QStringLiteral("Não foi possível abrir a tabela de informações regionais");
const QString justFailure = QStringLiteral("Não foi possível abrir a tabela de justificativas");
const QString importSuffix = QStringLiteral("(Importação)");

// Last year's registration fields a new questionnaire starts from, besides
// the set-up values every new questionnaire gets.
const QStringList registrationFields{
    QStringLiteral("SEDE"),         QStringLiteral("DVCNPJ"),       QStringLiteral("RAZAO"),
    QStringLiteral("NFANTEMP"),     QStringLiteral("NOMLOGEMP"),    QStringLiteral("NUMLOGEMP"),
    QStringLiteral("COMPLEMP"),     QStringLiteral("BAIRROEMP"),    QStringLiteral("CEPEMP"),
    QStringLiteral("DDDEMP"),       QStringLiteral("TELEMP"),       QStringLiteral("RAMALEMP"),
    QStringLiteral("FAXEMP"),       QStringLiteral("SGLUFEMP"),     QStringLiteral("NMUNEMP"),
    QStringLiteral("EMAILEMP"),     QStringLiteral("DATIVEMP"),     QStringLiteral("CNAE"),
    QStringLiteral("DVCNAE"),       QStringLiteral("UCALT"),        QStringLiteral("DVUCALT"),
    QStringLiteral("NOMLOGUC"),     QStringLiteral("NUMLOGUC"),     QStringLiteral("COMPLUC"),
    QStringLiteral("BAIRROUC"),     QStringLiteral("CEPUC"),        QStringLiteral("DDDUC"),
    QStringLiteral("TELUC"),        QStringLiteral("RAMALUC"),      QStringLiteral("FAXUC"),
    QStringLiteral("SGLUFUC"),      QStringLiteral("NMUNUC"),       QStringLiteral("NRESPUC"),
    QStringLiteral("EMAILUC"),      QStringLiteral("CODUFEMP"),     QStringLiteral("CODMUNEMP"),
    QStringLiteral("CODDISTREMP"),  QStringLiteral("NDISTREMP"),    QStringLiteral("CODUFUC"),
    QStringLiteral("CODMUNUC"),     QStringLiteral("CODDISTRUC"),   QStringLiteral("NDISTRUC"),
    QStringLiteral("SITE"),         QStringLiteral("CODBAIRROEMP"), QStringLiteral("CODBAIRROUC"),
    QStringLiteral("DESC_LOG_EMP"), QStringLiteral("DESC_LOG_UC"),
};

// This year's previous-year values and last year's fields they come from.
const QList<std::pair<QString, QString>> previousYearValues{
    {QStringLiteral("V0260"), QStringLiteral("V0261")},
    {QStringLiteral("V030A"), QStringLiteral("V0030")},
    {QStringLiteral("V0050"), QStringLiteral("V0055")},
    {QStringLiteral("V0051"), QStringLiteral("V0056")},
    {QStringLiteral("V0052"), QStringLiteral("V0057")},
    {QStringLiteral("V0053"), QStringLiteral("V0058")},
    {QStringLiteral("V0054"), QStringLiteral("V0059")},
    {QStringLiteral("V0235"), QStringLiteral("V0241")},
    {QStringLiteral("V0236"), QStringLiteral("V0242")},
    {QStringLiteral("V0237"), QStringLiteral("V0243")},
    {QStringLiteral("V0238"), QStringLiteral("V0244")},
    {QStringLiteral("V0239"), QStringLiteral("V0245")},
    {QStringLiteral("V0240"), QStringLiteral("V0246")},
    {QStringLiteral("V239A"), QStringLiteral("V245A")},
    {QStringLiteral("V240A"), QStringLiteral("V246A")},
};

const QStringList importedTotalsOrder{
    QStringLiteral("V0001"), QStringLiteral("V0006"), QStringLiteral("V0011"),
    QStringLiteral("V0016"), QStringLiteral("V0021"), QStringLiteral("V0031"),
    QStringLiteral("V0038"), QStringLiteral("V0041"), QStringLiteral("V0046"),
    QStringLiteral("V0050"), QStringLiteral("V0055"), QStringLiteral("V0061"),
    QStringLiteral("V0092"), QStringLiteral("V0098"), QStringLiteral("V0105"),
    QStringLiteral("V0110"), QStringLiteral("V0115"), QStringLiteral("V0070"),
    QStringLiteral("V0247"), QStringLiteral("V0253"), QStringLiteral("V0123"),
    QStringLiteral("V0151"), QStringLiteral("V0179"), QStringLiteral("V0207"),
};

using Copied = CompanyRecords::Copied;
using CopiedColumn = CompanyRecords::CopiedColumn;

QString withCnpj(const QString& start, const QString& cnpj, const QString& verb)
{
    return start + QStringLiteral("\r") + Cnpj::format(cnpj) +
           QStringLiteral(" já existem no seu computador.") + QStringLiteral("\r") +
           QStringLiteral("Estas informações serão apagadas caso se opte por ") + verb +
           QStringLiteral(" a cópia de segurança. Deseja continuar?");
}

} // namespace

// The state of one run over the chosen companies.
struct TRestore::Run {
    QString archive; // the file's name, as the history tells where a company came from
    QStringList chosen;
    QSet<QString> excluded;
    QSet<QString> overwritten;
    QHash<QString, QString> cnpj; // root -> 14 digits
    int inserted = 0;
    int imported = 0; // registration rows brought in
    bool anyNew = false;
};

TRestore::TRestore(CompanyRecords& records, QString storeFolder, Interaction& interaction)
    : m_records(records), m_storeFolder(std::move(storeFolder)), m_interaction(interaction),
      m_surveyYear(Program::surveyYear)
{
}

QString TRestore::previousYear() const
{
    return QString::number(m_surveyYear.toInt() - 1);
}

QString TRestore::chooseArchive(const QString& year, const QString& notFound,
                                bool quietWhenCancelled)
{
    const QString path =
        !m_givenArchive.isEmpty()
            ? m_givenArchive
            : m_interaction.chooseFileToOpen(fileCaption, BackupFiles::archivePattern(year),
                                             Interaction::FileKind::Backups, QString());
    if (path.isEmpty() && quietWhenCancelled)
        return QString();
    if (!path.contains(QStringLiteral("Bkp")) || !QFileInfo(path).isFile()) {
        m_interaction.error(notFound);
        return QString();
    }
    return path;
}

std::optional<QList<TRestore::BackupRow>> TRestore::backupCompanies()
{
    const std::optional<QList<BackupCompany::Keys>> companies =
        m_records.archiveCompanies(backupCad);
    if (!companies)
        return std::nullopt;
    QList<BackupRow> rows;
    for (const BackupCompany::Keys& keys : *companies)
        rows.append({keys, BackupCompany::root(keys)});
    return rows;
}

std::optional<QStringList> TRestore::choose(const Chooser& chooseCompanies,
                                            const QString& unreadable)
{
    const std::optional<QList<CompanyRecords::CompanyRow>> archived = m_records.archivedCompanies();
    if (!archived) {
        m_interaction.error(unreadable);
        return std::nullopt;
    }
    return chooseCompanies(*archived);
}

void TRestore::readCompanyList(Result& result)
{
    const std::optional<QList<CompanyRecords::CompanyRow>> companies =
        m_records.companies(CompanyRecords::ListOrder::AsStored);
    if (companies)
        result.companiesRegistered = !companies->isEmpty();
    else
        m_interaction.error(QStringLiteral("Não foi possível abrir a tabela InfCadc"));
}

bool TRestore::refuseDamaged(const BackupRow& row, Run& run, Result& result,
                             const QString& participle)
{
    if (row.root)
        return false;
    const QString& root = row.keys.root;
    run.excluded.insert(root);
    if (run.chosen.contains(root) && !result.damaged.contains(root)) {
        result.damaged << root;
        m_interaction.error(BackupTables::damaged(
            backupCad + QuestionnaireTables::jsonSuffix,
            QStringLiteral("traz o campo %1 inválido na empresa \"%2\", que não foi %3.")
                .arg(BackupCompany::faultyField(row.keys), root, participle)));
    }
    return true;
}

bool TRestore::failed(const QString& message)
{
    m_interaction.error(message);
    return false;
}

TRestore::Result TRestore::restore(const Chooser& chooseCompanies)
{
    Result result;
    const QString path =
        chooseArchive(m_surveyYear, QStringLiteral("Arquivo de backup não encontrado"));
    if (path.isEmpty())
        return result;
    BackupFiles::removeScratchFiles(m_storeFolder);
    BackupTables tables(m_records);
    if (const QString error = tables.load(path); !error.isEmpty()) {
        m_interaction.error(error);
        result.outcome = Outcome::Unreadable;
        return result;
    }
    const std::optional<QList<BackupRow>> rows = backupCompanies();
    if (!rows) {
        m_interaction.error(QStringLiteral("Não foi possível  abrir a tabela BkpRstInfCadc"));
        result.outcome = Outcome::Refused;
        return result;
    }
    const QString firstYear = rows->isEmpty() ? QString() : rows->first().keys.year;
    if (firstYear != m_surveyYear) {
        m_interaction.error(
            QStringLiteral("Não é possível recuperar backup. Ano da pesquisa inválido!!") +
            QStringLiteral("\r Ano = ") + firstYear);
        result.outcome = Outcome::Refused;
        return result;
    }
    const std::optional<QStringList> chosen =
        choose(chooseCompanies, QStringLiteral("Não foi possível abrir a tabela BkpRstInfCadc"));
    if (!chosen || chosen->isEmpty())
        return result;

    Run run;
    run.archive = QFileInfo(path).fileName();
    run.chosen = *chosen;
    for (const BackupRow& row : *rows) {
        if (refuseDamaged(row, run, result, QStringLiteral("restaurada")))
            continue;
        const BackupCompany::Keys& keys = row.keys;
        run.cnpj.insert(keys.root, keys.root + keys.suffix + keys.checkDigits);
        if (keys.year.toInt() == m_surveyYear.toInt())
            continue;
        m_interaction.information(
            QStringLiteral("Os dados referentes ao CNPJ ") + QStringLiteral("\r") +
            Cnpj::format(keys.root + keys.suffix + keys.checkDigits) +
            QStringLiteral(" não serão recuperados porque o ano da pesquisa para este CNPJ é "
                           "diferente do ano da pesquisa atual."));
        run.excluded.insert(keys.root);
    }
    QList<CnpjRoot> restorable;
    for (const BackupRow& row : *rows) {
        if (run.chosen.contains(row.keys.root) && !run.excluded.contains(row.keys.root) &&
            !restorable.contains(*row.root))
            restorable << *row.root;
    }
    bool stopped = false;
    for (qsizetype i = 0; i < restorable.size() && !stopped; ++i) {
        if (m_progress)
            m_progress(int(i), int(restorable.size()));
        stopped = !restoreCompany(restorable.at(i), run, result);
    }
    if (m_progress && !stopped)
        m_progress(int(restorable.size()), int(restorable.size()));
    BackupFiles::removeScratchFiles(m_storeFolder);
    if (stopped) {
        result.outcome = Outcome::Failed;
        result.restored = !result.companies.isEmpty();
    } else {
        result.outcome = Outcome::Done;
        result.restored = !run.overwritten.isEmpty() || run.inserted > 0;
        m_interaction.information(
            result.restored ? QStringLiteral("Cópia de segurança foi restaurada com sucesso.")
                            : QStringLiteral("Nenhuma cópia de segurança foi restaurada."));
    }
    readCompanyList(result);
    return result;
}

std::optional<TRestore::Registration> TRestore::askOverwrite(const CnpjRoot& root, const Run& run,
                                                             const QString& verb)
{
    const std::optional<bool> registered = m_records.holdsRows(InfCadc, root);
    if (!registered)
        return std::nullopt;
    if (!*registered)
        return Registration{false, false};
    const bool overwritten = m_interaction.confirmation(
        withCnpj(QStringLiteral("Os dados referentes ao CNPJ "), run.cnpj.value(root.text()), verb),
        Interaction::DefaultAnswer::No);
    if (overwritten && !m_records.deleteRows(InfCadc, root))
        return std::nullopt;
    return Registration{true, overwritten};
}

bool TRestore::restoreCompany(const CnpjRoot& root, Run& run, Result& result)
{
    CompanyRecords::Change change(m_records);
    if (!change.beginFailure().isEmpty())
        return failed(change.beginFailure());
    CompanyReport report{root.text(), {}};
    int inserted = 0;

    const std::optional<Registration> registration =
        askOverwrite(root, run, QStringLiteral("restaurar"));
    if (!registration)
        return failed(cadFailure);
    const bool isNew = !registration->registered;
    const bool overwritten = registration->overwritten;
    if (isNew || overwritten) {
        if (!m_records.copyIn(InfCadc, CompanyRecords::sameFields(InfCadc, InfCadc), backupCad,
                              root) ||
            !AddressNormalization(m_records, m_interaction).run(root.text()))
            return failed(cadFailure);
        report.tables << InfCadc;
        inserted += isNew ? 1 : 0;
    }

    // The other tables: added where the store has none, replaced when overwritten.
    const QList<std::tuple<QString, QString, QString>> tables{
        {InfEmpc, backupEmp, empFailure},
        {InfRegc, backupReg, regFailure},
        {InfRegc_Imp, backupRegImp, regFailure}};
    for (const auto& [table, backup, failure] : tables) {
        const Copied copied = m_records.copyTable(table, CompanyRecords::sameFields(table, table),
                                                  backup, root, overwritten);
        if (copied == Copied::Failed)
            return failed(failure);
        if (copied == Copied::Skipped)
            continue;
        inserted += copied == Copied::Added ? 1 : 0;
        report.tables << table;
    }

    const std::optional<bool> justInBackup = m_records.archiveHoldsRows(backupJust, root);
    const std::optional<bool> justInStore = m_records.holdsRows(InfJust, root);
    if (!justInBackup || !justInStore)
        return failed(justFailure);
    if (*justInBackup && ((!*justInStore && (overwritten || isNew || run.anyNew)) ||
                          (*justInStore && overwritten))) {
        if ((*justInStore && !m_records.deleteRows(InfJust, root)) ||
            !m_records.copyIn(InfJust, CompanyRecords::sameFields(InfJust, InfJust), backupJust,
                              root))
            return failed(justFailure);
        inserted += *justInStore ? 1 : 0;
        report.tables << InfJust;
    }

    if (!report.tables.isEmpty())
        if (StoreResult recorded =
                m_records.recordEvent(root, HistoryEntry::Kind::Restore, run.archive);
            !recorded)
            return failed(recorded.message);
    if (StoreResult committed = change.commit(); !committed)
        return failed(committed.message);
    run.inserted += inserted;
    run.anyNew = run.anyNew || isNew;
    if (overwritten)
        run.overwritten.insert(root.text());
    if (!report.tables.isEmpty())
        result.companies.append(report);
    return true;
}

TRestore::Result TRestore::importPrevious(const Chooser& chooseCompanies)
{
    Result result;
    const QString lastYear = previousYear();
    m_interaction.warning(
        QStringLiteral("Para efetuar a importação dos dados de ") + lastYear +
        QStringLiteral(", você deve ter a cópia de segurança ") + QStringLiteral("da QOV") +
        lastYear + QStringLiteral(" (modelo completo), disponível para recuperação. ") +
        QStringLiteral("\r") +
        QStringLiteral("O nome do arquivo que contem a cópia de segurança é ") + u'"' +
        QStringLiteral("BkpQovCom") + lastYear.mid(2, 2) + QStringLiteral("_*.dat") + u'"' +
        QStringLiteral(". ") + QStringLiteral("\r") +
        QStringLiteral("Selecione o arquivo que possui a cópia de segurança da empresa desejada."));
    const QString path =
        chooseArchive(lastYear, QStringLiteral("Cópia de segurança não encontrada."), true);
    if (path.isEmpty())
        return result;
    BackupFiles::removeScratchFiles(m_storeFolder);
    BackupTables tables(m_records);
    if (const QString error = tables.load(path); !error.isEmpty()) {
        m_interaction.error(error);
        result.outcome = Outcome::Unreadable;
        return result;
    }
    const std::optional<QStringList> chosen =
        choose(chooseCompanies, QStringLiteral("Não foi possível  abrir a tabela BkpRstInfCadc"));
    if (!chosen || chosen->isEmpty())
        return result;

    Run run;
    run.archive = QFileInfo(path).fileName();
    run.chosen = *chosen;
    result.outcome = Outcome::Failed;
    const std::optional<QList<BackupRow>> rows = backupCompanies();
    if (!rows) {
        m_interaction.error(cadFailure + importSuffix);
        readCompanyList(result);
        return result;
    }
    // Every chosen row is checked before anything is written.
    QList<CnpjRoot> importable;
    QString lastRoot;
    for (const BackupRow& row : *rows) {
        const BackupCompany::Keys& keys = row.keys;
        if (!run.chosen.contains(keys.root) ||
            refuseDamaged(row, run, result, QStringLiteral("importada")))
            continue;
        lastRoot = keys.root;
        run.cnpj.insert(keys.root, keys.root + keys.suffix + keys.checkDigits);
        if (keys.suffix != QStringLiteral("0001")) {
            m_interaction.warning(
                QStringLiteral("A Empresa ") + keys.root +
                QStringLiteral(" foi preenchida no ano anterior com sede diferente de 0001. ") +
                QStringLiteral("\r") +
                QStringLiteral(
                    "Logo, a importação não será permitida, ou seja, os dados cadastrais "
                    "deverão ser digitados.") +
                QStringLiteral(" Sufixo da Sede = ") + keys.suffix + u'.');
            run.excluded.insert(keys.root);
        }
        if (keys.year != lastYear) {
            m_interaction.error(QStringLiteral("Ano da pesquisa inválido. Ano = ") + keys.year);
            readCompanyList(result);
            return result;
        }
        if (!run.excluded.contains(keys.root) && !importable.contains(*row.root))
            importable << *row.root;
    }
    // A later row of a company may have been damaged.
    importable.removeIf(
        [&run](const CnpjRoot& root) { return run.excluded.contains(root.text()); });
    for (qsizetype i = 0; i < importable.size(); ++i) {
        if (m_progress)
            m_progress(int(i), int(importable.size()));
        if (!importCompany(importable.at(i), run, result)) {
            BackupFiles::removeScratchFiles(m_storeFolder);
            readCompanyList(result);
            return result;
        }
    }
    if (m_progress)
        m_progress(int(importable.size()), int(importable.size()));
    BackupFiles::removeScratchFiles(m_storeFolder);
    result.outcome = Outcome::Done;
    result.endedNormally = true;
    if ((!run.overwritten.isEmpty() || run.inserted > 0) && run.imported > 0) {
        result.currentCompany = lastRoot;
        result.restored = true;
        m_interaction.information(QStringLiteral("Importação efetuada com sucesso!"));
    } else {
        m_interaction.information(QStringLiteral("Importação cancelada!"));
    }
    if (result.restored)
        m_interaction.warning(
            QStringLiteral("Você acaba de recuperar os dados cadastrais da pesquisa de ") +
            lastYear + u'.' + QStringLiteral("\r") +
            QStringLiteral(
                "Favor conferir se os dados cadastrais da empresa e da unidade de coleta "
                "estão corretos, ") +
            QStringLiteral("especialmente os campos nome do município e CEP. O bairro deverá ser "
                           "preenchido."));
    readCompanyList(result);
    if (run.imported == 1) {
        for (const CompanyReport& company : std::as_const(result.companies)) {
            if (company.tables.contains(InfCadc))
                result.companyToOpen = company.root;
        }
    }
    return result;
}

bool TRestore::importCompany(const CnpjRoot& root, Run& run, Result& result)
{
    CompanyRecords::Change change(m_records);
    if (!change.beginFailure().isEmpty())
        return failed(change.beginFailure());
    CompanyReport report{root.text(), {}};
    int inserted = 0;
    const QString cadImportFailure = cadFailure + importSuffix;
    const QString regImportFailure = regFailure + importSuffix;
    const auto values = [](const CompanyRecords::FieldValues& fieldValues) {
        QList<CopiedColumn> columns;
        for (const auto& [name, value] : fieldValues)
            columns.append({name, QString(), value});
        return columns;
    };

    const std::optional<Registration> registration =
        askOverwrite(root, run, QStringLiteral("importar"));
    if (!registration)
        return failed(cadImportFailure);
    const bool overwritten = registration->overwritten;
    if (!registration->registered || overwritten) {
        // A returning company keeps its responder; the neighbourhood is always chosen again.
        QStringList emptied{QStringLiteral("BAIRROEMP"), QStringLiteral("BAIRROUC"),
                            QStringLiteral("CODBAIRROEMP"), QStringLiteral("CODBAIRROUC")};
        if (!overwritten)
            emptied << QStringLiteral("EMAILUC") << QStringLiteral("NRESPUC");
        QList<CopiedColumn> columns = values(
            CompanyRecords::setUpValues(CompanyRecords::Origin::Registered, root, m_surveyYear));
        for (const QString& field : registrationFields)
            columns.append({field, emptied.contains(field) ? QString() : field, {}});
        if (!m_records.copyIn(InfCadc, columns, backupCad, root) ||
            !AddressNormalization(m_records, m_interaction).run(root.text()))
            return failed(cadImportFailure);
        inserted += overwritten ? 0 : 1;
        report.tables << InfCadc;
    }

    QList<CopiedColumn> economic = values(CompanyRecords::keyValues(root, m_surveyYear));
    for (const auto& [current, previous] : previousYearValues)
        economic.append({current, previous, {}});
    struct Pass {
        QString table;
        QString backup;
        QList<CopiedColumn> columns;
        QString failure;
    };
    const QList<Pass> passes{
        {InfEmpc, backupEmp, economic, empFailure + importSuffix},
        {InfRegc, backupReg, values(CompanyRecords::keyValues(root, m_surveyYear)),
         regImportFailure},
        {InfRegc_Imp, backupReg, CompanyRecords::previousRegionalization(m_surveyYear),
         regImportFailure}};
    for (const Pass& pass : passes) {
        const Copied copied =
            m_records.copyTable(pass.table, pass.columns, pass.backup, root, overwritten);
        if (copied == Copied::Failed)
            return failed(pass.failure);
        if (copied == Copied::Skipped)
            continue;
        inserted += copied == Copied::Added ? 1 : 0;
        report.tables << pass.table;
    }
    if (!m_records.archiveHoldsRows(backupJust, root))
        return failed(justFailure);

    if (!report.tables.isEmpty())
        if (StoreResult recorded =
                m_records.recordEvent(root, HistoryEntry::Kind::PreviousYear, run.archive);
            !recorded)
            return failed(recorded.message);
    if (StoreResult committed = change.commit(); !committed)
        return failed(committed.message);
    run.inserted += inserted;
    run.imported += report.tables.contains(InfCadc) ? 1 : 0;
    if (overwritten)
        run.overwritten.insert(root.text());
    if (!report.tables.isEmpty())
        result.companies.append(report);
    return true;
}

bool TRestore::openImported(TDmquestionario& dm, Interaction& interaction, const QString& root)
{
    for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
        set->close();
        set->setParam(QStringLiteral("pEmpresa"), root);
        if (!set->open() || set->isEmpty() || !set->edit()) {
            interaction.error(
                QStringLiteral("Erro de Abertura nas tabelas de Infcad, Infemp e InfReg"));
            return false;
        }
    }
    // Setting a source field again runs the totals attached to it.
    for (const QString& field : importedTotalsOrder) {
        DataSet& set = dm.QryEmp().fieldIndex(field) >= 0 ? dm.QryEmp() : dm.QryReg();
        set.setValue(field, set.value(field));
    }
    return true;
}
