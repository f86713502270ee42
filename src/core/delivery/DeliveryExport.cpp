/*
 * Exports one company's questionnaire as a package file in a folder the user picks. All questions
 * come first and yield a plan; the work then runs on that plan without further dialogue, gathering
 * its messages to be shown at the end. It copies the questionnaire tables inside the store folder,
 * cuts the copies down to the company, packs them under a temporary name, then unpacks and checks
 * the result before moving it to its final name. The attached copies are shared state: they have
 * to be closed before their files are packed or cleared.
 */
#include "core/delivery/DeliveryExport.h"

#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/delivery/RemovableDrive.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/door/TableCopies.h"
#include "formats/common/EntryPath.h"
#include "formats/common/WholeFile.h"
#include "formats/package/TPacker.h"
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <utility>

namespace
{

// Keeps the copies apart from the original tables, as both lie in the store folder: a table X is
// copied to GX.
const QString copyPrefix = QStringLiteral("G");
const QString questionnaireIndex = QStringLiteral("001");
// The package names carry the product code, "QOV" filled to five places with X;
// the header and the receipt keep the survey code.
const QString packageProductCode = QStringLiteral("QOV").leftJustified(5, u'X');
// Each table contributes three files, so 12 stands for four tables. A change to the table list or
// to the suffixes in packageFiles() must be matched here, or the check after unpacking rejects
// every package.
constexpr int packageFileCount = 12;

const QString missingTable = QStringLiteral("ERRO! Tabela do Sistema não encontrada: ");
const QString copyFailed = QStringLiteral("ERRO na criação da Tabela: ");
const QString packFailed = QStringLiteral(
    "Não foi possível gerar o arquivo de transmissão. Verifique se tem autorização para utilizar a "
    "unidade "
    "escolhida, ou no caso de gravação em disquete, este pode estar danificado ou protegido!");
const QString unpackFailed = QStringLiteral("Erro na geração do pacote. Repetir a operação!!");
const QString packageFailed =
    QStringLiteral("Erro na gravação do questionário para envio ao KVEX!!");
const QString packageSuffix = QStringLiteral(".pck");
// QTemporaryFile replaces the XXXXXX with characters that make the name unique.
const QString temporarySuffix = QStringLiteral("-XXXXXX.tmp");

QString copyName(const QString& table)
{
    return copyPrefix + table;
}

// Copying, attaching and clearing all work from this one list of source and copy names, so they
// cannot disagree about which files are involved.
const QList<TableCopies::Copy>& deliveryCopies()
{
    static const QList<TableCopies::Copy> copies = [] {
        QList<TableCopies::Copy> list;
        for (const QString& table : QuestionnaireTables::questionnaireTables())
            list.append({table, copyName(table)});
        return list;
    }();
    return copies;
}

QString field(const DeliveryExport::CompanyRow& company, const QString& name)
{
    return company.value(name);
}

QString field(const DeliveryExport::CompanyRow& company, const char* name)
{
    return field(company, QString::fromLatin1(name));
}

// Matching the name together with its "=" keeps a key from matching a longer one that starts
// alike. For "ANO" the line "ANO=24" matches and mid(4) gives "24". The first match wins, and a
// missing key gives a null string.
QString headerValue(const QStringList& header, const QString& name)
{
    for (const QString& line : header) {
        if (line.startsWith(name + u'='))
            return line.mid(name.size() + 1);
    }
    return QString();
}

// Removes a file, a missing one included; false only when it stays.
bool removeFile(const QString& path)
{
    // An empty path counts as nothing to remove; failed() relies on this when it is called before
    // a temporary file exists.
    return path.isEmpty() || !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace

DeliveryExport::DeliveryExport(Interaction& interaction, const QString& storeFolder,
                               const QString& tablePassword, const QString& packageTagKey)
    : m_interaction(interaction), m_storeFolder(storeFolder), m_password(tablePassword),
      m_tagKey(packageTagKey), m_surveyYear(Program::surveyYear),
      m_removableRoot(RemovableDrive::rootOf)
{
}

// With state SP and year 24 the name starts "SPQOVXX2400-", followed by the three parts of the
// CNPJ. The parts come straight from stored fields, which is why ask() checks the finished name
// before using it.
QString DeliveryExport::baseName(const CompanyRow& company)
{
    return field(company, "SGLUFUC") + packageProductCode + Program::twoDigitYear() +
           QStringLiteral("00-") + field(company, QuestionnaireColumns::EMPRESA) +
           field(company, QuestionnaireColumns::SEDE) +
           field(company, QuestionnaireColumns::DVCNPJ);
}

// Keys that belong to a company carry the index 001, as in "CNPJ001=", in line with COUNT=1. The
// ANO line is read back from the finished package, so its key and two-digit form must stay in step
// with the last check in exportCompany().
QStringList DeliveryExport::headerLines(const CompanyRow& company)
{
    const QString& i = questionnaireIndex;
    return {
        QStringLiteral("PESQ=") + Program::surveyCode,
        QStringLiteral("TIPO=") + Program::questionnaireModel,
        QStringLiteral("UF=") + field(company, "SGLUFUC"),
        QStringLiteral("ANO=") + Program::twoDigitYear(),
        QStringLiteral("VER=") + Program::version,
        QStringLiteral("MODULO=INF"),
        QStringLiteral("COUNT=1"),
        QStringLiteral("MES") + i + QStringLiteral("=00"),
        QStringLiteral("CNPJ") + i + u'=' + field(company, QuestionnaireColumns::EMPRESA) +
            field(company, QuestionnaireColumns::SEDE) +
            field(company, QuestionnaireColumns::DVCNPJ),
        QStringLiteral("RAZAO") + i + u'=' + field(company, QuestionnaireColumns::RAZAO),
        QStringLiteral("UCMUNIC") + i + u'=' + field(company, "NMUNUC"),
        QStringLiteral("UCBAIRRO") + i + u'=' + field(company, "BAIRROUC"),
        QStringLiteral("SEMUNIC") + i + u'=' + field(company, "NMUNEMP"),
        QStringLiteral("SEBAIRRO") + i + u'=' + field(company, "BAIRROEMP"),
        QStringLiteral("DISTRITOEMP") + i + u'=' + field(company, "NDISTREMP"),
        QStringLiteral("CODDISTRITOEMP") + i + u'=' + field(company, "CODDISTREMP"),
        QStringLiteral("DISTRITOUC") + i + u'=' + field(company, "NDISTRUC"),
        QStringLiteral("CODDISTRITOUC") + i + u'=' + field(company, "CODDISTRUC"),
    };
}

qint64 DeliveryExport::kilobytes(qint64 bytes)
{
    // Whole kilobytes plus one, so the figure is never 0: 1023 bytes give 1, 1024 give 2.
    return bytes / 1024 + 1;
}

const QStringList& DeliveryExport::packageFiles()
{
    static const QStringList files = [] {
        using namespace QuestionnaireTables;
        QStringList names;
        for (const QString& table : questionnaireTables()) {
            for (const QString& suffix : {dataSuffix, indexSuffix, jsonSuffix})
                names << copyName(table) + suffix;
        }
        return names;
    }();
    return files;
}

// Wider than the set that is packed: the backup files must be cleared too, though they never go
// into the package.
const QStringList& DeliveryExport::scratchSuffixes()
{
    using namespace QuestionnaireTables;
    static const QStringList suffixes{dataSuffix, indexSuffix, dataBackupSuffix, indexBackupSuffix,
                                      jsonSuffix};
    return suffixes;
}

void DeliveryExport::removeScratchFiles(const QString& storeFolder)
{
    TableCopies::removeFiles(storeFolder, deliveryCopies(), scratchSuffixes());
}

// Joins the two phases: without a plan, the result that ask() prepared is final. An outcome of
// Failed comes from failed(), which fills in the root, so the closing warning can read it; a row
// without a valid root ends as NoCompany instead.
DeliveryExport::Result DeliveryExport::run(const CompanyRow& company)
{
    Asked asked = ask(company);
    Result result = asked.plan ? work(*asked.plan) : asked.result;
    // Taking the messages out leaves the returned result without them, so a caller does not show
    // them a second time.
    const ReportMessages told = std::exchange(result.messages, ReportMessages());
    told.showTo(m_interaction);
    // Keeping the earlier package is the user's choice, not a failure.
    if (result.outcome == Outcome::Failed)
        m_interaction.warning(
            QStringLiteral("Não foi possível efetuar a gravação do questionário do CNPJ ") +
            result.root->text());
    return result;
}

// Returns either a plan or the result that explains the refusal. Nothing in the store has been
// copied at this stage, so each early return has only its outcome to report, with no packer or
// temporary file to clean up.
DeliveryExport::Asked DeliveryExport::ask(const CompanyRow& company)
{
    // A row whose root is no root names no company.
    const std::optional<CnpjRoot> parsed =
        CnpjRoot::parse(field(company, QuestionnaireColumns::EMPRESA));
    Result refusal;
    refusal.root = parsed;
    if (!parsed) {
        m_interaction.warning(QStringLiteral("Nenhum CNPJ Selecionado!"));
        refusal.outcome = Outcome::NoCompany;
        return {std::nullopt, refusal};
    }
    const CnpjRoot& root = *parsed;
    if (field(company, QuestionnaireColumns::MARCAERRO) == CompanyRecords::errorMark) {
        m_interaction.warning(QStringLiteral("Há pendências para o Cnpj selecionado: ") +
                              root.text() +
                              QStringLiteral(".\rNão será possível efetuar a Gravação!!"));
        // The mark is not final: if a pending check is set and returns true, the export goes on to
        // the year test. With no check set, the mark refuses the export.
        if (!m_pendingCheck || !m_pendingCheck(root)) {
            refusal.outcome = Outcome::ErrorMark;
            return {std::nullopt, refusal};
        }
    }
    if (field(company, QuestionnaireColumns::ANOPESQ) != m_surveyYear) {
        m_interaction.warning(QStringLiteral("Não será possível gravar questionário do CNPJ: ") +
                              root.text() + QStringLiteral(".\rAno da Pesquisa inválido. Ano=") +
                              field(company, QuestionnaireColumns::ANOPESQ));
        refusal.outcome = Outcome::SurveyYear;
        return {std::nullopt, refusal};
    }

    // The package's name is built from stored fields: it and its temporary file's
    // name must be plain names, so that both land in the chosen folder.
    const QString name = baseName(company);
    if (!EntryPath::isSafeBareName(name + packageSuffix) ||
        !EntryPath::isSafeBareName(name + temporarySuffix)) {
        m_interaction.error(QStringLiteral("O nome do pacote não é um nome de arquivo válido: ") +
                            name + packageSuffix);
        return {std::nullopt, failed(root, nullptr, {})};
    }
    const QString folder =
        m_interaction.chooseFolder(folderCaption, Interaction::FileKind::Packages);
    if (folder.isEmpty())
        return {std::nullopt, failed(root, nullptr, {})};
    if (!QFileInfo(folder).isDir()) {
        m_interaction.error(QStringLiteral("Unidade ou diretório não disponível."));
        return {std::nullopt, failed(root, nullptr, {})};
    }
    // An empty root skips the question about existing content. Otherwise the root of the drive is
    // listed, not the chosen folder, and hidden or system entries count as content as well.
    const QString driveRoot = m_removableRoot(folder);
    if (!driveRoot.isEmpty() &&
        !QDir(driveRoot)
             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
             .isEmpty() &&
        !m_interaction.confirmation(QStringLiteral(
            "O disco de envio contem arquivos gravados. Deseja gravar assim mesmo? \rObs.: "
            "\"Caso haja espaço suficiente nesta mídia, o questionário será gravado.\"")))
        return {std::nullopt, failed(root, nullptr, {})};

    Plan plan{company, root, packagePath(folder, company), false};
    if (QFileInfo::exists(plan.path)) {
        // No is the default answer, so a hasty confirmation does not replace an earlier package.
        if (!m_interaction.confirmation(overwriteQuestionStart +
                                            QDir::toNativeSeparators(plan.path) +
                                            QStringLiteral("\rDeseja sobrescrever?"),
                                        Interaction::DefaultAnswer::No)) {
            return {std::nullopt, failed(root, nullptr, {}, Outcome::OverwriteDeclined)};
        }
        // Carries the user's consent into exportCompany(), which looks for the file again just
        // before building the package.
        plan.replacesPackage = true;
    }
    return {std::move(plan), {}};
}

DeliveryExport::Result DeliveryExport::work(const Plan& plan)
{
    // Clears what an interrupted export may have left, so that old copies do not mix with the new
    // ones.
    removeScratchFiles(m_storeFolder);
    // Declared ahead of the export so that its destructor runs last, after detachCopies() has
    // closed the copies on every way out.
    const TableCopies::Cleanup cleanup(m_storeFolder, deliveryCopies(), scratchSuffixes());
    Result result = exportCompany(plan);
    detachCopies();
    // Hands over the collected messages and empties m_told, so the next export starts without
    // them.
    result.messages = std::exchange(m_told, ReportMessages());
    return result;
}

// The order matters throughout: each step works on the files the one before it left in the store
// folder. Failures after the copying go through failed(), which builds a fresh result, so a path
// or size filled in here is not returned for a package that was never finished.
DeliveryExport::Result DeliveryExport::exportCompany(const Plan& plan)
{
    const CompanyRow& company = plan.company;
    const CnpjRoot& root = plan.root;
    const QString& path = plan.path;
    const QString name = baseName(company);
    Result result;
    result.root = root;
    result.packagePath = QDir::toNativeSeparators(path);
    // Stopped rather than Failed: copyTables() has already recorded the reason, and run() adds its
    // general warning only for Failed.
    if (!copyTables()) {
        result.outcome = Outcome::Stopped;
        return result;
    }
    if (!attachCopies() || !reduceCopies(root))
        return failed(root, nullptr, {});
    // A package that came after the question is not replaced unasked.
    if (QFileInfo::exists(path) && !plan.replacesPackage)
        return failed(root, nullptr, {}, Outcome::OverwriteDeclined);

    // The package is built beside its final name and only renamed when checked.
    QString temporary;
    {
        QTemporaryFile reserve(QDir(QFileInfo(path).path()).filePath(name + temporarySuffix));
        // The empty file has to outlive this block to keep its name reserved for the packer. From
        // here on its removal is up to failed().
        reserve.setAutoRemove(false);
        if (!reserve.open()) {
            m_told.error(packFailed);
            return failed(root, nullptr, {});
        }
        // The unique name is known only after open(); before that, fileName() returns the
        // template.
        temporary = reserve.fileName();
    }
    TPacker packer(m_tagKey);
    packer.setFileName(temporary);
    packer.setBaseDirectory(m_storeFolder);

    repairCopies();
    if (!consistent(m_surveyYear)) {
        m_told.error(QStringLiteral("Tabelas Inconsistentes!!"));
        return failed(root, &packer, temporary);
    }
    // The JSON files are written through the attached copies, so this has to come before
    // detachCopies(). They are part of packageFiles() and must exist when the packer runs.
    if (!writeJsonFiles())
        return failed(root, &packer, temporary);
    // Closes the copies before the packer reads their files.
    detachCopies();

    packer.setFiles(packageFiles());
    packer.setHeader(headerLines(company));
    if (!packer.pack().ok()) {
        m_told.error(packFailed);
        return failed(root, &packer, temporary);
    }
    // Measured on the temporary file, since the package does not have its final name yet.
    result.kilobytes = kilobytes(QFileInfo(temporary).size());
    // Without this, the checks below could pass on the copies made earlier. Once they are gone,
    // the files found in the store folder are those that came out of the package.
    removeScratchFiles(m_storeFolder);

    if (!packer.unpackAll().ok()) {
        m_told.error(unpackFailed);
        return failed(root, &packer, temporary);
    }
    packer.setTempDirectory(packer.baseDirectory());
    // Expects 12 files and 13 items, as the item count runs one above the file count.
    if (packer.files().size() != packageFileCount || packer.itemCount() != packageFileCount + 1) {
        m_told.error(packageFailed + QStringLiteral("\rTotal de arquivos inválido."));
        return failed(root, &packer, temporary);
    }
    // The second attach opens the unpacked tables, so this tests what a recipient would get, not
    // the tables that went in.
    if (!attachCopies() || !copiesVerify())
        return failed(root, &packer, temporary);
    const PackerResult integrity = packer.checkIntegrity();
    if (!integrity.ok())
        return failed(root, &packer, temporary);
    // A check that ran without error can still report a code other than Valid, so both are tested.
    if (integrity.code != TCustomPacker::Valid) {
        m_told.error(packageFailed);
        return failed(root, &packer, temporary);
    }
    // The year comes from the packed header, not from m_surveyYear, which ties the header to the
    // rows: "ANO=24" becomes "2024" and the tables must hold rows for that year. A missing ANO
    // leaves just "20".
    if (!consistent(QStringLiteral("20") + headerValue(packer.header(), QStringLiteral("ANO")))) {
        m_told.error(QStringLiteral("Tabelas Inconsistentes!!!"));
        return failed(root, &packer, temporary);
    }
    // Package and copies are closed before the move, because Windows generally refuses to rename a
    // file that is still open.
    packer.closePackage();
    detachCopies();
    if (!WholeFile::moveOver(temporary, path)) {
        m_told.error(packFailed);
        return failed(root, &packer, temporary);
    }

    result.outcome = Outcome::Exported;
    recordPackage(root, QFileInfo(path).fileName());
    // Runs once the package is in place but before the user sees any message; the result it
    // receives does not hold the messages yet.
    if (m_onExported)
        m_onExported(result);
    m_told.warning(QStringLiteral("Questionário do CNPJ ") + root.text() +
                   QStringLiteral(",gravado com sucesso!"));
    return result;
}

// The history's "since the last package" starts here. The package is in place
// either way: a history that cannot be written only loses that mark.
void DeliveryExport::recordPackage(const CnpjRoot& root, const QString& packageName)
{
    CompanyRecords::recordEvent(m_storeFolder, m_password, root, HistoryEntry::Kind::Package,
                                packageName);
}

// Common way out for failures, usable at any stage: the packer may be null and the temporary path
// empty.
DeliveryExport::Result DeliveryExport::failed(const CnpjRoot& root, TPacker* packer,
                                              const QString& temporary, Outcome outcome)
{
    // The packer has to let go of the temporary file before it can be deleted below.
    if (packer)
        packer->closePackage();
    detachCopies();
    removeFile(temporary);
    Result result;
    result.outcome = outcome;
    result.root = root;
    return result;
}

bool DeliveryExport::copyTables()
{
    const TableCopies::CopyFailure failure =
        TableCopies::copyFiles(m_storeFolder, deliveryCopies());
    // A missing table gets its own message, as the path then names the absent file; every other
    // failure is reported as a copy that could not be created.
    if (failure.kind == TableCopies::CopyFailure::MissingTable)
        m_told.error(missingTable + QDir::toNativeSeparators(failure.path));
    else if (failure)
        m_told.error(copyFailed + QDir::toNativeSeparators(failure.path));
    return !failure;
}

bool DeliveryExport::attachCopies()
{
    return m_work.attach(m_storeFolder, deliveryCopies(), m_password);
}

void DeliveryExport::detachCopies()
{
    m_work.close();
}

bool DeliveryExport::reduceCopies(const CnpjRoot& root)
{
    // Rows without a company belong to no one: they go with the other companies' rows.
    return bool(m_work.keepOnly({root}));
}

void DeliveryExport::repairCopies()
{
    m_work.rebuild();
}

bool DeliveryExport::copiesVerify()
{
    return m_work.intact();
}

// Requires the three tables to hold the same number of rows for the year, and at least one. Counts
// of 1, 1, 1 pass; 1, 1, 2 fail, and so do 0, 0, 0, which would mean an empty questionnaire. A
// count that cannot be obtained also fails.
bool DeliveryExport::consistent(const QString& year)
{
    using namespace QuestionnaireTables;
    QList<qint64> counts;
    for (const QString& table : {InfCadc, InfEmpc, InfRegc}) {
        const std::optional<qint64> count = m_work.companyRowCount(table, year);
        if (!count)
            return false;
        counts.append(*count);
    }
    return counts.at(0) != 0 && counts.at(0) == counts.at(1) && counts.at(1) == counts.at(2);
}

bool DeliveryExport::writeJsonFiles()
{
    // An empty return value from writeJson() is what counts as success.
    return m_work.writeJson(m_storeFolder).isEmpty();
}

QString DeliveryExport::packagePath(const QString& folder, const CompanyRow& company) const
{
    // A drive root such as "E:/" already ends in a separator and gets no second one, whereas
    // "E:/out" does. Both kinds of slash are recognised.
    const bool endsWithSeparator = folder.endsWith(u'/') || folder.endsWith(u'\\');
    return folder + (endsWithSeparator ? QString() : QStringLiteral("/")) + baseName(company) +
           packageSuffix;
}
