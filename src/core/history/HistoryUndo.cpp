/*
 * Puts a recorded old value back into whichever of the three open data sets has the entry's table
 * name, then saves that set.
 */
#include "core/history/HistoryUndo.h"

#include "core/session/TDmquestionario.h"

namespace HistoryUndo
{

bool undo(TDmquestionario& dm, const HistoryEntry& entry)
{
    if (!entry.isValueChange())
        return false;
    for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
        if (set->schema().name.compare(entry.table, Qt::CaseInsensitive) != 0)
            continue;
        const int field = set->fieldIndex(entry.field);
        // The index is tested first, so an unknown field never puts the set into edit.
        if (field < 0 || !set->edit() || !set->setValue(field, entry.before))
            return false;
        TDmquestionario::SaveBatch batch(dm);
        return dm.savePending(*set);
    }
    return false;
}

} // namespace HistoryUndo
