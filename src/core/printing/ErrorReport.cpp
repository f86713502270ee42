/*
 * Composes the error list top down: company heading, band, then each entry with its explanation
 * indented in smaller type. Without entries the heading and band still print.
 */
#include "core/printing/ErrorReport.h"

#include "core/printing/CompanyHeading.h"

using namespace Qt::StringLiterals;

namespace ErrorReport
{

PrintedReport build(const QVariantMap& cad, const QList<Entry>& entries, const Context& context)
{
    PageComposer page({context.programTitle, context.headingRoot, false});
    companyHeading(page, u"RELATÓRIO DE ERROS"_s, cad, context.printedAt);
    page.band(u"Descrição dos Erros"_s);
    for (const Entry& entry : entries) {
        page.paragraph(entry.line, 8.0);
        // Each explanation is its own paragraph, so a page break can fall between it and its
        // error.
        for (const QString& explained : entry.explanation)
            page.paragraph(u"    "_s + explained, 7.0);
    }
    return page.finish(u"Relatório de Erros"_s);
}

} // namespace ErrorReport
