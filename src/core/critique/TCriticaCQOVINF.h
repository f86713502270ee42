#pragma once

#include "core/critique/TCriticaCQOV.h"

// The class a run instantiates: the survey's critique plus the comparison
// with the previous year's regionalization.
class TCriticaCQOVINF : public TCriticaCQOV
{
public:
    using TCriticaCQOV::TCriticaCQOV;

    void CriticaAnoAnterior(const RowValues& reg, const RowValues& cad,
                            const std::optional<RowValues>& regAnterior);
    void CriticaCompleta(const RowValues& cad, const RowValues& emp, const RowValues& reg,
                         const std::optional<RowValues>& regAnterior);
};
