#pragma once

#include <QList>
#include <QString>

class TCriticaCQOV;

// The rule groups of a run, in the order they run.
enum class RuleGroup {
    Cruzada,
    Empresa,
    UnidadeColeta,
    Complementares,
    Economica,
    Regionalizacao,
    AnoAnterior,
};

struct CatalogueEntry {
    qint32 code;
    QString title;
    QString help;
};

// One rule: its code (the catalogue switch that enables it), its group and
// its place in the group (ascending; the code unless a rule must run elsewhere).
struct Rule {
    qint32 code;
    RuleGroup group;
    void (*check)(TCriticaCQOV& critique);
    double order = -1; // negative: ordered by code
    double position() const { return order < 0 ? code : order; }
};

// The rules of one subject with their catalogue entries, kept side by side.
struct RuleBook {
    // Titles and help texts may name the reference year.
    QList<CatalogueEntry> (*catalogue)(const QString& year);
    QList<Rule> rules;
};

// Every rule book of the survey. The catalogue is registered in this order.
const QList<const RuleBook*>& ruleBooks();

// Codes the catalogue registers in the complementary step.
bool isComplementaryCode(qint32 code);
