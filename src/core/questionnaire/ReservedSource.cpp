/*
 * Builds, once, the list of variables that no chapter offers, giving each a kind and, for the
 * totals, a mark.
 */
#include "core/questionnaire/CatalogueSource.h"

namespace CatalogueSource
{

using namespace Qt::StringLiterals;

QString numberedVariable(int number)
{
    // Pads to four digits, so 235 gives "V0235".
    return u"V%1"_s.arg(number, 4, 10, QLatin1Char('0'));
}

const QList<ReservedVariable>& reservedVariables()
{
    // Stored and carried along, offered by no chapter of this edition.
    static const QList<ReservedVariable> reserved = [] {
        QList<ReservedVariable> r{
            {u"V0059A1"_s, VariableKind::Text},
            {u"V0059B1"_s, VariableKind::Text},
            {u"V0089A"_s, VariableKind::Money},
        };
        // Both ends are included: twelve variables, V0235 to V0246.
        for (int n = 235; n <= 246; ++n)
            r.append({numberedVariable(n), VariableKind::Money});
        // These names have three digits before the letter, so numberedVariable() can't produce
        // them.
        for (const QString& name :
             {u"V235A"_s, u"V235B"_s, u"V238A"_s, u"V238B"_s, u"V239A"_s, u"V240A"_s, u"V241A"_s,
              u"V241B"_s, u"V244A"_s, u"V244B"_s, u"V245A"_s, u"V246A"_s})
            r.append({name, VariableKind::Money});
        // The store keeps these four balance-sheet totals.
        for (const QString& name : {u"V235C"_s, u"V241C"_s, u"V240B"_s, u"V246B"_s})
            r.append({name, VariableKind::Money, Mark::Total});
        // Added by hand after the totals because the loop above stops at 246.
        r.append({u"V0247"_s, VariableKind::Money});
        return r;
    }();
    return reserved;
}

} // namespace CatalogueSource
