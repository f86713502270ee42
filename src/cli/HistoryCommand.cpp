#include "cli/HistoryCommand.h"

#include "cli/CliFolders.h"
#include "cli/CliInteraction.h"
#include "cli/CliOptions.h"
#include "core/history/HistoryLines.h"
#include "core/store/TDmquestionario.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireTables.h"

namespace
{

enum Exit { Listed = 0, NotRegistered = 1, StoreFailure = 2, Usage = 64 };

const QString sincePackage = QStringLiteral("since-package");

} // namespace

int historyCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::optional<CliOptions> options =
        CliOptions::parse(arguments, {QStringLiteral("db")}, {sincePackage});
    const std::optional<CnpjRoot> root = options && options->positional.size() == 1
                                             ? CnpjRoot::parse(options->positional.first())
                                             : std::nullopt;
    if (!root) {
        err << "esperado: [--since-package] [--db DIR] ROOT (os oito dígitos da raiz do CNPJ)\n";
        return Usage;
    }
    const QString storeFolder = CliFolders::store(*options, err);

    CliInteraction interaction(err);
    TDmquestionario dm(interaction);
    const TDmquestionario::OpenOutcome opened =
        dm.openStore(storeFolder, CliFolders::settings(*options, err).storePassword());
    if (!opened.connected || interaction.messageCount() > 0)
        return StoreFailure;
    CompanyRecords records = dm.companyRecords();
    const std::optional<bool> registered = records.holdsRows(QuestionnaireTables::InfCadc, *root);
    if (!registered)
        return StoreFailure;
    if (!*registered) {
        err << "qovinfc-cli: a empresa " << root->text() << " não está cadastrada\n";
        return NotRegistered;
    }
    const auto lines =
        HistoryLines::read(records, *root, {{}, {}, options->switches.contains(sincePackage)});
    if (!lines) {
        err << "qovinfc-cli: não foi possível abrir a tabela InfHist\n";
        return StoreFailure;
    }
    for (const HistoryLines::Line& line : *lines)
        out << QStringList{line.time,   line.chapter, line.item,
                           line.before, line.after,   line.entry.machine}
                   .join(u'\t')
            << '\n';
    return Listed;
}
