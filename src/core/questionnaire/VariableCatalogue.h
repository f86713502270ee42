#pragma once

#include "core/questionnaire/CatalogueTypes.h"

#include <QList>
#include <QVariant>

// The questionnaire's chapters and variables: the outline, what each variable
// means, where it is stored, how it is typed and shown, and the name of the
// control that carries it. Chapter forms, the critique's navigation, printing
// and the layout import all read it from here. Name look-ups ignore letter case.
namespace VariableCatalogue
{

inline constexpr int outlineSize = 27;

// The 27 lines of the outline, top to bottom.
const QList<OutlineLine>& outline();
// nullptr outside 1 to 27.
const OutlineLine* outlineLine(int position);
// Chapter code of an outline position; empty for lines without one.
QString chapterCodeAt(int position);
// Outline position of a chapter code; 0 when no chapter has that code.
int outlinePositionOf(const QString& chapterCode);

// Every variable: chapters in outline order, each in typing order, then the reserved ones.
const QList<CatalogueVariable>& variables();
// The variables a line's form shows, in typing order; empty for lines without variables.
QList<const CatalogueVariable*> variablesAt(int position);
QList<const CatalogueVariable*> chapterVariables(const QString& chapterCode);

// nullptr when unknown.
const CatalogueVariable* variable(const QString& name);
// Finds a variable by either of its controls; nullptr when no control has that name.
const CatalogueVariable* variableByControlName(const QString& controlName);
// Empty for unknown and reserved variables.
QString controlName(const QString& variableName);
// The code of a numbered variable as the form prints it: three digits and the letter suffix ("050",
// "105A").
QString printedCode(const QString& variableName);

// "dbc" + chapter code + "V" + the variable's code with four digits and its letter
// suffix: V021A in chapter 006 is dbc006V0021A. Empty when the name is not a
// numbered variable.
QString numberedControlName(const QString& chapterCode, const QString& variableName);

// A stored value as the variable's field shows it, outside and inside editing.
QString displayText(const CatalogueVariable& variable, const QVariant& stored);
QString editText(const CatalogueVariable& variable, const QVariant& stored);

} // namespace VariableCatalogue
