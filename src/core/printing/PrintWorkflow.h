#pragma once

#include "core/history/HistoryLines.h"
#include "core/printing/ErrorReport.h"
#include "core/printing/PageModel.h"
#include "core/store/door/CompanyRecords.h"

#include <QStringList>

class Interaction;
class ReportOutput;

// The printouts of the main window: once per copy, the rows are read afresh,
// the report is built and handed to the output, which returns when the user
// has closed the preview. A failure shows "Não foi possível imprimir/visualizar."
// and ends the command.
class PrintWorkflow
{
public:
    struct Context {
        QString programTitle;
        QString currentCompany; // shown in the heading band; empty when none is open
        QString year;
    };

    PrintWorkflow(const CompanyRecords& records, Interaction& interaction, ReportOutput& output,
                  Context context);

    // The sections the flags choose; an empty root prints the blank questionnaire.
    bool printQuestionnaire(const QString& root, quint32 flags, int copies);
    // The lines as the error list shows them, with their explanations.
    bool printErrors(const QString& root, const QList<ErrorReport::Entry>& entries, int copies);
    bool printReceipt(const QString& root, int copies);
    // The changes as the history window lists them.
    bool printHistory(const QString& root, const QList<HistoryLines::Line>& lines, int copies);

    static inline const QString failureCaption =
        QStringLiteral("Não foi possível imprimir/visualizar.");
    static QString failureText(const QString& error);

private:
    template <typename Build> bool run(int copies, Build build);

    CompanyRecords m_records;
    Interaction& m_interaction;
    ReportOutput& m_output;
    Context m_context;
};
