/*
 * Lays out the questionnaire by walking the chosen sections and, within them, the chapters of the
 * variable catalogue. The catalogue supplies labels, item codes and the table each variable
 * belongs to, while the rows supply the values. A chapter prints either as a list or as a grid,
 * and sections 7 and 8 have layouts of their own. Drawing follows one pattern: measure the text,
 * reserve that height on the shared page composer, then draw at the top it returned. Measuring and
 * drawing must therefore use the same width, size and weight.
 */
#include "core/printing/QuestionnaireReport.h"

#include "core/printing/ChapterSelection.h"
#include "core/printing/PageComposer.h"
#include "core/questionnaire/ChapterNotes.h"
#include "core/questionnaire/ChoiceOptions.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace QuestionnaireReport
{

namespace
{

// The label as the form shows it beside the item's code: a label that starts
// with the code itself (" 01. Situação Cadastral ...") does not print it twice;
// the note the form shows under the field follows it.
QString printedLabel(const CatalogueVariable& variable)
{
    // With item "01" and label " 01. Situação Cadastral", the prefix is "01." and the printed
    // label becomes "Situação Cadastral". The empty item is excluded because its prefix would be a
    // bare "." and could cut a label that starts with a dot.
    QString label = variable.label;
    const QString numbered = variable.item + u'.';
    if (!variable.item.isEmpty() && label.trimmed().startsWith(numbered))
        label = label.trimmed().mid(numbered.size()).trimmed();
    // The note joins the label after a line break, so callers that measure the returned text also
    // make room for the note.
    const QString note = chapterNotes(variable.chapterCode).noteAfter.value(variable.name);
    return note.isEmpty() ? label : label + u'\n' + note;
}

constexpr double itemWidth = 12.0;
constexpr double numberWidth = 36.0;
constexpr double textWidth = 90.0;
constexpr double labelSize = 7.5;
constexpr double valueSize = 8.0;
constexpr double minimumRow = 5.0;

// Texts of a chapter that depend on the year or on other tables than its own.
struct ChapterExtras {
    QStringList lines;   // under the chapter heading
    QStringList columns; // printed column headings instead of the form's
};

ChapterExtras extrasOf(const QString& chapterCode, const QuestionnaireRows& rows,
                       const QString& year)
{
    // The year must be numeric text: "2023" gives "2022" here.
    const QString previous = QString::number(year.toInt() - 1);
    // Code "4711", check digit "3" and description "X" print as "CNAE de Seleção: 4711-3 X".
    // Without a selection row the chapter falls through to the end and gets no extra line.
    if (chapterCode == u"03A"_s && rows.selectionCnae)
        return {{u"CNAE de Seleção: "_s + rows.selectionCnae->code + u'-' +
                 rows.selectionCnae->checkDigit + u' ' + rows.selectionCnae->description},
                {}};
    if (chapterCode == u"004"_s)
        return {{u"Situação Cadastral em 31-12-"_s + year}, {}};
    // gridOf takes these headings by position, so their order must match the order in which the
    // catalogue first names the chapter's columns: previous year, then survey year.
    if (chapterCode == u"011"_s)
        return {{}, {u"EM 31-12-"_s + previous, u"EM 31-12-"_s + year}};
    if (chapterCode == u"19B"_s)
        return {{}, {previous, year}};
    return {};
}

// Draws one questionnaire onto its own page composer. It keeps references to the rows and the
// context, so both must outlive it, and build finishes the composer, so a writer serves a single
// report.
class Writer
{
public:
    Writer(const QuestionnaireRows& rows, const Context& context)
        : m_rows(rows), m_context(context),
          m_page({context.programTitle, context.headingRoot, true})
    {
    }

    PrintedReport build(quint32 flags)
    {
        // Sections print in the order of the selection's list, whatever the order of the flag
        // bits. With no section chosen, the report is finished without any page being requested
        // here.
        for (const ChapterSelection::Section& section : ChapterSelection::sections()) {
            if (!ChapterSelection::printsSection(flags, section.number))
                continue;
            // The continued text is cleared before the page break and set again only after the new
            // band, so the break does not happen under the heading of the section before.
            m_page.setContinued({});
            m_page.newPage();
            // The result is used without a null check: each section's group position must exist in
            // the catalogue's outline.
            const OutlineLine* group = VariableCatalogue::outlineLine(section.groupPosition);
            // Only section 6 has a second text in its band, for example "31/12/2023" for the year
            // 2023.
            m_page.band(group->text, 10.0,
                        section.number == 6 ? u"31/12/"_s + m_context.year : QString());
            m_page.setContinued(group->text);
            // Section 7 uses just its first position, so its list must not be empty. Section 8
            // takes its content from the justification rows and uses no positions.
            if (section.number == 7)
                observations(section.positions.first());
            else if (section.number == 8)
                justifications();
            else
                for (int position : section.positions)
                    chapter(position);
        }
        return m_page.finish(u"Impressão de Questionário"_s);
    }

private:
    QString valueOf(const CatalogueVariable& variable) const
    {
        // A variable of any table other than InfCadc and InfEmpc is looked up in the InfRegc row,
        // so a further table would need its own branch here. The row keys are upper case, hence
        // the conversion of the name; a missing column passes an invalid QVariant on to
        // displayText.
        const QVariantMap& row = variable.table == QuestionnaireTables::InfCadc   ? m_rows.cad
                                 : variable.table == QuestionnaireTables::InfEmpc ? m_rows.emp
                                                                                  : m_rows.reg;
        return VariableCatalogue::displayText(variable, row.value(variable.name.toUpper()));
    }

    void chapter(int position)
    {
        const OutlineLine* line = VariableCatalogue::outlineLine(position);
        const ChapterExtras extras = extrasOf(line->chapterCode, m_rows, m_context.year);
        // Cleared first because the check below may start a new page, which must not continue the
        // heading of the previous chapter.
        m_page.setContinued({});
        m_page.advance(2.0);
        // A chapter's heading never stands alone at the foot of a page.
        if (!m_page.fits(PageComposer::textHeight(line->heading, PageComposer::width, 9.0, true) +
                         minimumRow + 4.0))
            m_page.newPage();
        m_page.band(line->heading);
        m_page.setContinued(line->heading);
        for (const QString& text : extras.lines)
            m_page.paragraph(text, valueSize, true);
        // The first variable decides the layout for the whole chapter: if it names a column, all
        // of them go into a grid. A chapter should therefore not mix variables with and without
        // columns. An empty chapter goes to listOf, which then prints no rows.
        const QList<const CatalogueVariable*> variables = VariableCatalogue::variablesAt(position);
        const bool grid = !variables.isEmpty() && !variables.first()->column.isEmpty();
        if (grid)
            gridOf(variables, extras.columns);
        else
            listOf(variables);
    }

    // One row per item: variables sharing an item and a label (the parts of
    // a CNPJ, of an address, of a telephone) print on one row. A coded answer
    // prints with its option's text; unanswered, with its options to tick.
    void listOf(const QList<const CatalogueVariable*>& variables)
    {
        // The loop header has no increment: a coded answer moves on by one, a group of parts by
        // its whole length.
        for (qsizetype i = 0; i < variables.size();) {
            const CatalogueVariable& first = *variables[i];
            if (const QList<ChoiceOptions::Option>& options = ChoiceOptions::of(first.name);
                !options.isEmpty()) {
                if (const QString value = valueOf(first); value.isEmpty())
                    optionsRow(first, options);
                else
                    listRow(first, ChoiceOptions::withText(first.name, value));
                ++i;
                continue;
            }
            // Neighbours with equal item and label are gathered: "12345678", "0001" and "95" print
            // as "12345678 / 0001 / 95", and with the middle one empty as "12345678 / 95". The
            // scan starts at i itself, which matches, so j always ends past i and the loop moves
            // forward. Only adjacent variables are joined, so the catalogue's order matters. If
            // all parts are empty, the row still prints with an empty box.
            QStringList values;
            qsizetype j = i;
            for (; j < variables.size() && variables[j]->item == first.item &&
                   variables[j]->label == first.label;
                 ++j)
                if (const QString value = valueOf(*variables[j]); !value.isEmpty())
                    values << value;
            listRow(first, values.join(u" / "_s));
            i = j;
        }
    }

    void listRow(const CatalogueVariable& variable, const QString& value)
    {
        // The kind of the variable, not its value, chooses between the narrow right-aligned box
        // and the wide left-aligned one, so blank rows line up with filled ones.
        const bool number = variable.kind != VariableKind::Text;
        const double valueWidth = number ? numberWidth : textWidth;
        const double labelWidth = PageComposer::width - itemWidth - valueWidth - 2.0;
        const QString label = printedLabel(variable);
        // The tallest of the minimum, the label and the value wins. The value is measured 2.0
        // narrower than its box because it is drawn with 1.0 of inset on either side.
        const double height = std::max(
            {minimumRow, PageComposer::textHeight(label, labelWidth, labelSize, variable.total),
             PageComposer::textHeight(value, valueWidth - 2.0, valueSize)});
        // The extra 1.0 is the gap to the next row; the box and the texts use the height without
        // it.
        const double top = m_page.reserve(height + 1.0);
        const double valueLeft = PageComposer::right - valueWidth;
        m_page.addText(
            {QRectF(PageComposer::left, top, itemWidth, height), variable.item, labelSize, true});
        m_page.addText({QRectF(PageComposer::left + itemWidth, top, labelWidth, height), label,
                        labelSize, variable.total});
        m_page.addBox(QRectF(valueLeft, top, valueWidth, height));
        m_page.addText({QRectF(valueLeft + 1.0, top, valueWidth - 2.0, height), value, valueSize,
                        false, (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter});
    }

    // The question, then each option beside a box to tick; kept on one page.
    void optionsRow(const CatalogueVariable& variable, const QList<ChoiceOptions::Option>& options)
    {
        constexpr double tick = 3.0;
        const double labelWidth = PageComposer::width - itemWidth;
        const double optionWidth = labelWidth - tick - 3.0;
        const QString label = printedLabel(variable);
        const double question =
            qMax(minimumRow, PageComposer::textHeight(label, labelWidth, labelSize, true));
        // Every line is measured before anything is drawn, so the question and its options are
        // reserved in one call and stay together. A question of 5.0 with two options of 4.5 adds
        // up to 14.0, and 15.0 is reserved with the gap.
        QList<std::pair<QString, double>> lines;
        double height = question;
        for (const ChoiceOptions::Option& option : options) {
            const QString text = option.value + u" - "_s + option.text;
            const double lineHeight =
                qMax(tick + 1.5, PageComposer::textHeight(text, optionWidth, labelSize));
            lines.append({text, lineHeight});
            height += lineHeight;
        }
        double top = m_page.reserve(height + 1.0);
        m_page.addText(
            {QRectF(PageComposer::left, top, itemWidth, question), variable.item, labelSize, true});
        m_page.addText({QRectF(PageComposer::left + itemWidth, top, labelWidth, question), label,
                        labelSize, true});
        // From here top is a running position: it skips the question, then moves down by each
        // option's measured height, which adds up to the reserved total.
        top += question;
        const double boxLeft = PageComposer::left + itemWidth;
        for (const auto& [text, lineHeight] : lines) {
            m_page.addBox(QRectF(boxLeft, top + 0.5, tick, tick));
            m_page.addText(
                {QRectF(boxLeft + tick + 3.0, top, optionWidth, lineHeight), text, labelSize});
            top += lineHeight;
        }
    }

    // Rows by label, columns by heading, both in the order the catalogue first names them.
    void gridOf(const QList<const CatalogueVariable*>& variables, const QStringList& printedColumns)
    {
        // The two lists keep the order of first appearance, which the hash would lose; the hash
        // only answers which variable sits at a label and column.
        QStringList columns;
        QStringList rows;
        QHash<QString, const CatalogueVariable*> cells;
        for (const CatalogueVariable* v : variables) {
            if (!columns.contains(v->column))
                columns << v->column;
            if (!rows.contains(v->label))
                rows << v->label;
            // The tab keeps label and column apart in the key, so "AB" with "C" differs from "A"
            // with "BC". A later variable with the same pair replaces the earlier one.
            cells.insert(v->label + u'\t' + v->column, v);
        }
        QStringList headings;
        // A heading supplied by the chapter replaces the catalogue's at the same index; where
        // there is none, the catalogue's text is used without its carriage returns. The cell
        // lookups below keep using the unchanged column text, since that is what the keys hold.
        for (qsizetype c = 0; c < columns.size(); ++c)
            headings << printedColumns.value(c, QString(columns[c]).remove(u'\r'));
        // More columns get narrower ones, and the labels take what is left: three columns use 3 ×
        // 36.0 = 108.0 of the page width.
        const double columnWidth = columns.size() <= 2 ? 42.0 : columns.size() == 3 ? 36.0 : 30.0;
        const double labelWidth = PageComposer::width - columnWidth * double(columns.size());

        double headerHeight = minimumRow;
        for (const QString& heading : headings)
            headerHeight =
                qMax(headerHeight, PageComposer::textHeight(heading, columnWidth - 2.0, 7.0, true));
        // Kept as a lambda because the headings are drawn once at the start and again after each
        // page break among the rows.
        const auto header = [&] {
            // A heading never stands alone at the foot of a page.
            if (!m_page.fits(headerHeight + minimumRow))
                m_page.newPage();
            const double top = m_page.reserve(headerHeight);
            for (qsizetype c = 0; c < headings.size(); ++c) {
                const QRectF cell(PageComposer::left + labelWidth + columnWidth * double(c), top,
                                  columnWidth, headerHeight);
                m_page.addBox(cell, true);
                m_page.addText(
                    {cell.adjusted(1.0, 0.0, -1.0, 0.0), headings[c], 7.0, true, Qt::AlignCenter});
            }
        };
        header();
        for (const QString& label : rows) {
            // A label need not have a variable in every column, so the first one found speaks for
            // the row: its total flag sets the weight of the label and of all values in the row.
            const CatalogueVariable* any = nullptr;
            for (const QString& column : columns)
                if (!any)
                    any = cells.value(label + u'\t' + column);
            const bool total = any && any->total;
            const double height = qMax(
                minimumRow, PageComposer::textHeight(label, labelWidth - 2.0, labelSize, total));
            // The room is checked before reserving, so that on a new page the column headings are
            // drawn ahead of the row.
            if (!m_page.fits(height)) {
                m_page.newPage();
                header();
            }
            const double top = m_page.reserve(height);
            m_page.addBox(QRectF(PageComposer::left, top, labelWidth, height));
            m_page.addText({QRectF(PageComposer::left + 1.0, top, labelWidth - 2.0, height), label,
                            labelSize, total, Qt::AlignLeft | Qt::AlignVCenter});
            for (qsizetype c = 0; c < columns.size(); ++c) {
                const QRectF cell(PageComposer::left + labelWidth + columnWidth * double(c), top,
                                  columnWidth, height);
                const CatalogueVariable* v = cells.value(label + u'\t' + columns[c]);
                // A combination the catalogue does not have gets the box style of the heading
                // cells and no text, which sets it apart from a variable that merely has no value.
                m_page.addBox(cell, !v);
                if (!v)
                    continue;
                // The item code goes small into the cell's top left corner, clear of the value,
                // which is right-aligned and vertically centred.
                if (!v->item.isEmpty())
                    m_page.addText({cell.adjusted(0.8, 0.3, 0.0, 0.0), v->item, 5.5});
                m_page.addText({cell.adjusted(1.0, 0.0, -1.0, 0.0), valueOf(*v), valueSize, total,
                                Qt::AlignRight | Qt::AlignVCenter});
            }
        }
    }

    void observations(int position)
    {
        for (const CatalogueVariable* v : VariableCatalogue::variablesAt(position)) {
            m_page.advance(2.0);
            m_page.band(v->label);
            // Only this variable gets a question between its band and its box.
            if (v->name == u"SUGESTAO"_s)
                m_page.paragraph(
                    u"Que comentários sobre a pesquisa e sugestões de melhorias o(a) senhor(a) teria a fazer?"_s,
                    valueSize);
            textBox(valueOf(*v), 25.0);
        }
    }

    void justifications()
    {
        // The number prints in the form "12345678/0001-95". Absent columns convert to empty
        // strings, so an empty row leaves just the separators.
        const QVariantMap& cad = m_rows.cad;
        m_page.paragraph(u"CNPJ Raiz : "_s + cad.value(QuestionnaireColumns::EMPRESA).toString() +
                             u'/' + cad.value(QuestionnaireColumns::SEDE).toString() + u'-' +
                             cad.value(QuestionnaireColumns::DVCNPJ).toString(),
                         valueSize, true);
        m_page.paragraph(u"Razão Social : "_s + cad.value(QuestionnaireColumns::RAZAO).toString(),
                         valueSize, true);
        // Without justification rows the section ends after the two company lines.
        for (const QVariantMap& row : m_rows.justifications) {
            m_page.advance(2.0);
            m_page.paragraph(u"Justificativa "_s +
                                 row.value(QuestionnaireColumns::CODERRO).toString(),
                             valueSize, true);
            textBox(row.value(QuestionnaireColumns::JUSTERRO).toString(), 10.0);
        }
    }

    void textBox(const QString& text, double minimum)
    {
        // The text is inset by 2.0 at the sides and 1.0 above and below, hence the width less 4.0
        // and the height plus 2.0. With a minimum of 25.0, text 7.0 high gets a box of 25.0 and
        // text 30.0 high one of 32.0.
        const double height = qMax(
            minimum, PageComposer::textHeight(text, PageComposer::width - 4.0, valueSize) + 2.0);
        const double top = m_page.reserve(height);
        m_page.addBox(QRectF(PageComposer::left, top, PageComposer::width, height));
        m_page.addText(
            {QRectF(PageComposer::left + 2.0, top + 1.0, PageComposer::width - 4.0, height - 2.0),
             text, valueSize});
    }

    const QuestionnaireRows& m_rows;
    const Context& m_context;
    PageComposer m_page;
};

} // namespace

PrintedReport build(const QuestionnaireRows& rows, quint32 flags, const Context& context)
{
    // The writer lives only for this expression, so its references to the caller's rows and
    // context stay valid throughout.
    return Writer(rows, context).build(flags);
}

} // namespace QuestionnaireReport
