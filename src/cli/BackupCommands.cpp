/*
 * Writes an archive for each named company, or puts companies back from an archive, without a user
 * to ask. The arguments become a store folder, settings and an overwrite flag; an interaction
 * object then supplies the path and the replacement answer to TBackup or TRestore. The store has
 * to open before either runs. Outcomes map to 0, 1 or 2, while a wrong call returns the status of
 * refuseCall.
 */
#include "cli/BackupCommands.h"

#include "cli/CliFolders.h"
#include "cli/CliInteraction.h"
#include "cli/CliOptions.h"
#include "cli/CliStore.h"
#include "cli/CliUsage.h"
#include "core/app/Settings.h"
#include "core/backup/TBackup.h"
#include "core/backup/TRestore.h"
#include "core/store/door/Store.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireColumns.h"

#include <QDir>

namespace
{

// Ordered from best to worst, because backupCommand keeps the highest value reached over several
// companies.
enum Exit { Done = 0, NothingDone = 1, Failure = 2 };

// The file and the folder are the ones named on the command line; every
// question the work asks is whether existing data may be replaced.
class BackupInteraction : public CliInteraction
{
public:
    BackupInteraction(QTextStream& err, QString path, bool overwrite)
        : CliInteraction(err), m_path(std::move(path)), m_overwrite(overwrite)
    {
    }

    QString chooseFolder(const QString&, FileKind) override { return m_path; }
    QString chooseFileToOpen(const QString&, const QString&, FileKind, const QString&) override
    {
        return m_path;
    }
    // The question is written to err even when the flag answers yes, and it counts in
    // messageCount. One asked while CliStore::open runs therefore makes the opening fail whatever
    // the flag says.
    bool confirmation(const QString& text, DefaultAnswer defaultAnswer) override
    {
        CliInteraction::confirmation(text, defaultAnswer);
        return m_overwrite;
    }

private:
    QString m_path;
    bool m_overwrite;
};

struct Common {
    QString storeFolder;
    Settings settings;
    bool overwrite = false;
    QStringList positional;
};

// Resolves the folders as well as splitting the arguments: without --db or --settings the
// program's own are prepared here, before the callers count the positional arguments.
std::optional<Common> parse(const QStringList& arguments, QTextStream& err)
{
    const std::optional<CliOptions> options =
        CliOptions::parse(arguments, {QStringLiteral("db"), QStringLiteral("settings")},
                          {QStringLiteral("overwrite")});
    if (!options)
        return std::nullopt;
    // Braced initializers are evaluated left to right, so a store problem is reported on err
    // before a settings problem.
    return Common{CliFolders::store(*options, err), CliFolders::settings(*options, err),
                  options->switches.contains(QStringLiteral("overwrite")), options->positional};
}

// Every company of the archive, in its order.
std::optional<QStringList> everyCompany(const QList<CompanyRecords::CompanyRow>& archived)
{
    // A root found in several rows is kept once, at its first place: rows with roots A, B, A give
    // A, B.
    QStringList roots;
    for (const CompanyRecords::CompanyRow& company : archived) {
        const QString root = company.value(QuestionnaireColumns::EMPRESA);
        if (!roots.contains(root))
            roots << root;
    }
    return roots;
}

// Shared by restore and import-previous, which differ only in the TRestore call and in the name
// passed to refuseCall. The single positional argument is the archive, made absolute and returned
// by the interaction as the chosen file.
int runRestore(const QStringList& arguments, QTextStream& out, QTextStream& err, bool previousYear)
{
    const std::optional<Common> common = parse(arguments, err);
    if (!common || common->positional.size() != 1) {
        return refuseCall(previousYear ? "import-previous" : "restore", err);
    }
    BackupInteraction interaction(err, QDir(common->positional.first()).absolutePath(),
                                  common->overwrite);
    Store store;
    if (!CliStore::open(store, common->storeFolder, common->settings.storePassword(), interaction))
        return Failure;
    CompanyRecords records = store.records();
    TRestore restorer(records, store.folder(), interaction);
    const TRestore::Result result =
        previousYear ? restorer.importPrevious(everyCompany) : restorer.restore(everyCompany);
    // Printed before the damage check, so the companies reported as restored are listed even when
    // the command ends with 2.
    for (const TRestore::CompanyReport& company : result.companies)
        out << company.root.text() << '\t' << company.tables.join(u' ') << '\n';
    // A damaged company in the archive is a failure, whatever else was restored.
    if (!result.damaged.isEmpty())
        return Failure;
    // Done with no company in the report still returns 1. Unreadable and Failed leave the switch
    // for the Failure below.
    switch (result.outcome) {
    case TRestore::Outcome::Done:
        return result.companies.isEmpty() ? NothingDone : Done;
    case TRestore::Outcome::Cancelled:
    case TRestore::Outcome::Refused:
        return NothingDone;
    case TRestore::Outcome::Unreadable:
    case TRestore::Outcome::Failed:
        break;
    }
    return Failure;
}

} // namespace

int backupCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::optional<Common> common = parse(arguments, err);
    QList<CnpjRoot> roots;
    bool valid = common && common->positional.size() >= 2;
    // All positional arguments but the last are roots: of three, indexes 0 and 1 are parsed and
    // index 2 is the folder. The first bad root ends the loop, and no backup starts until every
    // root has parsed.
    for (qsizetype i = 0; valid && i + 1 < common->positional.size(); ++i) {
        const std::optional<CnpjRoot> root = CnpjRoot::parse(common->positional.at(i));
        valid = root.has_value();
        if (root)
            roots << *root;
    }
    if (!valid) {
        return refuseCall("backup", err);
    }
    const QString folder = QDir(common->positional.last()).absolutePath();
    BackupInteraction interaction(err, folder, common->overwrite);
    Store store;
    if (!CliStore::open(store, common->storeFolder, common->settings.storePassword(), interaction))
        return Failure;

    // Holds the worst status so far: a cancelled company (1) followed by a finished one stays 1,
    // and a later failure raises it to 2.
    int exit = Done;
    for (const CnpjRoot& root : std::as_const(roots)) {
        // Read again for each root. If it fails the command stops at once, skipping the remaining
        // roots.
        const std::optional<QList<CompanyRecords::CompanyRow>> companies =
            store.records().companies(CompanyRecords::ListOrder::AsStored);
        if (!companies)
            return Failure;
        if (!CompanyRecords::find(*companies, root)) {
            err << "qovinfc-cli: a empresa " << root.text() << " não está cadastrada\n";
            exit = qMax<int>(exit, NothingDone);
            continue;
        }
        TBackup backup(store.folder(), store.tablePassword(), interaction,
                       CliFolders::workFolder());
        // run takes its companies from a callback; answering with this single root gives each
        // company a run, and an output line, of its own.
        const TBackup::Result result = backup.run([&root] { return QList<CnpjRoot>{root}; });
        switch (result.outcome) {
        case TBackup::Outcome::Done:
            out << root.text() << '\t' << result.archivePath << '\n';
            break;
        case TBackup::Outcome::Cancelled:
        case TBackup::Outcome::Declined:
            exit = qMax<int>(exit, NothingDone);
            break;
        case TBackup::Outcome::Failed:
            exit = Failure;
            break;
        }
    }
    return exit;
}

int restoreCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    return runRestore(arguments, out, err, false);
}

int importPreviousCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    return runRestore(arguments, out, err, true);
}
