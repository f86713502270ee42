#pragma once

#include "core/questionnaire/CatalogueTypes.h"

#include <QVariant>

// Entry width and the display and edit patterns of each kind of variable.
// Patterns use "#" for an optional digit, "0" for a required one and ","
// for thousands separators; every pattern shows whole numbers.
namespace VariableFormat
{

struct KindFormat {
    int entryWidth; // 0 for texts: the field's size applies
    QString displayFormat;
    QString editFormat;
};

KindFormat ofKind(VariableKind kind);

// A stored value as the pattern shows it: rounded to a whole number, "." between
// thousands when the pattern asks for them, empty for null. An empty pattern
// (texts) shows the value as stored.
QString formatValue(const QVariant& stored, const QString& pattern);

} // namespace VariableFormat
