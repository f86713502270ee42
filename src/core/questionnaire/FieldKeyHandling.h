#pragma once

#include "core/questionnaire/KeyFilters.h"

#include <QStringList>

// Where Enter sends the focus from a field.
struct EnterRoute {
    QStringList targets;  // field names tried in order: the first that can take the focus
    bool thenNext = true; // when none of them can, the next field in typing order
    bool byForm = false;  // the chapter form decides (address logic)

    friend bool operator==(const EnterRoute&, const EnterRoute&) = default;
};

// The key handling of one chapter field, from the field's chapter and name.
struct FieldKeys {
    KeyFilters::Filter filter = KeyFilters::Filter::None;
    EnterRoute enter;
    bool keepsKeyboardPaste = false; // Ctrl+C / Ctrl+V leave the clipboard alone
    bool streetName = false;         // leaving it with digits alone is refused

    friend bool operator==(const FieldKeys&, const FieldKeys&) = default;
};

// Registration fields follow their chapter's list; economic and regional
// variables are numeric unless typed as text. Names ignore letter case;
// unknown fields, totals and the observations get no key handling. A filter
// outcome that moves the focus goes where `enter` says.
FieldKeys fieldKeys(const QString& chapterCode, const QString& fieldName);
