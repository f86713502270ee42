#pragma once

#include "core/critique/RowValues.h"
#include "core/critique/RuleBook.h"
#include "core/critique/TCustomCritica.h"

#include <optional>

// The survey's critique: its catalogue and rule groups over the three rows
// of a company.
class TCriticaCQOV : public TCustomCritica
{
public:
    TCriticaCQOV(CritiqueEnvironment& environment, const QString& referenceYear);

    void CriticaCruzada(const RowValues& cad, const RowValues& emp, const RowValues& reg);
    void CriticaEmpresa(const RowValues& cad);
    void CriticaUnidadeColeta(const RowValues& cad);
    void CriticaComplementares(const RowValues& cad, const RowValues& emp, const RowValues& reg);
    void CriticaEconomica(const RowValues& cad, const RowValues& emp);
    void CriticaRegionalizacao(const RowValues& cad, const RowValues& reg, const RowValues& emp);
    void Critica(const RowValues& cad, const RowValues& emp, const RowValues& reg);

    // What the rules read. A group sets only the rows it is given.
    const RowValues& cad() const { return m_cad; }
    const RowValues& emp() const { return m_emp; }
    const RowValues& reg() const { return m_reg; }
    // The previous-year regionalization, when the company has one.
    const std::optional<RowValues>& regAnterior() const { return m_regAnterior; }
    QString referenceYear() const { return m_year; }
    // Characters 3 and 4 of the reference year.
    QString twoDigitYear() const { return m_year.mid(2, 2); }

protected:
    void RegistraErros() override;
    void RegistraErrosComplementares() override;
    void runGroup(RuleGroup group);
    void setPreviousYear(const std::optional<RowValues>& regAnterior)
    {
        m_regAnterior = regAnterior;
    }
    void setRows(const RowValues* cad, const RowValues* emp, const RowValues* reg);

private:
    QString m_year;
    RowValues m_cad;
    RowValues m_emp;
    RowValues m_reg;
    std::optional<RowValues> m_regAnterior;
};
