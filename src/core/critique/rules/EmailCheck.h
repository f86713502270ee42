#pragma once

#include <QString>

// The e-mail test of the registration rules: every fault found is listed,
// in the order of the tests, after "Erros encontrados: ".
struct EmailCheckResult {
    bool valid = true;
    QString report;
};

// The address is expected trimmed and not blank.
EmailCheckResult checkEmail(const QString& address);
