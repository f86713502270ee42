#pragma once

#include "core/critique/CritiqueEnvironment.h"
#include "core/store/reference/CritiqueReference.h"

class Interaction;
class TDmquestionario;

// The environment of a run on the open company of the store.
class StoreCritiqueEnvironment : public CritiqueEnvironment
{
public:
    StoreCritiqueEnvironment(TDmquestionario& dm, Interaction& interaction);

    bool verifyJustification(const QString& code, bool condition) override;
    std::optional<QString> postalCodeMunicipality(const QString& cep) override;
    std::optional<QString> cnaeWithCheckDigit(const QString& cnae) override;
    void showError(const QString& text) override;

private:
    TDmquestionario& m_dm;
    Interaction& m_interaction;
    CritiqueReference m_reference;
};
