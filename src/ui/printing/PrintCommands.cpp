/*
 * Connects the window's print commands to the print workflow. Most of them take the same path:
 * save pending edits where the printout needs them, ask for the printer and copies, aim the
 * printer at the answer, then let a PrintWorkflow deliver through a PreviewOutput. The handlers
 * made by install() share one Printing, and with it one printer and its page setup, while
 * printHistory() builds a Printing just for its own call.
 */
#include "ui/printing/PrintCommands.h"

#include "core/app/Interaction.h"
#include "core/printing/PrintWorkflow.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/critique/ErrorListPanel.h"
#include "ui/printing/PreviewOutput.h"
#include "ui/printing/PrintSelectionWindow.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTreeWidget>
#include <memory>

namespace PrintCommands
{

namespace
{

// One printer for the window's lifetime, so the setup chosen applies to every printout.
struct Printing {
    TFrmQovInfC& window;
    TDmquestionario& dm;
    Interaction& interaction;
    QPrinter printer{QPrinter::HighResolution};

    // The printouts go where the print dialog said.
    void aim(const Interaction::PrintChoice& choice)
    {
        // A file name in the choice means PDF output, and the printer name is then not looked at.
        if (!choice.outputFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(choice.outputFile);
            return;
        }
        // The printer is shared between printouts, so a file name left by an earlier PDF must be
        // cleared or this one would go to that file too.
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
        // An empty name keeps the printer already set.
        if (!choice.printer.isEmpty())
            printer.setPrinterName(choice.printer);
    }

    // The print dialog, then the printer aimed at its choice; the copies, or
    // nothing when the user cancelled.
    std::optional<int> askCopies()
    {
        const std::optional<Interaction::PrintChoice> choice = interaction.printChoice();
        if (!choice)
            return std::nullopt;
        // Reached only after the dialog was confirmed, so cancelling leaves the printer aimed as
        // before.
        aim(*choice);
        return choice->copies;
    }

    std::optional<CnpjRoot> company() const { return window.currentCompany(); }

    // False only when an edit could not be saved (the store said why).
    bool savePending(DataSet& set) { return !set.isEditing() || dm.savePending(set); }

    PrintWorkflow::Context context() const
    {
        // Built anew for each printout, because the open company and the survey year can change
        // while Printing lives on.
        return {window.programTitle(), company(), window.surveyYear()};
    }

    // No company: the blank questionnaire.
    void questionnaire(const std::optional<CnpjRoot>& company, int copies)
    {
        PreviewOutput preview(printer, interaction, &window);
        PrintWorkflow workflow(dm.companyRecords(), interaction, preview, context());
        // The selection window calls back with the chosen flags while exec() runs, so the workflow
        // and the preview it refers to must be declared before the window and outlive it.
        PrintSelectionWindow selection(
            [&](quint32 flags) { workflow.printQuestionnaire(company, flags, copies); }, &window);
        selection.exec();
    }

    void errors(int copies)
    {
        QList<ErrorReport::Entry> lines;
        const QTreeWidget* list = window.errorPanel()->list();
        // Takes the errors from the panel's list as it stands, in the order shown: the first
        // column's text and the explanation for that item.
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            lines.append({item->text(0), ErrorListPanel::explanationAt(item)});
        }
        PreviewOutput preview(printer, interaction, &window);
        PrintWorkflow(dm.companyRecords(), interaction, preview, context())
            .printErrors(company(), lines, copies);
    }

    void history(const QList<HistoryLines::Line>& lines, int copies)
    {
        PreviewOutput preview(printer, interaction, &window);
        PrintWorkflow(dm.companyRecords(), interaction, preview, context())
            .printHistory(company(), lines, copies);
    }

    void receipt(int copies)
    {
        PreviewOutput preview(printer, interaction, &window);
        PrintWorkflow(dm.companyRecords(), interaction, preview, context())
            .printReceipt(company(), copies);
    }
};

} // namespace

void printHistory(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                  const QList<HistoryLines::Line>& lines)
{
    Printing printing{window, dm, interaction};
    if (const std::optional<int> copies = printing.askCopies())
        printing.history(lines, *copies);
}

bool printerAvailable()
{
    // One installed printer is enough. With none, the answer depends on whether Qt can set up a
    // valid PDF printer, so a machine without printers can still print to a file.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return true;
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    return pdf.isValid();
}

void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    // Each handler holds its own copy of the pointer, so Printing lives as long as the last
    // handler that uses it.
    auto printing = std::make_shared<Printing>(window, dm, interaction);
    // The dialog changes the shared printer directly, so its settings hold for the later printouts
    // of these handlers.
    window.setCommandHandler(Command::ConfigurarImpressora, [printing] {
        QPageSetupDialog dialog(&printing->printer, &printing->window);
        dialog.exec();
    });
    window.setCommandHandler(Command::Recibo, [printing] {
        // The edit in progress is saved first, and a failed save stops the command before the
        // print dialog opens.
        if (!printing->savePending(printing->dm.QryCad()))
            return;
        if (const std::optional<int> copies = printing->askCopies())
            printing->receipt(*copies);
    });
    window.setCommandHandler(Command::QuestionarioBranco, [printing] {
        // No company means the blank form, so there are no pending edits to save first.
        if (const std::optional<int> copies = printing->askCopies())
            printing->questionnaire(std::nullopt, *copies);
    });
    window.setCommandHandler(Command::QuestionarioPreenchido, [printing] {
        // Stops at the first data set that cannot be saved; those before it stay saved.
        for (DataSet* set : printing->dm.companyDataSets())
            if (!printing->savePending(*set))
                return;
        // Checked before the print dialog, so the user is told at once when there is neither a
        // printer nor PDF output.
        if (!printerAvailable()) {
            printing->interaction.error(
                QStringLiteral("Não existe nenhuma impressora instalada no sistema."));
            return;
        }
        if (const std::optional<int> copies = printing->askCopies())
            printing->questionnaire(printing->company(), *copies);
    });
    // The window is the context object, so the connection ends when the window is destroyed.
    QObject::connect(window.errorPanel(), &ErrorListPanel::printRequested, &window, [printing] {
        if (const std::optional<int> copies = printing->askCopies())
            printing->errors(*copies);
    });
}

} // namespace PrintCommands
