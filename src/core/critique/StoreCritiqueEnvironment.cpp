#include "core/critique/StoreCritiqueEnvironment.h"

#include "core/app/Interaction.h"

StoreCritiqueEnvironment::StoreCritiqueEnvironment(const CompanyRecords& door, const QString& root,
                                                   Interaction& interaction)
    : m_door(door), m_root(root), m_interaction(interaction), m_reference(door)
{
}

bool StoreCritiqueEnvironment::verifyJustification(const QString& code, bool condition)
{
    if (!m_justified) {
        CompanyRecords::JustifiedCodes justified = m_door.justifiedCodes(m_root);
        if (!justified.result) {
            m_interaction.error(QStringLiteral("Erro na Abertura da Query InfJust"));
            return true;
        }
        m_justified = std::move(justified.codes);
    }
    if (!m_justified->contains(code))
        return true;
    // Check-only while the rule fires; removal once it no longer does.
    if (condition)
        return false;
    if (!m_door.deleteJustification(m_root, code))
        m_interaction.error(QStringLiteral("Erro na Exclusão da Justificativa"));
    m_justified.reset();
    return true;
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
