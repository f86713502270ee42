/*
 * Writes the title, CNPJ, name and print time at the page's current place, so it has to be called
 * before the list's own blocks.
 */
#include "core/printing/CompanyHeading.h"

#include "core/app/NumberFormat.h"
#include "formats/table/QuestionnaireColumns.h"

using namespace Qt::StringLiterals;

void companyHeading(PageComposer& page, const QString& title, const QVariantMap& cad,
                    const QDateTime& printedAt)
{
    page.paragraph(title, 12.0, true, Qt::AlignHCenter);
    page.advance(2.0);
    // A column missing from cad reads as empty text: an empty map prints "CNPJ Raiz: /-" and the
    // report still goes on.
    page.paragraph(u"CNPJ Raiz: "_s + cad.value(QuestionnaireColumns::EMPRESA).toString() + u'/' +
                       cad.value(QuestionnaireColumns::SEDE).toString() + u'-' +
                       cad.value(QuestionnaireColumns::DVCNPJ).toString(),
                   9.0, true);
    page.paragraph(u"Razão Social: "_s + cad.value(QuestionnaireColumns::RAZAO).toString(), 9.0,
                   true);
    page.paragraph(printedAt.toString(NumberFormat::shortDateFormat + u" hh:mm:ss"_s), 8.0);
    page.advance(2.0);
}
