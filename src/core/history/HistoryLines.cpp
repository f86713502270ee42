/*
 * Turns stored history entries into the lines a user reads. read fetches a company's entries,
 * applies the filter and passes them through describe, which looks the field up in the variable
 * catalogue for a label, a chapter and displayed values. lastUndoable runs read without a filter
 * and takes the first line that can be undone.
 */
#include "core/history/HistoryLines.h"

#include "core/questionnaire/VariableCatalogue.h"
#include "formats/table/QuestionnaireTables.h"

using namespace Qt::StringLiterals;

namespace HistoryLines
{

namespace
{

QString originText(const HistoryEntry& entry)
{
    switch (entry.kind) {
    case HistoryEntry::Kind::Restore:
        return u"Restauração da cópia de segurança "_s + entry.origin;
    case HistoryEntry::Kind::PreviousYear:
        return u"Importação dos dados do ano anterior de "_s + entry.origin;
    case HistoryEntry::Kind::LayoutImport:
        return u"Importação do arquivo de layout "_s + entry.origin;
    case HistoryEntry::Kind::Package:
        return u"Gravação do pacote "_s + entry.origin;
    case HistoryEntry::Kind::Justification:
        return u"Justificativa do erro "_s + entry.field;
    case HistoryEntry::Kind::Value:
        // A value change has no origin text; its field name stands until describe finds a label
        // for it.
        break;
    }
    return entry.field;
}

} // namespace

Line describe(const HistoryEntry& entry)
{
    Line line;
    line.entry = entry;
    line.time = entry.time.toString(u"dd/MM/yyyy HH:mm:ss"_s);
    line.item = originText(entry);
    line.before = entry.before.toString();
    line.after = entry.after.toString();
    if (!entry.isValueChange())
        return line;
    const CatalogueVariable* variable = VariableCatalogue::variable(entry.field);
    // A field the catalogue does not know keeps its stored name and raw values, and its empty
    // chapter keeps it from being undone.
    if (!variable)
        return line;
    line.chapter = variable->chapterCode;
    // A grid repeats its row's label in every column: the column tells them apart.
    QString label = variable->label.simplified();
    if (!variable->column.isEmpty())
        label = variable->column + u": "_s + label;
    // The variable's own item code comes first; without one, a printed code is derived from its
    // name, except in InfCadc, whose lines then show the label alone.
    const QString code = !variable->item.isEmpty() ? variable->item
                         : variable->table != QuestionnaireTables::InfCadc
                             ? VariableCatalogue::printedCode(variable->name)
                             : QString();
    line.item = code.isEmpty() ? label : code + u" - "_s + label;
    line.before = VariableCatalogue::displayText(*variable, entry.before);
    line.after = VariableCatalogue::displayText(*variable, entry.after);
    return line;
}

std::optional<QList<Line>> read(const CompanyRecords& records, const CnpjRoot& root,
                                const Filter& filter)
{
    const std::optional<QList<HistoryEntry>> entries =
        records.history(root, filter.sincePackage ? CompanyRecords::HistorySpan::SincePackage
                                                  : CompanyRecords::HistorySpan::Everything);
    if (!entries)
        return std::nullopt;
    QList<Line> lines;
    lines.reserve(entries->size());
    for (const HistoryEntry& entry : *entries) {
        // The field test comes before describe to spare excluded entries the catalogue lookup; the
        // chapter is known only afterwards.
        if (!filter.field.isEmpty() && entry.field.compare(filter.field, Qt::CaseInsensitive) != 0)
            continue;
        Line line = describe(entry);
        if (!filter.chapter.isEmpty() && line.chapter != filter.chapter)
            continue;
        lines.append(std::move(line));
    }
    return lines;
}

std::optional<HistoryEntry> lastUndoable(const CompanyRecords& records, const CnpjRoot& root)
{
    const std::optional<QList<Line>> lines = read(records, root, {});
    if (lines) {
        // Taking the first match gives the newest change only while the history arrives newest
        // first, an order read keeps.
        for (const Line& line : *lines) {
            if (line.undoable())
                return line.entry;
        }
    }
    return std::nullopt;
}

} // namespace HistoryLines
