#include "cli/CritiqueCommand.h"

#include "cli/CliCompany.h"
#include "core/app/ProgramConstants.h"
#include "core/critique/CritiqueRun.h"
#include "core/critique/ErrorMark.h"
#include "core/store/TDmquestionario.h"

namespace
{

enum Exit { Ran = 0, StoreFailure = CliCompany::storeFailure, Usage = 64 };

} // namespace

int critiqueCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::optional<CliOptions> options =
        CliOptions::parse(arguments, {QStringLiteral("db")}, {QStringLiteral("mark")});
    const std::optional<CnpjRoot> root = CliCompany::onlyRoot(options);
    if (!root) {
        err << "esperado: [--mark] [--db DIR] ROOT (os oito dígitos da raiz do CNPJ)\n";
        return Usage;
    }
    CliInteraction interaction(err);
    TDmquestionario dm(interaction);
    if (const std::optional<int> refused = CliCompany::open(dm, interaction, *options, *root, err))
        return *refused;

    const CritiqueRun::Result result = CritiqueRun(dm, interaction, Program::surveyYear).run();
    if (options->switches.contains(QStringLiteral("mark")) && !ErrorMark::write(dm, result))
        return StoreFailure;
    if (result.abandoned)
        return StoreFailure;
    if (!result.foundErrors())
        out << "Nenhum Erro Encontrado!\n";
    for (const ErrorLine& line : result.lines)
        out << line.text << '\t' << errorKindName(line.kind) << '\t' << line.fields.join(u';')
            << '\n';
    return Ran;
}
