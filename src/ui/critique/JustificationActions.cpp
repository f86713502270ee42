#include "ui/critique/JustificationActions.h"

#include "core/app/Interaction.h"
#include "core/critique/Justifications.h"
#include "core/session/TDmquestionario.h"
#include "ui/critique/TfrmJust.h"

namespace JustificationActions
{

void justify(TDmquestionario& dm, Interaction& interaction, const QString& referenceYear,
             const QString& company, const QString& code, const QString& lineText, QWidget* parent)
{
    const std::optional<CnpjRoot> root = CnpjRoot::parse(company);
    const Justifications::Lookup stored =
        root ? Justifications(dm.companyRecords()).exists(*root, code)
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
             const QString& company, const QString& code, const QString& lineText)
{
    if (!interaction.confirmation(QStringLiteral("Confirmação do erro: ") + code))
        return true;
    const std::optional<CnpjRoot> root = CnpjRoot::parse(company);
    const StoreResult inserted =
        root ? Justifications(dm.companyRecords())
                   .insertConfirmation(referenceYear, *root, code, lineText)
             : StoreResult::failure(QStringLiteral("Erro de gravação na tabela InfJust"));
    if (!inserted) {
        interaction.error(inserted.message);
        return false;
    }
    dm.justificationsWritten();
    return true;
}

} // namespace JustificationActions
