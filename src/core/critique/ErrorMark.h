#pragma once

#include "CritiqueRun.h"

class TDmquestionario;

// The mark a finished run leaves on the company's registration row:
// MARCAERRO "E" while errors remain, cleared (null) when none do.
namespace ErrorMark {

inline const QString marked = QStringLiteral("E");

// Sets the mark from the run and saves the row (which stays in edit mode).
// An abandoned run decides nothing, so the mark is left as it was: false then.
bool write(TDmquestionario& dm, const CritiqueRun::Result& run);

} // namespace ErrorMark
