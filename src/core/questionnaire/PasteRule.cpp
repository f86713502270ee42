/*
 * Turns a clipboard paste into a replacement text for the field, or into a refusal, by running it
 * through filterInsertion.
 */
#include "core/questionnaire/PasteRule.h"

using namespace KeyFilters;

PasteOutcome pasteThroughFilter(Filter filter, const Clipboard& clipboard, bool boundToStoredField,
                                int maxLength)
{
    PasteOutcome outcome;
    if (!clipboard || !boundToStoredField)
        return outcome;
    const Insertion insertion = filterInsertion(filter, *clipboard, clipboard);
    outcome.clearClipboard = insertion.clearClipboard;
    if (!insertion.refusal.isEmpty()) {
        outcome.refusal = insertion.refusal;
        return outcome;
    }
    // The pasted text replaces the field's, also after a character that sets the field's text.
    QString text = insertion.text;
    outcome.moveFocus = insertion.moveFocus;
    // Cut only after filtering, so a refused character beyond the limit still rejects the whole
    // paste.
    if (maxLength > 0)
        text.truncate(maxLength);
    outcome.changed = true;
    outcome.text = text;
    return outcome;
}
