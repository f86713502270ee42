/*
 * Explains error lines by finding each control they name in VariableCatalogue and reading its
 * value from the matching row. Field values come from the rows handed in, but the compared figures
 * come from the line itself, so both agree only if the rows are those the critique ran over.
 * explainLine() gathers the parts; lines() and oneLine() make the text.
 */
#include "core/critique/ErrorExplanation.h"

#include "core/questionnaire/VariableCatalogue.h"

namespace
{

const RowValues& rowOf(const CompanyRows& rows, const QString& table)
{
    if (table.compare(QStringLiteral("InfEmpc"), Qt::CaseInsensitive) == 0)
        return rows.emp;
    if (table.compare(QStringLiteral("InfRegc"), Qt::CaseInsensitive) == 0)
        return rows.reg;
    // InfCadc and any other table name end here.
    return rows.cad;
}

// The code printed beside the field; a grid's total has none and goes by its variable's.
QString itemOf(const CatalogueVariable& variable)
{
    // An InfCadc variable without an item stays without a code; only the other tables fall back to
    // the printed code.
    if (!variable.item.isEmpty() ||
        variable.table.compare(QStringLiteral("InfCadc"), Qt::CaseInsensitive) == 0)
        return variable.item;
    return VariableCatalogue::printedCode(variable.name);
}

QString labelOf(const CatalogueVariable& variable)
{
    // A grid cell needs its column too: label "Total" and column "A" give "Total - A".
    const QString label = variable.label.trimmed();
    return variable.column.isEmpty() ? label : label + QStringLiteral(" - ") + variable.column;
}

QString chapterNumber(const CatalogueVariable& variable)
{
    const OutlineLine* line = VariableCatalogue::outlineLine(variable.outlinePosition);
    // Falls back to the chapter code when the position has no outline line or the line has no
    // printed number.
    return line && !line->printedNumber.isEmpty() ? line->printedNumber : variable.chapterCode;
}

// "Código 061 - Salários … (capítulo 13): 150.000"
QString explainedFieldText(const ExplainedField& field)
{
    // Absent parts vanish with their separators, but the colon stays: a field with only the label
    // "X" gives "X: ".
    const QString item = field.item.isEmpty() ? QString() : QStringLiteral("Código ") + field.item;
    QString text = item.isEmpty() ? field.label : item + QStringLiteral(" - ") + field.label;
    if (!field.chapter.isEmpty())
        text += QStringLiteral(" (capítulo ") + field.chapter + u')';
    return text + QStringLiteral(": ") + field.value;
}

} // namespace

QStringList ErrorExplanation::lines() const
{
    QStringList result;
    for (const ExplainedField& field : fields)
        result << explainedFieldText(field);
    if (!compared.isEmpty())
        result << compared;
    return result;
}

QString ErrorExplanation::oneLine() const
{
    return lines().join(QStringLiteral(" | "));
}

ErrorExplanation explainLine(const ErrorLine& line, const CompanyRows& rows)
{
    ErrorExplanation explanation;
    for (const QString& control : line.fields) {
        const CatalogueVariable* variable = VariableCatalogue::variableByControlName(control);
        if (!variable) {
            // A control the catalogue does not know is still named, without a value.
            explanation.fields.append({{}, control, {}, {}});
            continue;
        }
        // The catalogue links the control's name to the table and variable name under which the
        // value is held.
        const QVariant stored = rowOf(rows, variable->table).value(variable->name);
        explanation.fields.append({itemOf(*variable), labelOf(*variable), chapterNumber(*variable),
                                   VariableCatalogue::displayText(*variable, stored)});
    }
    explanation.compared = comparedText(line.compared);
    return explanation;
}

QList<ErrorExplanation> explainLines(const QList<ErrorLine>& lines, const CompanyRows& rows)
{
    QList<ErrorExplanation> explanations;
    explanations.reserve(lines.size());
    for (const ErrorLine& line : lines)
        explanations.append(explainLine(line, rows));
    return explanations;
}
