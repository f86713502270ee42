#pragma once

#include "formats/common/Cnpj.h"

#include <QString>
#include <optional>

// The key fields of a registration row read from a backup archive. They name
// the company's files later on (its backup archive, its delivery package), so
// a row whose keys are not what the program itself writes is not taken in.
namespace BackupCompany
{

struct Keys {
    QString year;            // ANOPESQ
    QString root;            // EMPRESA
    QString suffix;          // SEDE
    QString checkDigits;     // DVCNPJ
    QString collectionState; // SGLUFUC
};

// The first field that does not hold what a stored company can hold, or
// empty: ANOPESQ 4 digits, EMPRESA 8, SEDE 4, DVCNPJ 2, SGLUFUC empty or a
// federative unit (in any case: the restore writes it in upper case).
QString faultyField(const Keys& keys);
// The company's root when faultyField finds nothing; nothing otherwise.
std::optional<CnpjRoot> root(const Keys& keys);

} // namespace BackupCompany
