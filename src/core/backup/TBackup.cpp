/*
 * Packs the chosen companies' table rows into one archive, in two phases. The questions yield a
 * plan or, when there is nothing to do, a finished result; the work phase follows the plan and
 * collects its messages instead of showing them. It copies the tables within the store folder,
 * cuts the copies down to the chosen roots, writes their JSON, packs both in the TMP folder and
 * only then touches the destination. The survey year must be set before the questions, because it
 * goes into the archive's name.
 */
#include "core/backup/TBackup.h"

#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/backup/BackupFiles.h"
#include "core/store/door/TableCopies.h"
#include "formats/archive/TZLBArchive.h"
#include "formats/common/EntryPath.h"
#include "formats/common/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <utility>

namespace
{

const QString scratchFolderName = QStringLiteral("TMP");
const QString cannotWrite = QStringLiteral("Não foi possível gravar na unidade especificada.");
const QString partSuffix = QStringLiteral(".part");
// QTemporaryFile replaces the six X with characters that make an unused name, so the copy of
// "a.dat" is called something like "a.dat-kTq3Zb.tmp".
const QString copySuffix = QStringLiteral("-XXXXXX.tmp");

// The archive's name comes from the store: it and the names of its temporary
// files must be plain names, so that every file lands in its folder.
bool plainNames(const QString& name)
{
    // The empty suffix tests the final name itself, the other two the names it takes while it is
    // built and copied.
    for (const QString& suffix : {QString(), partSuffix, copySuffix}) {
        if (!EntryPath::isSafeBareName(name + suffix))
            return false;
    }
    return true;
}

QString withoutTrailingSeparator(QString folder)
{
    // The size test keeps the last character: "/a//" becomes "/a", but "/" stays "/" instead of
    // turning into an empty path.
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    return folder;
}

bool sameFolder(const QString& a, const QString& b)
{
    // Canonical paths resolve links and dot segments, so two spellings of one folder match. A path
    // that does not exist gives an empty string, so both folders must exist here; the questions
    // create the one and check the other.
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

// The archive under construction goes on every way out, unless it was moved into place.
class PartialArchive
{
public:
    // Clears what an interrupted run left under this name. After a successful move the destructor
    // finds nothing at the path and does no harm.
    explicit PartialArchive(QString path) : m_path(std::move(path)) { QFile::remove(m_path); }
    ~PartialArchive() { QFile::remove(m_path); }
    // A copy's destructor would delete the file while the first object still needs it.
    PartialArchive(const PartialArchive&) = delete;
    PartialArchive& operator=(const PartialArchive&) = delete;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace

TBackup::TBackup(QString storeFolder, QString tablePassword, Interaction& interaction,
                 QString executableFolder)
    : m_storeFolder(std::move(storeFolder)), m_tablePassword(std::move(tablePassword)),
      m_interaction(interaction), m_executableFolder(std::move(executableFolder)),
      m_surveyYear(Program::surveyYear)
{
}

QString TBackup::scratchFolder() const
{
    return QDir(m_executableFolder).filePath(scratchFolderName);
}

TBackup::Asked TBackup::ask(const Chooser& chooseCompanies)
{
    // A return of {} carries no plan and a default Result, whose outcome is Failed; the message
    // has been shown by then.
    if (!QDir().mkpath(scratchFolder())) {
        m_interaction.error(QStringLiteral("Não foi possível criar o diretório TMP"));
        return {};
    }
    const std::optional<QList<CnpjRoot>> roots = chooseCompanies();
    if (!roots || roots->isEmpty())
        return {std::nullopt, {Outcome::Cancelled, {}, {}}};
    const QString chosen =
        m_interaction.chooseFolder(folderCaption, Interaction::FileKind::Backups);
    if (chosen.isEmpty())
        return {std::nullopt, {Outcome::Cancelled, {}, {}}};
    if (!QFileInfo(chosen).isDir()) {
        m_interaction.error(QStringLiteral("Unidade ou diretório não disponível"));
        return {};
    }
    // The archive is named after the first company even when several are chosen. first() needs a
    // list that is not empty, which the cancel check above ensures.
    Plan plan{*roots, withoutTrailingSeparator(chosen),
              BackupFiles::archiveName(m_surveyYear, roots->first()), false};
    if (!plainNames(plan.archiveName)) {
        m_interaction.error(
            QStringLiteral("O nome da cópia de segurança não é um nome de arquivo válido: ") +
            plan.archiveName);
        return {};
    }
    // An earlier archive stays until the new one replaces it.
    if (QFileInfo::exists(QDir(plan.destination).filePath(plan.archiveName))) {
        if (!m_interaction.confirmation(
                overwriteQuestionStart + QDir::toNativeSeparators(plan.destination) +
                    QStringLiteral(". O prosseguimento desta cópia apagará o arquivo anterior. "
                                   "Deseja Continuar?"),
                Interaction::DefaultAnswer::No))
            return {std::nullopt, {Outcome::Declined, {}, {}}};
        // Lets the work tell a replacement the user agreed to from a file that appeared after the
        // question.
        plan.replacesArchive = true;
    }
    return {std::move(plan), {}};
}

TBackup::Result TBackup::run(const Chooser& chooseCompanies)
{
    Asked asked = ask(chooseCompanies);
    if (!asked.plan)
        return asked.result;
    Result result = work(*asked.plan);
    // The messages are taken out of the result before they are shown, so a caller that shows the
    // returned report does not repeat them.
    const ReportMessages told = std::exchange(result.messages, ReportMessages());
    told.showTo(m_interaction);
    return result;
}

TBackup::Result TBackup::work(const Plan& plan) const
{
    // The outcome starts as Failed, so an early return below has to add only its message.
    Result result;
    BackupFiles::removeScratchFiles(m_storeFolder);
    const TableCopies::Cleanup cleanup(m_storeFolder, BackupFiles::copies(),
                                       BackupFiles::scratchSuffixes());
    // The result's messages stand in for the Interaction here, so errors are recorded for later
    // and not shown from a worker thread.
    if (!prepareCopies(plan.roots, result.messages))
        return result;

    const QDir scratch(scratchFolder());
    // When the destination is TMP itself, a file with the final name there is the user's earlier
    // archive and has to stay until it is replaced. In any other case it is a leftover and goes.
    const bool destinationIsScratch = sameFolder(plan.destination, scratch.path());
    if (!destinationIsScratch)
        QFile::remove(scratch.filePath(plan.archiveName));
    const QString target = QDir(plan.destination).filePath(plan.archiveName);
    // An archive that came after the question is not replaced unasked.
    if (QFileInfo::exists(target) && !plan.replacesArchive) {
        result.outcome = Outcome::Declined;
        return result;
    }

    const PartialArchive partial(scratch.filePath(plan.archiveName + partSuffix));
    if (const QString error = buildArchive(partial.path()); !error.isEmpty()) {
        result.messages.error(error);
        return result;
    }
    // The size is known only once the archive is built. An earlier archive's space does not count
    // as free, because both files exist side by side until the rename: 3 MB with 2 MB free stops
    // here even if it would replace 4 MB. A volume that cannot be queried skips the test and
    // leaves the copy to fail by itself.
    const QStorageInfo volume(plan.destination);
    if (volume.isValid() && volume.bytesAvailable() < QFileInfo(partial.path()).size()) {
        result.messages.error(QStringLiteral("Espaço insuficiente na unidade especificada."));
        return result;
    }
    if (!deliver(partial.path(), plan.destination, plan.archiveName, destinationIsScratch)) {
        result.messages.error(cannotWrite);
        return result;
    }
    BackupFiles::removeScratchFiles(m_storeFolder);
    result.messages.information(QStringLiteral("Copia de segurança concluída com sucesso."));
    result.outcome = Outcome::Done;
    result.archivePath = QDir::toNativeSeparators(target);
    return result;
}

bool TBackup::prepareCopies(const QList<CnpjRoot>& roots, Interaction& told) const
{
    const QList<TableCopies::Copy>& copies = BackupFiles::copies();
    // A true result means failure here, the opposite of attach and keepOnly below.
    if (TableCopies::copyFiles(m_storeFolder, copies)) {
        told.error(QStringLiteral("Não foi possível copiar as tabelas do sistema"));
        return false;
    }
    TableCopies::Attached work;
    if (!work.attach(m_storeFolder, copies, m_tablePassword)) {
        told.error(QStringLiteral("Não foi possível copiar as tabelas do sistema"));
        return false;
    }
    QString failedTable;
    // The rows are cut from the copies before the JSON is written, so both forms in the archive
    // hold the same companies.
    if (!work.keepOnly(roots, &failedTable)) {
        told.error(QStringLiteral("Não foi possível alterar a tabela BkpRst") + failedTable +
                   QStringLiteral(".dat"));
        return false;
    }
    if (const QString error = work.writeJson(m_storeFolder); !error.isEmpty()) {
        told.error(error);
        return false;
    }
    return true;
}

// Returns an empty string on success and otherwise the message to tell.
QString TBackup::buildArchive(const QString& path) const
{
    TZLBArchive archive;
    archive.setCompressionLevel(TZLBArchive::Default);
    if (const QString error = archive.createArchive(path); !error.isEmpty())
        return error;
    // Every entry is needed by a restore: an archive without one is no backup.
    const QDir store(m_storeFolder);
    for (const QString& entry : BackupFiles::entryNames()) {
        if (const QString error = archive.addFile(store.filePath(entry)); !error.isEmpty())
            return error;
    }
    // Closed before the caller measures the file and moves it.
    archive.closeArchive();
    return QString();
}

bool TBackup::deliver(const QString& archive, const QString& destination, const QString& finalName,
                      bool destinationIsScratch)
{
    const QString target = QDir(destination).filePath(finalName);
    // The part file already lies in the target's folder, so no second copy is needed.
    if (destinationIsScratch)
        return WholeFile::moveOver(archive, target);
    // Copied beside its final name first, then renamed over it in one step.
    QString copy;
    {
        // Opening the file only reserves a free name. Without setAutoRemove(false) its destructor
        // would delete whatever has that name, and the inner block closes the handle before the
        // name is used again.
        QTemporaryFile reserve(QDir(destination).filePath(finalName + copySuffix));
        reserve.setAutoRemove(false);
        if (!reserve.open())
            return false;
        copy = reserve.fileName();
    }
    // QFile::copy does not overwrite, so the reserved file goes first. The chain stops at the
    // first failure, and the target is not touched before the last step.
    const bool copied =
        QFile::remove(copy) && QFile::copy(archive, copy) && WholeFile::moveOver(copy, target);
    if (!copied)
        QFile::remove(copy);
    return copied;
}
