#pragma once

#include "core/printing/PageModel.h"
#include "core/printing/PrintRows.h"

// The printed questionnaire: up to eight sections, each on pages of its own,
// laid out from the variable catalogue. Empty rows print the blank questionnaire.
namespace QuestionnaireReport
{

struct Context {
    QString programTitle;
    QString headingRoot; // the current company, shown in the heading band
    QString year;        // the survey year
};

// "Impressão de Questionário": the sections the flags choose, in order.
PrintedReport build(const QuestionnaireRows& rows, quint32 flags, const Context& context);

} // namespace QuestionnaireReport
