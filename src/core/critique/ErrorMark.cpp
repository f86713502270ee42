#include "core/critique/ErrorMark.h"

#include "core/session/TDmquestionario.h"

namespace ErrorMark
{

bool write(TDmquestionario& dm, const CritiqueRun::Result& run)
{
    return dm.writeErrorMark(run.abandoned || run.foundErrors());
}

} // namespace ErrorMark
