#pragma once

#include "core/printing/PageModel.h"

#include <QDateTime>
#include <QVariantMap>

// "RELATÓRIO DE ERROS": the company and one line per line of the error list, as the list shows it.
namespace ErrorReport
{

struct Context {
    QString programTitle;
    QString headingRoot;
    QDateTime printedAt;
};

PrintedReport build(const QVariantMap& cad, const QStringList& lines, const Context& context);

} // namespace ErrorReport
