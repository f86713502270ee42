#include "cli/BackupCommands.h"

#include "cli/CliInteraction.h"
#include "cli/CliFolders.h"
#include "cli/CliOptions.h"
#include "core/app/Settings.h"
#include "core/backup/TBackup.h"
#include "core/backup/TRestore.h"
#include "core/store/TDmquestionario.h"

#include <QDir>
#include <QRegularExpression>

namespace
{

enum Exit { Done = 0, NothingDone = 1, Failure = 2, Usage = 64 };

// The file and the folder are the ones named on the command line; every
// question the work asks is whether existing data may be replaced.
class BackupInteraction : public CliInteraction
{
public:
    BackupInteraction(QTextStream& err, QString path, bool overwrite)
        : CliInteraction(err), m_path(std::move(path)), m_overwrite(overwrite)
    {
    }

    QString chooseFolder(const QString&, const QString&) override { return m_path; }
    QString chooseFileToOpen(const QString&, const QString&, const QString&,
                             const QString&) override
    {
        return m_path;
    }
    bool confirmation(const QString& text) override
    {
        CliInteraction::confirmation(text);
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

std::optional<Common> parse(const QStringList& arguments, QTextStream& err)
{
    const std::optional<CliOptions> options =
        CliOptions::parse(arguments, {QStringLiteral("db"), QStringLiteral("settings")},
                          {QStringLiteral("overwrite")});
    if (!options)
        return std::nullopt;
    return Common{CliFolders::store(*options, err), CliFolders::settings(*options, err),
                  options->switches.contains(QStringLiteral("overwrite")), options->positional};
}

// Every company of the loaded archive, in its order.
std::optional<QStringList> archiveCompanies(TDmquestionario& dm)
{
    QStringList roots;
    if (!readRows(dm.dbQovCom(), QStringLiteral("Select Empresa from BkpRstInfCadc"), {},
                  [&roots](const SqlStatement& row) {
                      if (!roots.contains(row.value(0).toString()))
                          roots << row.value(0).toString();
                  }))
        return std::nullopt;
    return roots;
}

int runRestore(const QStringList& arguments, QTextStream& out, QTextStream& err, bool previousYear)
{
    const std::optional<Common> common = parse(arguments, err);
    if (!common || common->positional.size() != 1) {
        err << "esperado: [--db DIR] [--settings INI] [--overwrite] FILE\n";
        return Usage;
    }
    BackupInteraction interaction(err, QDir(common->positional.first()).absolutePath(),
                                  common->overwrite);
    TDmquestionario dm(interaction);
    if (!dm.openStore(common->storeFolder, common->settings.storePassword()).connected ||
        interaction.messageCount() > 0)
        return Failure;
    TRestore restorer(dm, interaction);
    const TRestore::Chooser everyCompany = [&dm] { return archiveCompanies(dm); };
    const TRestore::Result result =
        previousYear ? restorer.importPrevious(everyCompany) : restorer.restore(everyCompany);
    for (const TRestore::CompanyReport& company : result.companies)
        out << company.root << '\t' << company.tables.join(u' ') << '\n';
    // A damaged company in the archive is a failure, whatever else was restored.
    if (!result.damaged.isEmpty())
        return Failure;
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
    static const QRegularExpression rootPattern(QStringLiteral("^\\d{8}$"));
    bool roots = common && common->positional.size() >= 2;
    for (qsizetype i = 0; roots && i + 1 < common->positional.size(); ++i)
        roots = rootPattern.match(common->positional.at(i)).hasMatch();
    if (!roots) {
        err << "esperado: [--db DIR] [--settings INI] [--overwrite] ROOT... OUTDIR (ROOT: os "
               "oito dígitos da raiz do CNPJ)\n";
        return Usage;
    }
    const QString folder = QDir(common->positional.last()).absolutePath();
    BackupInteraction interaction(err, folder, common->overwrite);
    TDmquestionario dm(interaction);
    if (!dm.openStore(common->storeFolder, common->settings.storePassword()).connected ||
        interaction.messageCount() > 0)
        return Failure;

    int exit = Done;
    for (const QString& root : common->positional.mid(0, common->positional.size() - 1)) {
        if (!dm.QryCad().isOpen() && !dm.openCompanyList())
            return Failure;
        bool registered = false;
        for (dm.QryCad().first(); !dm.QryCad().atEnd(); dm.QryCad().next())
            registered = registered || dm.QryCad().text(QStringLiteral("EMPRESA")) == root;
        if (!registered) {
            err << "qovinfc-cli: a empresa " << root << " não está cadastrada\n";
            exit = qMax<int>(exit, NothingDone);
            continue;
        }
        TBackup backup(dm, interaction, CliFolders::workFolder());
        const TBackup::Result result = backup.run([&root] { return QStringList{root}; });
        switch (result.outcome) {
        case TBackup::Outcome::Done:
            out << root << '\t' << result.archivePath << '\n';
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
