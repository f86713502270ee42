/*
 * Runs the survey's rules group by group over the rows of one company. The constructor fills the
 * catalogue for the reference year; each group method then sets the rows its rules may read and
 * calls runGroup, which skips codes missing from the catalogue. Rules get the engine itself, read
 * the rows through it and report back into its list of lines.
 */
#include "core/critique/TCriticaCQOV.h"

#include <QHash>
#include <algorithm>

namespace
{

// Each group's rules in running order, gathered once from every rule book.
const QList<Rule>& groupRules(RuleGroup group)
{
    static const QHash<int, QList<Rule>> byGroup = [] {
        QHash<int, QList<Rule>> groups;
        for (const RuleBook* book : ruleBooks()) {
            for (const Rule& rule : book->rules)
                groups[int(rule.group)].append(rule);
        }
        // The stable sort keeps book order for equal positions. A rule with order 22.5 would run
        // between codes 22 and 23.
        for (QList<Rule>& rules : groups)
            std::stable_sort(rules.begin(), rules.end(), [](const Rule& a, const Rule& b) {
                return a.position() < b.position();
            });
        return groups;
    }();
    // The function returns a reference, so a group without rules needs an empty list that outlives
    // the call.
    static const QList<Rule> none;
    const auto it = byGroup.constFind(int(group));
    return it == byGroup.constEnd() ? none : *it;
}

// The catalogue texts of a year, built once and shared by every engine.
const QList<CatalogueEntry>& catalogueOf(const QString& year)
{
    // Inserting another year may move the stored lists, so a returned reference should not be kept
    // across calls.
    static QHash<QString, QList<CatalogueEntry>> byYear;
    auto it = byYear.find(year);
    if (it == byYear.end()) {
        QList<CatalogueEntry> entries;
        for (const RuleBook* book : ruleBooks())
            entries += book->catalogue(year);
        it = byYear.insert(year, entries);
    }
    return *it;
}

} // namespace

TCriticaCQOV::TCriticaCQOV(CritiqueEnvironment& environment, const QString& referenceYear)
    : TCustomCritica(environment), m_year(referenceYear)
{
    // Called here because the registration methods are pure virtual in the base. m_year is already
    // set, and overrides in a class derived from this one would not be reached.
    buildCatalogue();
}

void TCriticaCQOV::RegistraErros()
{
    for (const CatalogueEntry& e : catalogueOf(m_year)) {
        if (!isComplementaryCode(e.code))
            AdicionaErro(e.code, e.title, e.help);
    }
}

void TCriticaCQOV::RegistraErrosComplementares()
{
    for (const CatalogueEntry& e : catalogueOf(m_year)) {
        if (isComplementaryCode(e.code))
            AdicionaErro(e.code, e.title, e.help);
    }
}

// A null pointer resets that row to an invalid one, so a rule cannot read data left by an earlier
// group.
void TCriticaCQOV::setRows(const RowValues* cad, const RowValues* emp, const RowValues* reg)
{
    m_cad = cad ? *cad : RowValues();
    m_emp = emp ? *emp : RowValues();
    m_reg = reg ? *reg : RowValues();
}

void TCriticaCQOV::runGroup(RuleGroup group)
{
    for (const Rule& rule : groupRules(group)) {
        // The catalogue is the switch: a rule whose code is not registered does nothing.
        if (ExisteErro(rule.code))
            rule.check(*this);
    }
}

void TCriticaCQOV::CriticaCruzada(const RowValues& cad, const RowValues& emp, const RowValues& reg)
{
    setRows(&cad, &emp, &reg);
    runGroup(RuleGroup::Cruzada);
}

void TCriticaCQOV::CriticaEmpresa(const RowValues& cad)
{
    setRows(&cad, nullptr, nullptr);
    runGroup(RuleGroup::Empresa);
}

void TCriticaCQOV::CriticaUnidadeColeta(const RowValues& cad)
{
    setRows(&cad, nullptr, nullptr);
    runGroup(RuleGroup::UnidadeColeta);
}

void TCriticaCQOV::CriticaComplementares(const RowValues& cad, const RowValues& emp,
                                         const RowValues& reg)
{
    setRows(&cad, &emp, &reg);
    runGroup(RuleGroup::Complementares);
}

void TCriticaCQOV::CriticaEconomica(const RowValues& cad, const RowValues& emp)
{
    setRows(&cad, &emp, nullptr);
    runGroup(RuleGroup::Economica);
}

void TCriticaCQOV::CriticaRegionalizacao(const RowValues& cad, const RowValues& reg,
                                         const RowValues& emp)
{
    // This method takes reg before emp, while setRows takes emp before reg. All share one type, so
    // the compiler would not notice a swap.
    setRows(&cad, &emp, &reg);
    runGroup(RuleGroup::Regionalizacao);
}

void TCriticaCQOV::Critica(const RowValues& cad, const RowValues& emp, const RowValues& reg)
{
    // Only the numbering restarts; lines already collected stay in the list.
    resetLineCounter();
    CriticaCruzada(cad, emp, reg);
    CriticaEmpresa(cad);
    CriticaUnidadeColeta(cad);
    CriticaComplementares(cad, emp, reg);
    CriticaEconomica(cad, emp);
    CriticaRegionalizacao(cad, reg, emp);
}
