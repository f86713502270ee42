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
        std::optional<CnpjRoot> currentCompany; // shown in the heading band
        QString year;

        QString shownCompany() const { return currentCompany ? currentCompany->text() : QString(); }
    };

    PrintWorkflow(const CompanyRecords& records, Interaction& interaction, ReportOutput& output,
                  Context context);

    // The sections the flags choose; no company prints the blank questionnaire.
    bool printQuestionnaire(const std::optional<CnpjRoot>& company, quint32 flags, int copies);
    // The lines as the error list shows them, with their explanations.
    bool printErrors(const std::optional<CnpjRoot>& company,
                     const QList<ErrorReport::Entry>& entries, int copies);
    bool printReceipt(const std::optional<CnpjRoot>& company, int copies);
    // The changes as the history window lists them.
    bool printHistory(const std::optional<CnpjRoot>& company,
                      const QList<HistoryLines::Line>& lines, int copies);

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
