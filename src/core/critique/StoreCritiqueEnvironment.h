#pragma once

#include "core/critique/CritiqueEnvironment.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/reference/CritiqueReference.h"

#include <QSet>
#include <optional>

class Interaction;

// The environment of a run on a company of the store, through the door: its
// justifications are read once and read again after one is deleted.
class StoreCritiqueEnvironment : public CritiqueEnvironment
{
public:
    StoreCritiqueEnvironment(const CompanyRecords& door, const QString& root,
                             Interaction& interaction);

    bool verifyJustification(const QString& code, bool condition) override;
    std::optional<QString> postalCodeMunicipality(const QString& cep) override;
    std::optional<QString> cnaeWithCheckDigit(const QString& cnae) override;
    void showError(const QString& text) override;

private:
    CompanyRecords m_door;
    QString m_root;
    Interaction& m_interaction;
    CritiqueReference m_reference;
    std::optional<QSet<QString>> m_justified;
};
