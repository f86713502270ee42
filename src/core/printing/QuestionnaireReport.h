#pragma once

#include "PageModel.h"
#include "PrintRows.h"

// The printed questionnaire: up to eight sections, each on pages of its own,
// laid out from the variable catalogue. Empty rows print the blank questionnaire.
namespace QuestionnaireReport
{

struct Context {
    QString programTitle;
    QString headingRoot; // the current company, shown in the heading band
    QString year;        // the survey year
};

// A section of the printed questionnaire and the outline lines it prints.
struct Section {
    int number;        // 1 to 8, the order on paper
    int groupPosition; // the outline line whose text heads the section
    QList<int> positions;
};
const QList<Section>& sections();

// "Impressão de Questionário": the sections the flags choose, in order.
PrintedReport build(const QuestionnaireRows& rows, quint32 flags, const Context& context);

} // namespace QuestionnaireReport
