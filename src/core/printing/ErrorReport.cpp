#include "core/printing/ErrorReport.h"

#include "core/app/NumberFormat.h"
#include "core/printing/PageComposer.h"

using namespace Qt::StringLiterals;

namespace ErrorReport
{

PrintedReport build(const QVariantMap& cad, const QList<Entry>& entries, const Context& context)
{
    PageComposer page({context.programTitle, context.headingRoot, false});
    page.paragraph(u"RELATÓRIO DE ERROS"_s, 12.0, true, Qt::AlignHCenter);
    page.advance(2.0);
    page.paragraph(u"CNPJ Raiz: "_s + cad.value(u"EMPRESA"_s).toString() + u'/' +
                       cad.value(u"SEDE"_s).toString() + u'-' + cad.value(u"DVCNPJ"_s).toString(),
                   9.0, true);
    page.paragraph(u"Razão Social: "_s + cad.value(u"RAZAO"_s).toString(), 9.0, true);
    page.paragraph(context.printedAt.toString(NumberFormat::shortDateFormat + u" hh:mm:ss"_s), 8.0);
    page.advance(2.0);
    page.band(u"Descrição dos Erros"_s);
    for (const Entry& entry : entries) {
        page.paragraph(entry.line, 8.0);
        for (const QString& explained : entry.explanation)
            page.paragraph(u"    "_s + explained, 7.0);
    }
    return page.finish(u"Relatório de Erros"_s);
}

} // namespace ErrorReport
