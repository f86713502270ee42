/*
 * Reduces a critique run to one yes or no and stores it on the registration row, through the data
 * module for the open company or through CompanyRecords for a stored one.
 */
#include "core/critique/ErrorMark.h"

#include "core/app/Interaction.h"
#include "core/session/TDmquestionario.h"
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"

namespace ErrorMark
{
namespace
{

bool marks(const CritiqueRun::Result& run)
{
    // An abandoned run is marked even with an empty list, since missing lines prove nothing there.
    return run.abandoned || run.foundErrors();
}

} // namespace

bool write(TDmquestionario& dm, const CritiqueRun::Result& run)
{
    return dm.writeErrorMark(marks(run));
}

bool write(CompanyRecords& door, const CnpjRoot& root, const CritiqueRun::Result& run,
           Interaction& interaction)
{
    const StoreResult written = door.writeErrorMark(root, marks(run));
    if (!written)
        interaction.error(TDmquestionario::saveFailureText(QStringLiteral("QryCad"),
                                                           QuestionnaireTables::InfCadc, written));
    return written.ok;
}

} // namespace ErrorMark
