#pragma once

#include "core/store/door/CompanyRecords.h"
#include "core/store/door/HistoryEntry.h"

#include <QList>
#include <QString>
#include <optional>

// The history of a questionnaire as the user reads it: newest first, each
// change with its chapter, item and values as the chapter shows them.
namespace HistoryLines
{

struct Line {
    HistoryEntry entry;
    QString time;    // "dd/mm/yyyy hh:mm:ss"
    QString chapter; // chapter code; empty for a whole questionnaire
    QString item;    // item code and label, the error code of a justification, or what came in
    QString before;
    QString after;
    // A value of a chapter, which "Desfazer" can put back.
    bool undoable() const { return entry.isValueChange() && !chapter.isEmpty(); }
};

struct Filter {
    QString chapter; // empty: every chapter
    QString field;   // empty: every field
    bool sincePackage = false;
};

Line describe(const HistoryEntry& entry);

// Nothing when the history cannot be read.
std::optional<QList<Line>> read(const CompanyRecords& records, const CnpjRoot& root,
                                const Filter& filter);

// The newest change "Desfazer Última Alteração" puts back; nothing when there is none.
std::optional<HistoryEntry> lastUndoable(const CompanyRecords& records, const CnpjRoot& root);

} // namespace HistoryLines
