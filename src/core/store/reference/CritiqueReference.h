#pragma once

#include <QString>
#include <optional>

class CompanyRecords;
class SqlDatabase;

// The two reference look-ups the critique rules make. One statement per
// look-up, opened and released by the call; nothing when the table cannot
// be read.
class CritiqueReference
{
public:
    // Reads the reference tables on the door's connection.
    explicit CritiqueReference(const CompanyRecords& door);

    // The "munic" of the first postal-code range that holds the code ("" when none).
    std::optional<QString> postalCodeMunicipality(const QString& cep);
    // The class followed by its check digit ("" when unknown).
    std::optional<QString> cnaeWithCheckDigit(const QString& cnae);

private:
    SqlDatabase& m_db;
};
