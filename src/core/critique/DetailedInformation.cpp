/*
 * Finds the help text of an error code. A code with its own entry gets that text unchanged, a code
 * of a per-state family gets the help of the family's base code with the unit's values filled in,
 * and other codes get an empty string.
 */
#include "core/critique/DetailedInformation.h"

#include "core/critique/TCustomCritica.h"
#include "core/critique/rules/RegionalRules.h"
#include "formats/common/FederativeUnits.h"

#include <QStringList>

namespace
{

bool hasOwnHelp(int code)
{
    return (code >= 1 && code <= 120) || code == 175 || (code >= 230 && code <= 257) ||
           (code >= 285 && code <= 500);
}

// Fills "%s", "%d" and their positional forms "%0:s", "%1:d" with texts;
// after a positional argument the next plain one follows it. "%%" is a
// percent sign; a directive without an argument is left as it is.
QString fillPositional(const QString& format, const QStringList& arguments)
{
    // With the arguments A and B, "%s %0:d %s" gives "A A B": the positional form goes back to A
    // and sets next to 1, so the last directive takes B.
    QString result;
    int next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // A percent sign at the very end has no directive after it and is copied as it is.
        if (format.at(i) != u'%' || i + 1 >= format.size()) {
            result += format.at(i);
            continue;
        }
        qsizetype j = i + 1;
        if (format.at(j) == u'%') {
            result += u'%';
            i = j;
            continue;
        }
        int index = next;
        qsizetype digits = j;
        while (digits < format.size() && format.at(digits).isDigit())
            ++digits;
        // Digits count as a position only when a colon follows. Otherwise j stays on the first
        // digit, which is neither s nor d, so "%5d" is left as typed.
        if (digits > j && digits < format.size() && format.at(digits) == u':') {
            index = format.mid(j, digits - j).toInt();
            j = digits + 1;
        }
        if (j < format.size() && (format.at(j) == u's' || format.at(j) == u'd') &&
            index < arguments.size()) {
            result += arguments.at(index);
            next = index + 1;
            i = j;
        } else {
            // Only the percent sign is copied here; the rest of the directive follows as plain
            // characters in the next passes.
            result += format.at(i);
        }
    }
    return result;
}

QString familyHelp(const TCustomCritica& critique, const StateFamilyCode& member)
{
    // Units count from 1 and the list from 0, so unit 1 reads item 0.
    const QString uf = FederativeUnits::abbreviations().at(member.unit - 1);
    QStringList arguments;
    // A help value of 0 stands for the abbreviation, and another value is an offset to the unit:
    // 200 with unit 5 gives 205.
    for (int value : member.family->helpValues)
        arguments << (value == 0 ? uf : QString::number(value + member.unit));
    return fillPositional(critique.AjudaErro(member.family->base), arguments);
}

} // namespace

QString detailedInformation(const TCustomCritica& critique, int code)
{
    if (hasOwnHelp(code))
        return critique.AjudaErro(code);
    if (const std::optional<StateFamilyCode> member = stateFamilyOf(code))
        return familyHelp(critique, *member);
    return QString();
}
