/*
 * Exports one registered company as a package in the folder named on the command line. The
 * arguments and the tag key are checked before the store is opened, and the company has to be
 * found in the store before DeliveryExport runs. An interaction object answers that run's
 * questions, and its outcome becomes the exit status.
 */
#include "cli/ExportCommand.h"

#include "cli/CliFolders.h"
#include "cli/CliInteraction.h"
#include "cli/CliOptions.h"
#include "cli/CliStore.h"
#include "cli/CliUsage.h"
#include "core/app/Settings.h"
#include "core/delivery/DeliveryExport.h"
#include "core/store/door/Store.h"
#include "formats/common/Cnpj.h"
#include "formats/package/TCustomPacker.h"

#include <QDir>

namespace
{

enum Exit { Exported = 0, Refused = 1, Failure = 2, Usage = 64 };

// The folder is the one named on the command line; the only question it
// answers from a flag is whether an existing package may be replaced. Whoever
// names a removable drive means it.
class ExportInteraction : public CliInteraction
{
public:
    ExportInteraction(QTextStream& err, QString folder, bool overwrite)
        : CliInteraction(err), m_folder(std::move(folder)), m_overwrite(overwrite)
    {
    }

    QString chooseFolder(const QString&, FileKind) override { return m_folder; }
    // Only the overwrite question without the flag is written to err and refused. Every other
    // question, and the overwrite one when the flag is set, gets a silent yes that does not count
    // in messageCount. The match is on the start of the text, so the wording has to keep beginning
    // with overwriteQuestionStart.
    bool confirmation(const QString& text, DefaultAnswer defaultAnswer) override
    {
        if (text.startsWith(DeliveryExport::overwriteQuestionStart) && !m_overwrite) {
            CliInteraction::confirmation(text, defaultAnswer);
            return false;
        }
        return true;
    }

private:
    QString m_folder;
    bool m_overwrite;
};

} // namespace

int exportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::optional<CliOptions> options =
        CliOptions::parse(arguments, {QStringLiteral("db"), QStringLiteral("settings")},
                          {QStringLiteral("overwrite")});
    // Exactly two positional arguments are needed, root then folder. A root therefore implies that
    // the options parsed and that index 1 exists.
    const std::optional<CnpjRoot> root = options && options->positional.size() == 2
                                             ? CnpjRoot::parse(options->positional.first())
                                             : std::nullopt;
    if (!root) {
        return refuseCall("export", err);
    }
    const QString folder = QDir(options->positional.at(1)).absolutePath();
    const QString storeFolder = CliFolders::store(*options, err);
    const Settings settings = CliFolders::settings(*options, err);
    // Tested before the store is opened, so an unusable key ends the command early. It returns 64
    // like a wrong call, but prints the reason instead of the usage.
    if (!TCustomPacker::isValidTagKey(settings.packageTagKey())) {
        err << CliFolders::tagKeyRefusal() << '\n';
        return Usage;
    }

    ExportInteraction interaction(err, folder,
                                  options->switches.contains(QStringLiteral("overwrite")));
    Store store;
    if (!CliStore::open(store, storeFolder, settings.storePassword(), interaction))
        return Failure;
    const std::optional<QList<DeliveryExport::CompanyRow>> companies =
        store.records().companies(CompanyRecords::ListOrder::ByRoot);
    // An unreadable list is a failure, 2; a list that lacks the company is a refusal, 1.
    if (!companies) {
        err << "qovinfc-cli: Erro de Banco de Dados. Reinstale o sistema.\n";
        return Failure;
    }
    const std::optional<DeliveryExport::CompanyRow> company =
        CompanyRecords::find(*companies, *root);
    if (!company) {
        err << "qovinfc-cli: a empresa " << root->text() << " não está cadastrada\n";
        return Refused;
    }

    // Takes the folder and password rather than the store opened above, which served here to check
    // the store and find the company.
    DeliveryExport delivery(interaction, storeFolder, settings.storePassword(),
                            settings.packageTagKey());
    const DeliveryExport::Result result = delivery.run(*company);
    if (result.outcome == DeliveryExport::Outcome::Exported) {
        out << result.packagePath << '\t' << result.kilobytes << " KB\n";
        return Exported;
    }
    // Whatever was not exported is split by refused(): 1 when it holds, 2 for the rest.
    return result.refused() ? Refused : Failure;
}
