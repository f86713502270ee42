#pragma once

#include <QString>
#include <optional>

// What a run needs besides the rows: the stored justifications and the two
// reference look-ups.
class CritiqueEnvironment
{
public:
    virtual ~CritiqueEnvironment() = default;

    // True when the error is to be reported. With the condition true, a stored
    // justification of the code silences it; with the condition false, a
    // stored justification is no longer needed and is deleted.
    virtual bool verifyJustification(const QString& code, bool condition) = 0;

    // The "munic" of the first postal-code range that holds the code ("" when
    // none); nothing when the table cannot be read.
    virtual std::optional<QString> postalCodeMunicipality(const QString& cep) = 0;
    // The class followed by its check digit ("" when unknown); nothing when the
    // table cannot be read.
    virtual std::optional<QString> cnaeWithCheckDigit(const QString& cnae) = 0;

    // Failures that abandon the run are shown through this.
    virtual void showError(const QString& text) = 0;
};
