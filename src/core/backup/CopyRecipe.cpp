/*
 * Describes as data what a copy does with each table, so that ArchiveCopy can run a restore and an
 * import along the same path. A recipe holds the registration columns, one pass for each further
 * table, whether justifications are copied, and the kind of history entry. A restore takes fields
 * over under their own names, while an import mixes set-up values with chosen fields of last year.
 * A column takes its value from the archive when it names a source field, and otherwise carries a
 * fixed value.
 */
#include "core/backup/CopyRecipe.h"

#include "core/backup/BackupFiles.h"
#include "formats/table/QuestionnaireTables.h"

#include <utility>

namespace
{

using namespace QuestionnaireTables;
using CopiedColumn = CompanyRecords::CopiedColumn;

const QString backupEmp = BackupFiles::copyName(InfEmpc);
const QString backupReg = BackupFiles::copyName(InfRegc);
const QString backupRegImp = BackupFiles::copyName(InfRegc_Imp);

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

// An empty source field marks each of these columns as a fixed value.
QList<CopiedColumn> values(const CompanyRecords::FieldValues& fieldValues)
{
    QList<CopiedColumn> columns;
    for (const auto& [name, value] : fieldValues)
        columns.append({name, QString(), value});
    return columns;
}

CopyRecipe restoreRecipe()
{
    CopyRecipe recipe;
    // Both sides name the store table, because a copy has the same fields as its table.
    recipe.registration = CompanyRecords::sameFields(InfCadc, InfCadc);
    // The other tables: added where the store has none, replaced when overwritten.
    recipe.passes = {{InfEmpc, backupEmp, CompanyRecords::sameFields(InfEmpc, InfEmpc), empFailure},
                     {InfRegc, backupReg, CompanyRecords::sameFields(InfRegc, InfRegc), regFailure},
                     {InfRegc_Imp, backupRegImp,
                      CompanyRecords::sameFields(InfRegc_Imp, InfRegc_Imp), regFailure}};
    recipe.copiesJustifications = true;
    recipe.history = HistoryEntry::Kind::Restore;
    return recipe;
}

// The order of the steps below gives the fixed set-up and key columns first and last year's fields
// after them.
CopyRecipe previousYearRecipe(const CnpjRoot& root, const QString& surveyYear, bool overwritten)
{
    CopyRecipe recipe;
    // A returning company keeps its responder; the neighbourhood is always chosen again.
    QStringList emptied{QStringLiteral("BAIRROEMP"), QStringLiteral("BAIRROUC"),
                        QStringLiteral("CODBAIRROEMP"), QStringLiteral("CODBAIRROUC")};
    // For a company that is not overwritten, the responder's name and e-mail are emptied along
    // with the neighbourhoods.
    if (!overwritten)
        emptied << QStringLiteral("EMAILUC") << QStringLiteral("NRESPUC");
    recipe.registration =
        values(CompanyRecords::setUpValues(CompanyRecords::Origin::Registered, root, surveyYear));
    // An emptied field stays in the list without source or value. ArchiveCopy::writeRegistration
    // then takes the fixed, unset value, so the column is still written but nothing of last year
    // reaches it.
    for (const QString& field : registrationFields)
        recipe.registration.append({field, emptied.contains(field) ? QString() : field, {}});

    // Besides the keys, only the paired fields are taken over: V0260 of the new row receives what
    // the archive holds in V0261. Economic fields outside the pairs are not part of this copy.
    QList<CopiedColumn> economic = values(CompanyRecords::keyValues(root, surveyYear));
    for (const auto& [current, previous] : previousYearValues)
        economic.append({current, previous, {}});
    const QString regImportFailure = regFailure + importSuffix;
    // Both regional passes read the archive's InfRegc copy. InfRegc receives key values only, so
    // none of last year's figures enter it, while InfRegc_Imp is filled from last year's regional
    // rows. The archive's own InfRegc_Imp copy plays no part in an import.
    recipe.passes = {
        {InfEmpc, backupEmp, economic, empFailure + importSuffix},
        {InfRegc, backupReg, values(CompanyRecords::keyValues(root, surveyYear)), regImportFailure},
        {InfRegc_Imp, backupReg, CompanyRecords::previousRegionalization(surveyYear),
         regImportFailure}};
    // ArchiveCopy::copyCompany then only checks that the archive's justifications can be queried.
    recipe.copiesJustifications = false;
    recipe.history = HistoryEntry::Kind::PreviousYear;
    return recipe;
}

} // namespace

// Root, year and the overwrite answer shape an import's recipe only. A restore has the same recipe
// for every company, and there the overwrite answer takes effect when the passes are run.
CopyRecipe CopyRecipe::of(const ArchivePlan& plan, const CnpjRoot& root, bool overwritten)
{
    return plan.kind == ArchivePlan::Kind::Restore
               ? restoreRecipe()
               : previousYearRecipe(root, plan.surveyYear, overwritten);
}

QString CopyRecipe::registrationFailure(ArchivePlan::Kind kind)
{
    // The suffix tells an import's failure from a restore's, as it does in the messages of the
    // passes.
    return kind == ArchivePlan::Kind::Restore ? cadFailure : cadFailure + importSuffix;
}

const QString& CopyRecipe::justificationFailure()
{
    // Shared by both kinds, so it carries no import suffix.
    return justFailure;
}
