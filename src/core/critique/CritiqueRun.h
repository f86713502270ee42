#pragma once

#include "core/critique/CompanyRows.h"
#include "core/critique/ErrorLine.h"

#include <optional>

class CritiqueEnvironment;
class Interaction;
class TDmquestionario;

// One run of the critique over a company's rows: the open company's, or a
// stored one's read through the door.
class CritiqueRun
{
public:
    struct Result {
        QList<ErrorLine> lines; // in list order
        bool abandoned = false; // a look-up table could not be read
        bool foundErrors() const { return !lines.isEmpty(); }
    };

    // Runs every rule group over the rows it is handed and orders the lines;
    // the environment answers for the justifications and the look-ups.
    static Result over(const CompanyRows& rows, CritiqueEnvironment& environment,
                       const QString& referenceYear);

    // A run over the open company of the store.
    CritiqueRun(TDmquestionario& dm, Interaction& interaction, const QString& referenceYear);

    // Saves the pending edits, reads the justifications afresh and runs over
    // the open company's rows.
    Result run();

    // The open company's rows, with its regionalization of the previous year
    // when it has one.
    static CompanyRows openCompanyRows(TDmquestionario& dm);

private:
    TDmquestionario& m_dm;
    Interaction& m_interaction;
    QString m_year;
};
