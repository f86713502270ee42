#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <vector>

class DataSet;

// One total kept by the store: target = signed sum of its sources, left to right.
struct TotalRule {
    QString target;
    QList<QPair<QString, int>> terms; // field, +1 or -1
    bool inFullRecompute = true;
};

// The totals of the economic (QryEmp) and regionalization (QryReg) rows. Each
// rule is attached to its source fields: when one of them receives a value,
// the target is assigned the formula's result, read from the same row.
class AutomaticTotals : public QObject
{
    Q_OBJECT
public:
    // Rules over InfEmpc, in recompute order, then the four recompute leaves out.
    static const QList<TotalRule>& economicRules();
    // Rules over InfRegc.
    static const QList<TotalRule>& regionalRules();

    AutomaticTotals(DataSet& economic, DataSet& regional, QObject* parent = nullptr);

    // Applies every rule of the full recompute once, in order.
    void recomputeAll();

private:
    struct Bound {
        DataSet* set;
        int target;
        std::vector<std::pair<int, int>> terms; // field index, sign
    };

    void bind(DataSet& set, const QList<TotalRule>& rules);
    static void apply(const Bound& rule);

    std::vector<Bound> m_fullRecompute;
};
