#pragma once

#include "core/questionnaire/KeyFilters.h"

// "Colar" of the chapter fields' context menu: the clipboard text replaces the
// whole field, but only as far as the field's key filter would let it be typed.
struct PasteOutcome {
    bool changed = false;        // false: the field keeps its old text
    QString text;                // the field's new text when changed
    QString refusal;             // set when a character was refused: show it, nothing changes
    bool moveFocus = false;      // a silently dropped character moves on, as typing would
    bool clearClipboard = false; // the clipboard guard emptied the clipboard

    friend bool operator==(const PasteOutcome&, const PasteOutcome&) = default;
};

// `maxLength` is the field's entry width (0: no limit); a longer text is cut to it.
PasteOutcome pasteThroughFilter(KeyFilters::Filter filter, const KeyFilters::Clipboard& clipboard,
                                bool boundToStoredField, int maxLength);
