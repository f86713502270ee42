#pragma once

#include "core/critique/ErrorLine.h"
#include "core/critique/RowValues.h"

#include <optional>

class Interaction;
class TDmquestionario;

// One run of the critique over the open company of the store.
class CritiqueRun
{
public:
    struct Result {
        QList<ErrorLine> lines; // in list order
        bool abandoned = false; // a look-up table could not be read
        bool foundErrors() const { return !lines.isEmpty(); }
    };

    CritiqueRun(TDmquestionario& dm, Interaction& interaction, const QString& referenceYear);

    // Saves the pending edits, reads the justifications afresh, runs every
    // rule group and orders the lines.
    Result run();

    // The company's regionalization of the previous year, when it has one.
    static std::optional<RowValues> previousRegionalization(TDmquestionario& dm);

private:
    TDmquestionario& m_dm;
    Interaction& m_interaction;
    QString m_year;
};
