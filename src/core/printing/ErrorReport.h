#pragma once

#include "core/printing/PageModel.h"

#include <QDateTime>
#include <QVariantMap>

// "RELATÓRIO DE ERROS": the company and one line per line of the error list, as the list shows it,
// each followed by the numbers behind it.
namespace ErrorReport
{

struct Entry {
    QString line;
    QStringList explanation; // the error's fields and compared figures, one per line
};

struct Context {
    QString programTitle;
    QString headingRoot;
    QDateTime printedAt;
};

PrintedReport build(const QVariantMap& cad, const QList<Entry>& entries, const Context& context);

} // namespace ErrorReport
