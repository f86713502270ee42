#pragma once

#include <QList>
#include <QString>

// The registration questions answered by a code: each code the field may
// store and the option's text.
namespace ChoiceOptions
{

struct Option {
    QString value;
    QString text;
};

// Empty for a field that is not answered by a code; names ignore letter case.
const QList<Option>& of(const QString& field);

// "2 - Não": the code with its option's text; the code alone when no option has it.
QString withText(const QString& field, const QString& value);

} // namespace ChoiceOptions
