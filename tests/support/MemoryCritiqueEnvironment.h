#pragma once

#include "core/critique/CritiqueEnvironment.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// A run's environment in memory: stored justifications by code, postal-code
// ranges and CNAE classes as maps; records deletions and shown errors.
class MemoryCritiqueEnvironment : public CritiqueEnvironment
{
public:
    QSet<QString> justified;                 // three-digit codes with a stored justification
    QStringList deleted;                     // codes whose justification the run deleted
    QHash<QString, QString> cepMunicipality; // exact postal code → "UU" + "MMMMM"
    QHash<QString, QString> cnaeDigit;       // class → class + check digit
    bool tablesReadable = true;
    QStringList shownErrors;

    bool verifyJustification(const QString& code, bool condition) override
    {
        if (!justified.contains(code))
            return true;
        if (condition)
            return false;
        justified.remove(code);
        deleted << code;
        return true;
    }
    std::optional<QString> postalCodeMunicipality(const QString& cep) override
    {
        if (!tablesReadable)
            return std::nullopt;
        return cepMunicipality.value(cep);
    }
    std::optional<QString> cnaeWithCheckDigit(const QString& cnae) override
    {
        if (!tablesReadable)
            return std::nullopt;
        return cnaeDigit.value(cnae);
    }
    void showError(const QString& text) override { shownErrors << text; }
};
