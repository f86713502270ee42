/*
 * Opens the change history and undoes changes, from the window's commands or for a single field.
 * Both routes first save the edited rows, so the history includes what was just typed. undo is the
 * shared last step: it reverts one entry and then updates the field in focus.
 */
#include "ui/history/HistoryCommands.h"

#include "core/app/Interaction.h"
#include "core/history/HistoryLines.h"
#include "core/history/HistoryUndo.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/history/TfrmHistorico.h"
#include "ui/questionnaire/ChapterForm.h"
#include "ui/questionnaire/FieldBinding.h"
#include "ui/questionnaire/QuestionnaireWindow.h"
#include "ui/questionnaire/TmcForm.h"

#include <QApplication>

namespace HistoryCommands
{

void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    window.setCommandHandler(Command::HistoricoAlteracoes, [&window, &dm, &interaction] {
        showHistory(window, dm, interaction);
    });
    window.setCommandHandler(Command::DesfazerUltimaAlteracao, [&window, &dm, &interaction] {
        undoLastChange(window, dm, interaction);
    });
    // The viewer passes on the field it was called for; the menu command above names none.
    window.setFieldHistoryViewer([&window, &dm, &interaction](const QString& field) {
        showHistory(window, dm, interaction, field);
    });
}

void showHistory(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                 const QString& field)
{
    // What was typed and not yet saved belongs in the list.
    dm.saveEditedRows();
    TfrmHistorico dialog(window, dm, interaction, field);
    dialog.exec();
}

void undoLastChange(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    // Must come before the lookup: otherwise an unsaved edit would be missed and an older change
    // undone in its place.
    dm.saveEditedRows();
    const std::optional<CnpjRoot> root = window.currentCompany();
    // Without a current company there is nothing to look up, and the user gets the same message as
    // for an empty history.
    const std::optional<HistoryEntry> last =
        root ? HistoryLines::lastUndoable(dm.companyRecords(), *root) : std::nullopt;
    if (!last) {
        interaction.information(QStringLiteral("Não há alteração a desfazer."));
        return;
    }
    undo(window, dm, *last);
}

bool undo(TFrmQovInfC& window, TDmquestionario& dm, const HistoryEntry& change)
{
    // When the undo fails, the screen is left alone and the caller is told by false.
    if (!HistoryUndo::undo(dm, change))
        return false;
    // A field keeps what is being typed in it until it is left: the value put
    // back is shown there at once.
    const TmcForm* form = QuestionnaireWindow::current(window);
    // Each step may find nothing: no open questionnaire, no current chapter, or a focus outside
    // the bound fields. The undo still counts as done, only without a refresh.
    const ChapterForm* chapter = form ? form->currentChapter() : nullptr;
    if (FieldBinding* binding = chapter ? chapter->bindingOf(QApplication::focusWidget()) : nullptr)
        binding->refresh();
    return true;
}

} // namespace HistoryCommands
