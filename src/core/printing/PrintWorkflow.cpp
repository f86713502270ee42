/*
 * Runs the print commands through one shared loop. Each command passes a callback that reads its
 * rows, builds its report from them and returns the result of the read; run then either shows the
 * failure or hands the report to the output. Nothing is kept between copies, so a later copy can
 * show data that changed after the first. The bool tells the caller whether the whole command went
 * through.
 */
#include "core/printing/PrintWorkflow.h"

#include "core/app/Interaction.h"
#include "core/printing/ErrorReport.h"
#include "core/printing/HistoryReport.h"
#include "core/printing/PrintRows.h"
#include "core/printing/QuestionnaireReport.h"
#include "core/printing/ReceiptReport.h"
#include "core/printing/ReportOutput.h"
#include "formats/common/Clock.h"

using namespace Qt::StringLiterals;

PrintWorkflow::PrintWorkflow(const CompanyRecords& records, Interaction& interaction,
                             ReportOutput& output, Context context)
    : m_records(records), m_interaction(interaction), m_output(output),
      m_context(std::move(context))
{
}

QString PrintWorkflow::failureText(const QString& error)
{
    return u"Ocorreu um erro durante a impressão/visualização do questionário.\rVerifique com o administrador.\r\rERRO: \r"_s +
           error;
}

// Build fills the report or returns the store's failure.
template <typename Build> bool PrintWorkflow::run(int copies, Build build)
{
    // With zero or a negative count the body is skipped and the command succeeds without printing.
    // If copy 2 of 3 fails, copy 1 has already been delivered and copy 3 is not tried.
    for (int copy = 0; copy < copies; ++copy) {
        PrintedReport report;
        // The callback has filled the report even when its read failed, so this test must come
        // before deliver; otherwise a printout of incomplete rows would go out.
        if (const StoreResult read = build(report); !read) {
            m_interaction.errorBox(failureCaption, failureText(read.message));
            return false;
        }
        // A value here means failure and carries its text; an empty optional is success.
        if (const std::optional<QString> failure = m_output.deliver(report)) {
            m_interaction.errorBox(failureCaption, failureText(*failure));
            return false;
        }
    }
    return true;
}

bool PrintWorkflow::printQuestionnaire(const std::optional<CnpjRoot>& company, quint32 flags,
                                       int copies)
{
    return run(copies, [&](PrintedReport& report) {
        QuestionnaireRows rows;
        const StoreResult read = PrintRows::readQuestionnaire(m_records, m_interaction, company,
                                                              m_context.year, flags, rows);
        report = QuestionnaireReport::build(
            rows, flags, {m_context.programTitle, m_context.shownCompany(), m_context.year});
        return read;
    });
}

bool PrintWorkflow::printErrors(const std::optional<CnpjRoot>& company,
                                const QList<ErrorReport::Entry>& entries, int copies)
{
    return run(copies, [&](PrintedReport& report) {
        QVariantMap cad;
        const StoreResult read = PrintRows::readCompany(m_records, company, cad);
        // The clock is read inside the callback, so each copy carries the time of its own build.
        report = ErrorReport::build(
            cad, entries, {m_context.programTitle, m_context.shownCompany(), Clock::now()});
        return read;
    });
}

bool PrintWorkflow::printReceipt(const std::optional<CnpjRoot>& company, int copies)
{
    return run(copies, [&](PrintedReport& report) {
        QVariantMap cad;
        const StoreResult read = PrintRows::readCompany(m_records, company, cad);
        report = ReceiptReport::build(
            cad, {m_context.programTitle, m_context.shownCompany(), m_context.year});
        return read;
    });
}

bool PrintWorkflow::printHistory(const std::optional<CnpjRoot>& company,
                                 const QList<HistoryLines::Line>& lines, int copies)
{
    return run(copies, [&](PrintedReport& report) {
        QVariantMap cad;
        const StoreResult read = PrintRows::readCompany(m_records, company, cad);
        report = HistoryReport::build(
            cad, lines, {m_context.programTitle, m_context.shownCompany(), Clock::now()});
        return read;
    });
}
