#include "core/printing/HistoryReport.h"

#include "core/app/NumberFormat.h"
#include "core/printing/PageComposer.h"

using namespace Qt::StringLiterals;

namespace HistoryReport
{

QString lineText(const HistoryLines::Line& line)
{
    QStringList parts{line.time};
    if (!line.chapter.isEmpty())
        parts << u"Cap. "_s + line.chapter;
    parts << line.item;
    if (line.entry.kind == HistoryEntry::Kind::Value ||
        line.entry.kind == HistoryEntry::Kind::Justification)
        parts << u"de \""_s + line.before + u"\" para \""_s + line.after + u'"';
    parts << line.entry.machine;
    return parts.join(u"  "_s);
}

PrintedReport build(const QVariantMap& cad, const QList<HistoryLines::Line>& lines,
                    const Context& context)
{
    PageComposer page({context.programTitle, context.headingRoot, false});
    page.paragraph(u"HISTÓRICO DE ALTERAÇÕES"_s, 12.0, true, Qt::AlignHCenter);
    page.advance(2.0);
    page.paragraph(u"CNPJ Raiz: "_s + cad.value(u"EMPRESA"_s).toString() + u'/' +
                       cad.value(u"SEDE"_s).toString() + u'-' + cad.value(u"DVCNPJ"_s).toString(),
                   9.0, true);
    page.paragraph(u"Razão Social: "_s + cad.value(u"RAZAO"_s).toString(), 9.0, true);
    page.paragraph(context.printedAt.toString(NumberFormat::shortDateFormat + u" hh:mm:ss"_s), 8.0);
    page.advance(2.0);
    page.band(u"Alterações"_s);
    for (const HistoryLines::Line& line : lines)
        page.paragraph(lineText(line), 8.0);
    return page.finish(u"Histórico de Alterações"_s);
}

} // namespace HistoryReport
