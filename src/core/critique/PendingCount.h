#pragma once

#include "core/critique/ErrorLine.h"

#include <QString>

class Interaction;
class TDmquestionario;

// How many lines "Verificar Pendências" would list for the open company right
// now, counted without touching anything: the rows as they stand in memory,
// the justifications as stored; nothing is asked, saved or removed.
struct PendingLines {
    bool counted = false;
    QList<ErrorLine> lines; // in the order the rules gave them
    QString reason;         // why the critique could not run

    // The interaction is never used: a failure becomes the reason instead.
    static PendingLines of(TDmquestionario& dm, Interaction& interaction,
                           const QString& referenceYear);
};

// The number of those lines.
struct PendingCount {
    bool counted = false;
    int lines = 0;
    QString reason; // why the critique could not run

    // The interaction is never used: a failure becomes the reason instead.
    static PendingCount of(TDmquestionario& dm, Interaction& interaction,
                           const QString& referenceYear);
};
