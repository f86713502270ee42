/*
 * Answers the critique's postal code and CNAE look-ups from the reference tables reached through
 * the company records, and passes error texts straight to the interaction, which must outlive this
 * object.
 */
#include "core/critique/LookupEnvironment.h"

#include "core/app/Interaction.h"

LookupEnvironment::LookupEnvironment(const CompanyRecords& door, Interaction& interaction)
    : m_interaction(interaction), m_reference(door)
{
}

std::optional<QString> LookupEnvironment::postalCodeMunicipality(const QString& cep)
{
    return m_reference.postalCodeMunicipality(cep);
}

std::optional<QString> LookupEnvironment::cnaeWithCheckDigit(const QString& cnae)
{
    return m_reference.cnaeWithCheckDigit(cnae);
}

void LookupEnvironment::showError(const QString& text)
{
    m_interaction.error(text);
}
