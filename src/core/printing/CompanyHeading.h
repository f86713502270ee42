#pragma once

#include "core/printing/PageComposer.h"

#include <QDateTime>
#include <QVariantMap>

// The top of a one-company list (errors, history): its title, CNPJ, name and the print's time.
void companyHeading(PageComposer& page, const QString& title, const QVariantMap& cad,
                    const QDateTime& printedAt);
