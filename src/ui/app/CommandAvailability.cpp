/*
 * Decides from a ProgramState alone which commands and window parts are on. Each restricted
 * command maps to one small predicate in a table, and enabled() looks it up and applies it;
 * frame() handles the locks separately. Nothing is remembered between calls, so callers have to
 * ask again whenever the state changes.
 */
#include "ui/app/CommandAvailability.h"

#include <QHash>

namespace CommandAvailability
{

namespace
{

using Condition = bool (*)(const ProgramState&);

bool withQuestionnaire(const ProgramState& s)
{
    return s.questionnaireOpen;
}

bool withoutQuestionnaire(const ProgramState& s)
{
    return !s.questionnaireOpen;
}

// Commands that read or write the tables beside the questionnaire's own rows.
bool storeWithoutQuestionnaire(const ProgramState& s)
{
    return s.storeUsable && !s.questionnaireOpen;
}

// Opening needs something to open: a usable store and no open questionnaire are not enough without
// a registered company.
bool companyToOpen(const ProgramState& s)
{
    return storeWithoutQuestionnaire(s) && s.companiesRegistered;
}

bool companyToBackUp(const ProgramState& s)
{
    return storeWithoutQuestionnaire(s) && s.backupHasCompanies;
}

bool errorsToShow(const ProgramState& s)
{
    return s.questionnaireOpen && s.errorsListed;
}

// Unlike the other store commands, this one does not look at questionnaireOpen, so it can be on
// while a questionnaire is open.
bool packagesRecordable(const ProgramState& s)
{
    return s.storeUsable && s.packagesRecordable;
}

// Commands not listed are always on.
const QHash<Command, Condition>& conditions()
{
    // A new command that needs a condition must be entered here; otherwise it is on in every
    // state.
    static const QHash<Command, Condition> table{
        {Command::CadastrarCnpj, storeWithoutQuestionnaire},
        {Command::AbrirCnpj, companyToOpen},
        {Command::FecharCnpj, withQuestionnaire},
        {Command::Recibo, withQuestionnaire},
        {Command::QuestionarioBranco, withoutQuestionnaire},
        {Command::QuestionarioPreenchido, withQuestionnaire},
        {Command::VerificarPendencias, withQuestionnaire},
        {Command::ExibirListaErros, errorsToShow},
        {Command::GravarDisquete, packagesRecordable},
        {Command::GravarInternet, packagesRecordable},
        {Command::CopiaSeguranca, companyToBackUp},
        {Command::RestaurarDados, storeWithoutQuestionnaire},
        {Command::ImportarDadosAnterior, storeWithoutQuestionnaire},
        {Command::RepararBanco, storeWithoutQuestionnaire},
        {Command::ImportarQuestionario, storeWithoutQuestionnaire},
        {Command::HistoricoAlteracoes, withQuestionnaire},
        {Command::DesfazerUltimaAlteracao, withQuestionnaire},
    };
    return table;
}

} // namespace

bool enabled(Command command, const ProgramState& state)
{
    // For a command that is not in the table, value() returns a null function pointer, which the
    // next line takes as on.
    const Condition condition = conditions().value(command);
    return !condition || condition(state);
}

Frame frame(const ProgramState& state)
{
    // Either lock turns off the toolbar, the error list and the tools menu, but the file menu goes
    // off only for pendingLocked. With suffixLocked alone, fileMenu is therefore the one part left
    // on.
    const bool locked = state.pendingLocked || state.suffixLocked;
    return {.toolBar = !locked,
            .errorList = !locked,
            .fileMenu = !state.pendingLocked,
            .toolsMenu = !locked};
}

} // namespace CommandAvailability
