#pragma once

#include <QString>

// The detailed information of a three-digit error code ("133") for the
// survey year, as the detail window and the justification chapter show it.
QString errorDetail(const QString& code, const QString& referenceYear);
