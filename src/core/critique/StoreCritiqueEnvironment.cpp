#include "core/critique/StoreCritiqueEnvironment.h"

#include "core/app/Interaction.h"
#include "core/session/TDmquestionario.h"

StoreCritiqueEnvironment::StoreCritiqueEnvironment(TDmquestionario& dm, Interaction& interaction)
    : m_dm(dm), m_interaction(interaction), m_reference(dm.companyRecords())
{
}

bool StoreCritiqueEnvironment::verifyJustification(const QString& code, bool condition)
{
    // Check-only while the rule fires; removal once it no longer does.
    return m_dm.checkJustification(code, condition);
}

std::optional<QString> StoreCritiqueEnvironment::postalCodeMunicipality(const QString& cep)
{
    return m_reference.postalCodeMunicipality(cep);
}

std::optional<QString> StoreCritiqueEnvironment::cnaeWithCheckDigit(const QString& cnae)
{
    return m_reference.cnaeWithCheckDigit(cnae);
}

void StoreCritiqueEnvironment::showError(const QString& text)
{
    m_interaction.error(text);
}
