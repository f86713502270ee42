#pragma once

#include "core/store/door/HistoryEntry.h"

class TDmquestionario;

// "Desfazer": the change's old value goes back into the open questionnaire
// through the normal save, so its totals follow, the mark "E" is set and the
// history keeps a row of its own.
namespace HistoryUndo
{

// False when the open questionnaire has no such field or the save failed (told).
bool undo(TDmquestionario& dm, const HistoryEntry& entry);

} // namespace HistoryUndo
