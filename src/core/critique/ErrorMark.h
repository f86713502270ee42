#pragma once

#include "core/critique/CritiqueRun.h"

class CnpjRoot;
class CompanyRecords;
class Interaction;
class TDmquestionario;

// The mark a run leaves on the company's registration row: MARCAERRO
// CompanyRecords::errorMark while errors remain or the questionnaire has not
// passed a whole run, cleared (null) when a whole run found none.
namespace ErrorMark
{

// Sets the mark from the run and saves the row (which stays in edit mode);
// false when it could not be saved. An abandoned run checked nothing, so it
// marks the questionnaire as unchecked: it can never be delivered that way.
bool write(TDmquestionario& dm, const CritiqueRun::Result& run);
// The same on a stored company, through the door; a failure is told as the
// open company's is.
bool write(CompanyRecords& door, const CnpjRoot& root, const CritiqueRun::Result& run,
           Interaction& interaction);

} // namespace ErrorMark
