/*
 * Decides whether a stored justification silences an error of one company. The justified codes are
 * loaded at the first check, and a code's justification is deleted once its rule stops firing.
 */
#include "core/critique/StoreCritiqueEnvironment.h"

#include "core/app/Interaction.h"

StoreCritiqueEnvironment::StoreCritiqueEnvironment(const CompanyRecords& door, const CnpjRoot& root,
                                                   Interaction& interaction)
    : LookupEnvironment(door, interaction), m_door(door), m_root(root)
{
}

bool StoreCritiqueEnvironment::verifyJustification(const QString& code, bool condition)
{
    if (!m_justified) {
        CompanyRecords::JustifiedCodes justified = m_door.justifiedCodes(m_root);
        if (!justified.result) {
            m_interaction.error(QStringLiteral("Erro na Abertura da Query InfJust"));
            // True lets a firing error be reported as unjustified; the set stays unloaded, so the
            // next check tries the read again.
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
    // Dropped even when the deletion failed, so the next check sees what the store holds.
    m_justified.reset();
    return true;
}
