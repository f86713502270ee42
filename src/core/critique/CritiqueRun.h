#pragma once

#include "ErrorLine.h"

class Interaction;
class TDmquestionario;

// One run of the critique over the open company of the store.
class CritiqueRun {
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

private:
    TDmquestionario& m_dm;
    Interaction& m_interaction;
    QString m_year;
};
