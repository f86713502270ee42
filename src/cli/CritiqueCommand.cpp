#include "cli/CritiqueCommand.h"

#include "cli/CliFolders.h"
#include "cli/CliInteraction.h"
#include "cli/CliOptions.h"
#include "cli/CliUsage.h"
#include "core/app/ProgramConstants.h"
#include "core/app/Settings.h"
#include "core/critique/CritiqueRun.h"
#include "core/critique/ErrorExplanation.h"
#include "core/critique/ErrorMark.h"
#include "core/store/TDmquestionario.h"
#include "formats/common/Cnpj.h"

namespace
{

enum Exit { Ran = 0, NotRegistered = 1, StoreFailure = 2 };

} // namespace

int critiqueCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::optional<CliOptions> options = CliOptions::parse(
        arguments, {QStringLiteral("db")}, {QStringLiteral("mark"), QStringLiteral("explain")});
    const std::optional<CnpjRoot> root = options && options->positional.size() == 1
                                             ? CnpjRoot::parse(options->positional.first())
                                             : std::nullopt;
    if (!root) {
        return refuseCall("critique", err);
    }
    const QString storeFolder = CliFolders::store(*options, err);

    CliInteraction interaction(err);
    TDmquestionario dm(interaction);
    const TDmquestionario::OpenOutcome opened =
        dm.openStore(storeFolder, CliFolders::settings(*options, err).storePassword());
    if (!opened.connected || interaction.messageCount() > 0)
        return StoreFailure;
    dm.switchToCompany(root->text());
    if (interaction.messageCount() > 0)
        return StoreFailure;
    if (dm.QryCad().isEmpty()) {
        err << "qovinfc-cli: a empresa " << root->text() << " não está cadastrada\n";
        return NotRegistered;
    }

    const CritiqueRun::Result result = CritiqueRun(dm, interaction, Program::surveyYear).run();
    if (options->switches.contains(QStringLiteral("mark")) && !ErrorMark::write(dm, result))
        return StoreFailure;
    if (result.abandoned)
        return StoreFailure;
    if (!result.foundErrors())
        out << "Nenhum Erro Encontrado!\n";
    const bool explain = options->switches.contains(QStringLiteral("explain"));
    const CompanyRows rows = explain ? CompanyRows::current(dm) : CompanyRows{};
    for (const ErrorLine& line : result.lines) {
        out << line.text << '\t' << errorKindName(line.kind) << '\t' << line.fields.join(u';')
            << '\n';
        if (explain) {
            for (const QString& explained : explainLine(line, rows).lines())
                out << '\t' << explained << '\n';
        }
    }
    return Ran;
}
