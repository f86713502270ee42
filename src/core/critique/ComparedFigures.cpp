/*
 * Turns the figures a rule compared into text, one "label: value" part each, joined in list order;
 * an empty list gives an empty text.
 */
#include "core/critique/ComparedFigures.h"

#include "core/app/NumberFormat.h"
#include "core/questionnaire/VariableFormat.h"

QString figureText(const Figure& figure)
{
    QString value;
    switch (figure.style) {
    case Figure::Style::Amount:
        value = VariableFormat::formatValue(
            figure.value, VariableFormat::ofKind(VariableKind::Money).displayFormat);
        break;
    case Figure::Style::Decimal:
        value = NumberFormat::formatNumber(figure.value, 2);
        break;
    case Figure::Style::Percent:
        // The value is already in percent and is not multiplied: 2.4 gives "2,40%".
        value = NumberFormat::formatNumber(figure.value, 2) + u'%';
        break;
    }
    return figure.label + QStringLiteral(": ") + value;
}

QString comparedText(const QList<Figure>& figures)
{
    QStringList parts;
    for (const Figure& figure : figures)
        parts << figureText(figure);
    return parts.join(QStringLiteral(" | "));
}
