/*
 * Turns history lines into text and lays them out under the company heading and a band, in the
 * order given. The printout takes its wording from lineText, so a change there alters both uses of
 * the text.
 */
#include "core/printing/HistoryReport.h"

#include "core/printing/CompanyHeading.h"

using namespace Qt::StringLiterals;

namespace HistoryReport
{

QString lineText(const HistoryLines::Line& line)
{
    QStringList parts{line.time};
    if (!line.chapter.isEmpty())
        parts << u"Cap. "_s + line.chapter;
    parts << line.item;
    // Only these two kinds show both values, as in: de "5" para "7". An empty earlier value
    // appears as "".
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
    companyHeading(page, u"HISTÓRICO DE ALTERAÇÕES"_s, cad, context.printedAt);
    page.band(u"Alterações"_s);
    for (const HistoryLines::Line& line : lines)
        page.paragraph(lineText(line), 8.0);
    return page.finish(u"Histórico de Alterações"_s);
}

} // namespace HistoryReport
