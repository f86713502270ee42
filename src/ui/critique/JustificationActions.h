#pragma once

#include "formats/common/Cnpj.h"

#include <QString>
#include <optional>

class Interaction;
class QWidget;
class TDmquestionario;

// The error bar's two ways of silencing the followed error. `lineText` is
// the selected line of the error list; `company` is nothing when the open
// rows name no company, and then nothing is stored.
namespace JustificationActions
{

// "Justifique": refuses a second justification of the code, otherwise opens
// the justification window, modal.
void justify(TDmquestionario& dm, Interaction& interaction, const QString& referenceYear,
             const std::optional<CnpjRoot>& company, const QString& code, const QString& lineText,
             QWidget* parent = nullptr);

// "Confirma?": stores the automatic confirmation on Yes. True when the
// critique must run again: after Yes or No, but not after a failed insert.
bool confirm(TDmquestionario& dm, Interaction& interaction, const QString& referenceYear,
             const std::optional<CnpjRoot>& company, const QString& code, const QString& lineText);

} // namespace JustificationActions
