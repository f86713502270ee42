#pragma once

#include "core/printing/PageModel.h"

#include <QVariantMap>

// "RECIBO DE DEVOLUÇÃO DO QUESTIONÁRIO" of one company.
namespace ReceiptReport
{

struct Context {
    QString programTitle;
    QString headingRoot;
    QString year;
};

PrintedReport build(const QVariantMap& cad, const Context& context);

// The street line in upper case: type and name, or the name alone in the
// Federal District, whose addresses carry no street type.
QString streetLine(const QString& type, const QString& name, const QString& uf);

} // namespace ReceiptReport
