#pragma once

#include <QString>

// Pieces of text that the help texts and messages of several rule books share.
// Functions rather than globals, so that a catalogue built during static
// initialisation never sees them unconstructed.
namespace RuleText
{

// The line break inside help texts.
QString lineBreak();

// Closing sentences of help texts.
QString justifyIfCorrect();         // "Caso as informações estejam corretas, …"
QString rectify();                  // "Retifique as informações registradas."
QString justifyIfCorrectSingular(); // "Caso a informação esteja correta, …"

// A help text followed, on a line of its own, by a closing sentence.
QString withClosing(const QString& help, const QString& closing);

// A number as "%1.2f" prints it in messages: two decimals, "," and no thousands separator.
QString twoDecimals(double value);

} // namespace RuleText
