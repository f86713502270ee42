#include "ui/critique/JustificationActions.h"

#include "core/app/Interaction.h"
#include "core/critique/Justifications.h"
#include "core/session/TDmquestionario.h"
#include "ui/critique/TfrmJust.h"

namespace JustificationActions
{

void justify(TDmquestionario& dm, Interaction& interaction, const QString& referenceYear,
             const std::optional<CnpjRoot>& company, const QString& code, const QString& lineText,
             QWidget* parent)
{
    const Justifications::Lookup stored =
        company ? Justifications(dm.companyRecords()).exists(*company, code)
                : Justifications::Lookup{StoreResult::failure(QString())};
    if (!stored.result) {
        interaction.error(QStringLiteral("Erro na Tabela InfJust"));
        return;
    }
    if (stored.found) {
        interaction.warning(QStringLiteral("Já existe Justificativa para o Erro: ") + code);
        return;
    }
    TfrmJust window(dm, interaction, referenceYear, company, code, lineText, parent);
    window.exec();
}

bool confirm(TDmquestionario& dm, Interaction& interaction, const QString& referenceYear,
             const std::optional<CnpjRoot>& company, const QString& code, const QString& lineText)
{
    if (!interaction.confirmation(QStringLiteral("Confirmação do erro: ") + code))
        return true;
    const StoreResult inserted =
        company ? Justifications(dm.companyRecords())
                      .insertConfirmation(referenceYear, *company, code, lineText)
                : StoreResult::failure(QStringLiteral("Erro de gravação na tabela InfJust"));
    if (!inserted) {
        interaction.error(inserted.message);
        return false;
    }
    dm.justificationsWritten();
    return true;
}

} // namespace JustificationActions
