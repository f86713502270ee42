#pragma once

#include "ui/questionnaire/ChapterContext.h"

struct CatalogueVariable;
struct OutlineLine;
class ChapterForm;
class DataSet;
class Interaction;
class QWidget;
class TDmquestionario;

// Builds a chapter's form from the variable catalogue: its heading, one row
// per line of the printed form (or a grid of rows and columns), every field
// bound to the open company's row with its key handling, in typing order.
namespace ChapterBuilder
{

// The company data set a line's form edits; nullptr for lines without one.
DataSet* dataSetOf(const OutlineLine& line, TDmquestionario& dm);

// nullptr for lines whose form is not made of catalogue fields. The
// registration chapters are laid out by hand around the same fields.
ChapterForm* build(const OutlineLine& line, const ChapterContext& context,
                   QWidget* parent = nullptr);

// The entry field of a variable in the form: bound to the form's row, with
// its width, name and key handling, added to the form's typing order.
QWidget* addField(ChapterForm& form, const CatalogueVariable& variable);

} // namespace ChapterBuilder
