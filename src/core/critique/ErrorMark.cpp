#include "ErrorMark.h"

#include "store/TDmquestionario.h"

namespace ErrorMark {

bool write(TDmquestionario& dm, const CritiqueRun::Result& run)
{
    if (run.abandoned)
        return false;
    DataSet& cad = dm.QryCad();
    if (!cad.edit())
        return false;
    cad.setValue(QStringLiteral("MARCAERRO"), run.foundErrors() ? QVariant(marked) : QVariant());
    return dm.savePending(cad);
}

} // namespace ErrorMark
