/*
 * Builds each string afresh from literals on every call, so the functions share no state and can
 * be called in any order.
 */
#include "core/critique/rules/RuleText.h"

#include "core/app/NumberFormat.h"

namespace RuleText
{

QString lineBreak()
{
    return QStringLiteral("\r\n");
}

QString justifyIfCorrect()
{
    return QStringLiteral(
        "Caso as informações estejam corretas, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá "
        "um campo específico para que seja feita a justificativa.");
}

QString rectify()
{
    return QStringLiteral("Retifique as informações registradas.");
}

QString justifyIfCorrectSingular()
{
    return QStringLiteral(
        "Caso a informação esteja correta, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um "
        "campo específico para que seja feita a justificativa.");
}

QString withClosing(const QString& help, const QString& closing)
{
    // Calls can be nested, each adding one more line: rule 307 wraps its intro around the class
    // list, then wraps that result around the closing sentence.
    return help + lineBreak() + closing;
}

QString twoDecimals(double value)
{
    return NumberFormat::formatNumber(value, 2, false);
}

} // namespace RuleText
