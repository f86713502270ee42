#include "core/printing/ErrorReport.h"

#include "core/printing/CompanyHeading.h"

using namespace Qt::StringLiterals;

namespace ErrorReport
{

PrintedReport build(const QVariantMap& cad, const QStringList& lines, const Context& context)
{
    PageComposer page({context.programTitle, context.headingRoot, false});
    companyHeading(page, u"RELATÓRIO DE ERROS"_s, cad, context.printedAt);
    page.band(u"Descrição dos Erros"_s);
    for (const QString& line : lines)
        page.paragraph(line, 8.0);
    return page.finish(u"Relatório de Erros"_s);
}

} // namespace ErrorReport
