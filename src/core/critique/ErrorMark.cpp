/*
 * Turns a critique result into the MARCAERRO value of the QryCad row and saves that row.
 */
#include "core/critique/ErrorMark.h"

#include "core/store/CompanyRecords.h"
#include "core/store/TDmquestionario.h"

namespace ErrorMark
{

bool write(TDmquestionario& dm, const CritiqueRun::Result& run)
{
    DataSet& cad = dm.QryCad();
    if (!cad.edit())
        return false;
    // An abandoned run may have no lines, so it is tested separately.
    cad.setValue(QStringLiteral("MARCAERRO"), run.abandoned || run.foundErrors()
                                                  ? QVariant(CompanyRecords::errorMark)
                                                  : QVariant());
    return dm.savePending(cad);
}

} // namespace ErrorMark
