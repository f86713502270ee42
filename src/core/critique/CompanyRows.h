#pragma once

#include "core/critique/RowValues.h"

#include <optional>

class TDmquestionario;

// The rows a run reads and an explanation shows: the company's three
// questionnaire rows and, when it has one, last year's regionalization.
struct CompanyRows {
    RowValues cad;
    RowValues emp;
    RowValues reg;
    std::optional<RowValues> previousRegionalization;

    // The open company's rows as they stand in memory, without last year's.
    static CompanyRows current(TDmquestionario& dm);
};
