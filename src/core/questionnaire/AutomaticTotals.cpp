/*
 * Keeps the total fields of two data sets equal to signed sums of other fields in the same set.
 * The rules are written with field names; the constructor resolves them to field indexes once per
 * set and connects to the set's fieldChanged signal, so that a change of a source field reapplies
 * just the rules that read it. recomputeAll() runs the rules flagged for it without waiting for a
 * change. Both paths end in apply(), and both data sets have to outlive their use here, as the
 * bound rules keep plain pointers.
 */
#include "core/questionnaire/AutomaticTotals.h"

#include "core/store/sql/DataSet.h"

namespace
{

QString variable(int number)
{
    // Pads to four digits, so 5 gives V0005 and 123 gives V0123; names with a letter have to be
    // written out.
    return QStringLiteral("V%1").arg(number, 4, 10, QLatin1Char('0'));
}

// first + … + last over consecutively numbered variables.
QList<QPair<QString, int>> run(int first, int last)
{
    QList<QPair<QString, int>> terms;
    for (int n = first; n <= last; ++n)
        terms.append({variable(n), +1});
    return terms;
}

TotalRule sumOfRun(int target, int first, int last)
{
    return {variable(target), run(first, last)};
}

// "+A -B" style formula.
TotalRule formula(const QString& target, const QString& terms, bool inFullRecompute = true)
{
    TotalRule rule{target, {}, inFullRecompute};
    // Every term needs its sign: the first character is dropped whatever it is, so +V0021 gives
    // V0021 with +1 and -V0026 gives V0026 with -1, while a bare V0021 would become 0021.
    for (const QString& term : terms.split(u' ', Qt::SkipEmptyParts))
        rule.terms.append({term.mid(1), term.startsWith(u'-') ? -1 : +1});
    return rule;
}

} // namespace

const QList<TotalRule>& AutomaticTotals::economicRules()
{
    static const QList<TotalRule> rules = [] {
        QList<TotalRule> r{
            sumOfRun(5, 1, 4),
            sumOfRun(10, 6, 9),
            sumOfRun(15, 11, 14),
            sumOfRun(20, 16, 19),
            formula(QStringLiteral("V0030"),
                    QStringLiteral("+V0021 +V021A +V0022 +V0023 +V0024 +V0025 "
                                   "-V0026 -V0027 -V0028 -V0029")),
            sumOfRun(37, 31, 36),
            sumOfRun(40, 38, 39),
            sumOfRun(45, 41, 44),
            sumOfRun(49, 46, 48),
            sumOfRun(54, 50, 53),
            sumOfRun(59, 55, 58),
            formula(QStringLiteral("V0069"), QStringLiteral("+V0061 +V0062 +V0063 +V0064 +V0065 "
                                                            "+V0066 +V0067 +V0068 +V0068A")),
            sumOfRun(97, 92, 96),
            sumOfRun(102, 98, 101),
            formula(QStringLiteral("V0109"),
                    QStringLiteral("+V0105 +V105A +V0106 +V106A +V0107 +V0108")),
            formula(QStringLiteral("V0114"),
                    QStringLiteral("+V0110 +V110A +V0111 +V111A +V0112 +V0113")),
            sumOfRun(122, 115, 121),
        };
        // V0089A is deliberately not part of this total.
        TotalRule v0091{variable(91),
                        {{QStringLiteral("V0070"), +1}, {QStringLiteral("V0070A"), +1}}};
        v0091.terms += run(71, 89);
        v0091.terms += {{QStringLiteral("V0089B"), +1}, {QStringLiteral("V0090"), +1}};
        r << v0091 << sumOfRun(252, 247, 251) << sumOfRun(259, 253, 258);
        // These four change only when a source receives a value.
        r << formula(QStringLiteral("V235C"), QStringLiteral("+V0235 +V235A"), false)
          << formula(QStringLiteral("V241C"), QStringLiteral("+V0241 +V241A"), false)
          << formula(QStringLiteral("V240B"), QStringLiteral("+V0238 +V0240 +V238A -V240A"), false)
          << formula(QStringLiteral("V246B"), QStringLiteral("+V0244 +V244A +V0246 -V246A"), false);
        return r;
    }();
    return rules;
}

const QList<TotalRule>& AutomaticTotals::regionalRules()
{
    static const QList<TotalRule> rules{sumOfRun(150, 123, 149), sumOfRun(178, 151, 177),
                                        sumOfRun(206, 179, 205), sumOfRun(234, 207, 233)};
    return rules;
}

AutomaticTotals::AutomaticTotals(DataSet& economic, DataSet& regional, QObject* parent)
    : QObject(parent)
{
    bind(economic, economicRules());
    bind(regional, regionalRules());
}

void AutomaticTotals::bind(DataSet& set, const QList<TotalRule>& rules)
{
    // One slot per schema field, so the index sent by fieldChanged picks its rules directly.
    std::vector<std::vector<Bound>> bySource(set.schema().fields.size());
    for (const TotalRule& rule : rules) {
        Bound bound{&set, set.fieldIndex(rule.target), {}};
        Q_ASSERT(bound.target >= 0);
        for (const auto& [field, sign] : rule.terms) {
            Q_ASSERT(set.fieldIndex(field) >= 0);
            bound.terms.emplace_back(set.fieldIndex(field), sign);
        }
        // Copies are taken only now that the terms are complete; each source gets the whole rule,
        // so V0005 is summed afresh whichever of V0001 to V0004 changes.
        for (const auto& term : bound.terms)
            bySource[term.first].push_back(bound);
        if (rule.inFullRecompute)
            m_fullRecompute.push_back(bound);
    }
    // No target is a source of another rule, so an assignment never cascades.
    connect(&set, &DataSet::fieldChanged, this, [bySource = std::move(bySource)](int field) {
        for (const Bound& rule : bySource[field])
            apply(rule);
    });
}

// Sums from zero instead of adding a difference, so a repeated run gives the same result: for
// V240B, 10 + 5 + 2 - 4 assigns 13.
void AutomaticTotals::apply(const Bound& rule)
{
    double total = 0;
    for (const auto& [field, sign] : rule.terms)
        total += sign * rule.set->number(field);
    rule.set->setValue(rule.target, total);
}

void AutomaticTotals::recomputeAll()
{
    // Economic rules come before regional ones, because the constructor binds them in that order.
    for (const Bound& rule : m_fullRecompute)
        apply(rule);
}
