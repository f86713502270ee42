#pragma once

#include "core/critique/CritiqueEnvironment.h"
#include "core/store/reference/CritiqueReference.h"

class CompanyRecords;
class Interaction;

// The look-ups of a run in the store's reference tables, and its failures
// told through the interaction; the justifications are the subclass's.
class LookupEnvironment : public CritiqueEnvironment
{
public:
    LookupEnvironment(const CompanyRecords& door, Interaction& interaction);

    std::optional<QString> postalCodeMunicipality(const QString& cep) override;
    std::optional<QString> cnaeWithCheckDigit(const QString& cnae) override;
    void showError(const QString& text) override;

protected:
    Interaction& m_interaction;

private:
    CritiqueReference m_reference;
};
