#include "core/critique/ErrorMark.h"

#include "core/store/CompanyRecords.h"
#include "core/store/TDmquestionario.h"
#include "formats/table/QuestionnaireColumns.h"

namespace ErrorMark
{

bool write(TDmquestionario& dm, const CritiqueRun::Result& run)
{
    DataSet& cad = dm.QryCad();
    if (!cad.edit())
        return false;
    cad.setValue(QuestionnaireColumns::MARCAERRO, run.abandoned || run.foundErrors()
                                                      ? QVariant(CompanyRecords::errorMark)
                                                      : QVariant());
    return dm.savePending(cad);
}

} // namespace ErrorMark
