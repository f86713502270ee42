#pragma once

#include "formats/common/Cnpj.h"

#include <QString>
#include <optional>

// One row of T_DEF_INF: how the value of a position of the import file is checked.
struct LayoutDefinition {
    QString field;           // CAMPO, shown in the import log
    QString type;            // TIPO: "S" text, "F" number, anything else unchecked
    int size = 0;            // TAMANHO, of text values
    bool digitsOnly = false; // IND_SONUMEROS
    QString validation;      // IND_VALIDACAO: empty, "IGNORAR" or a validation code
};

// What the value check of the import reads from the reference tables. The
// store answers it; the check itself needs nothing else.
class LayoutReference
{
public:
    virtual ~LayoutReference() = default;

    // Null when the layout has no row for the position (it is not checked).
    virtual const LayoutDefinition* definition(int position) = 0;
    virtual bool cnaeExists(const QString& cnae) = 0;
    // Some row of the activity has this check digit.
    virtual bool cnaeCheckDigitIs(const QString& cnae, const QString& checkDigit) = 0;
    // The reference spelling of a municipality of the unit (two-digit code),
    // its acute accents written as apostrophes; nothing when the name, letter
    // case aside, is not one of the unit's.
    virtual std::optional<QString> municipality(const QString& ufCode, const QString& name) = 0;
    // The reference spelling of a district of the municipality, letter case aside.
    virtual std::optional<QString> district(const QString& ufCode, const QString& municipalityCode,
                                            const QString& name) = 0;
    // Exact match in LOGRAD, or with the Federal District's list as well.
    virtual bool streetType(const QString& name, bool federalDistrict) = 0;
    // Rows of T_CADUL for the company.
    virtual int localUnitCount(const CnpjRoot& root) = 0;
    virtual bool localUnitExists(const CnpjRoot& root, const QString& suffix) = 0;
};
