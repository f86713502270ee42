#include "ui/history/HistoryCommands.h"

#include "core/app/Interaction.h"
#include "core/history/HistoryLines.h"
#include "core/history/HistoryUndo.h"
#include "core/store/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/history/TfrmHistorico.h"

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
    dm.saveEditedRows();
    const std::optional<CnpjRoot> root = CnpjRoot::parse(window.currentCompany());
    const std::optional<HistoryEntry> last =
        root ? HistoryLines::lastUndoable(dm.companyRecords(), *root) : std::nullopt;
    if (!last) {
        interaction.information(QStringLiteral("Não há alteração a desfazer."));
        return;
    }
    HistoryUndo::undo(dm, *last);
}

} // namespace HistoryCommands
