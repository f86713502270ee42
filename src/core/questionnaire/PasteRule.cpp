/*
 * Replays the clipboard text through the field's key filter, one character at a time, to find what
 * the field may receive. A refused character cancels the paste, a dropped one ends the text there.
 */
#include "core/questionnaire/PasteRule.h"

using namespace KeyFilters;

PasteOutcome pasteThroughFilter(Filter filter, const Clipboard& clipboard, bool boundToStoredField,
                                int maxLength)
{
    PasteOutcome outcome;
    if (!clipboard || !boundToStoredField)
        return outcome;
    QString text = *clipboard;
    // Spreadsheet cells come with a line break after the value.
    text.remove(u'\r');
    text.remove(u'\n');
    if (filter != Filter::None) {
        // The guard may empty the clipboard midway; later characters must then see it empty, while
        // text keeps its copy.
        Clipboard current = clipboard;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const Outcome key = filterKey(filter, text[i], current);
            if (key.clearClipboard) {
                outcome.clearClipboard = true;
                current = QString();
            }
            if (key.action == Action::Refuse) {
                outcome.refusal = key.message;
                return outcome;
            }
            if (key.action == Action::Drop) {
                // "12A" in a street number field leaves "12" and moves on.
                text.truncate(i);
                outcome.moveFocus = key.moveFocus;
                break;
            }
        }
    }
    // Cutting comes after filtering, so a refused character beyond the limit still cancels the
    // paste.
    if (maxLength > 0)
        text.truncate(maxLength);
    outcome.changed = true;
    outcome.text = text;
    return outcome;
}
