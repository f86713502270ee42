#pragma once

#include "formats/common/Cnpj.h"

#include <QString>
#include <stdexcept>

// A root a test writes as text; a text that is no root fails the test where it is written.
inline CnpjRoot cnpjRoot(const QString& digits)
{
    const std::optional<CnpjRoot> root = CnpjRoot::parse(digits);
    if (!root)
        throw std::invalid_argument("not a root: " + digits.toStdString());
    return *root;
}

inline CnpjRoot cnpjRoot(const char* digits)
{
    return cnpjRoot(QString::fromLatin1(digits));
}
