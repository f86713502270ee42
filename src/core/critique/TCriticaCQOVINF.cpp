/*
 * Adds the previous-year comparison as a last group after the regular critique.
 */
#include "core/critique/TCriticaCQOVINF.h"

void TCriticaCQOVINF::CriticaAnoAnterior(const RowValues& reg, const RowValues& cad,
                                         const std::optional<RowValues>& regAnterior)
{
    // The emp row is reset here, so rules of this group cannot use it.
    setRows(&cad, nullptr, &reg);
    setPreviousYear(regAnterior);
    runGroup(RuleGroup::AnoAnterior);
}

void TCriticaCQOVINF::CriticaCompleta(const RowValues& cad, const RowValues& emp,
                                      const RowValues& reg,
                                      const std::optional<RowValues>& regAnterior)
{
    Critica(cad, emp, reg);
    // Critica resets the line counter, so it goes first and these lines continue its numbering.
    CriticaAnoAnterior(reg, cad, regAnterior);
}
