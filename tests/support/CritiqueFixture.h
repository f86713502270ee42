#pragma once

#include "MemoryCritiqueEnvironment.h"
#include "QtPrinters.h"
#include "core/critique/ErrorLine.h"
#include "core/critique/RowValues.h"

#include <optional>

// A retail company of São Paulo whose questionnaire passes every rule, with
// the environment its look-ups need. Rule tests change one thing and run.
struct CritiqueFixture {
    CritiqueFixture();

    RowValues cad;
    RowValues emp;
    RowValues reg;
    std::optional<RowValues> regAnterior;
    MemoryCritiqueEnvironment environment;

    // A full run with the reference year 2023; the lines in list order. A line
    // that names a control no catalogue field has fails the test.
    QList<ErrorLine> run();
    // The codes of the lines of a run ("077", …), in list order.
    QStringList codes();
};
