/*
 * Writes a questionnaire, a blank form, a critique report or a receipt as one PDF. All arguments
 * are judged together before the store is opened, and the company's rows are read before the print
 * workflow is set up. The workflow draws on the records, the interaction and the PDF output
 * created here, so these are declared before it and outlive it. The value of --what then picks the
 * print call.
 */
#include "cli/PrintCommand.h"

#include "cli/CliCompany.h"
#include "cli/CliInteraction.h"
#include "cli/CliOptions.h"
#include "cli/CliStore.h"
#include "cli/CliUsage.h"
#include "core/app/ProgramConstants.h"
#include "core/critique/CritiqueRun.h"
#include "core/critique/ErrorExplanation.h"
#include "core/critique/StoreCritiqueEnvironment.h"
#include "core/printing/ChapterSelection.h"
#include "core/printing/PrintWorkflow.h"
#include "core/store/door/Store.h"
#include "formats/common/Cnpj.h"
#include "print/PdfOutput.h"

using namespace Qt::StringLiterals;

namespace
{

enum Exit { Printed = 0, NotRegistered = 1, Failure = 2 };

const QStringList whats{u"questionnaire"_s, u"blank"_s, u"errors"_s, u"receipt"_s};

// The boxes ticked by number; nothing when a number names no box.
std::optional<quint32> chapterFlags(const QString& list)
{
    ChapterSelection selection;
    // Empty parts are skipped, so "1,,3" ticks boxes 1 and 3 and an empty list ticks none. "0",
    // "x" or a number above the count of boxes rejects the whole list.
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        bool number = false;
        const int bit = item.trimmed().toInt(&number);
        if (!number || bit < 1 || bit > int(ChapterSelection::boxes().size()))
            return std::nullopt;
        selection.setBox(bit, true);
    }
    return selection.flags();
}

} // namespace

int printCommand(const QStringList& arguments, QTextStream&, QTextStream& err)
{
    const std::optional<CliOptions> options =
        CliOptions::parse(arguments, {u"db"_s, u"what"_s, u"chapters"_s}, {});
    // The values below are worked out even if parsing failed, each with a fallback, so that a
    // single test can judge the call.
    const QString what = options ? options->values.value(u"what"_s) : QString();
    const bool blank = what == u"blank"_s;
    const qsizetype positional = options ? options->positional.size() : 0;
    const bool rootGiven = positional == 2;
    const std::optional<CnpjRoot> company =
        rootGiven ? CnpjRoot::parse(options->positional.first()) : std::nullopt;
    const std::optional<quint32> flags =
        chapterFlags(options ? options->values.value(u"chapters"_s) : QString());
    // One positional argument is enough only for blank, where it is the output: "--what blank
    // OUT.pdf" passes, "--what errors OUT.pdf" does not. A root that is given must parse, even for
    // blank, and --chapters goes only with questionnaire or blank. The dereferences of options,
    // flags and company further down rest on this test.
    const bool valid =
        options && whats.contains(what) && (positional == 2 || (blank && positional == 1)) &&
        (!rootGiven || company) && flags &&
        (!options->values.contains(u"chapters"_s) || what == u"questionnaire"_s || blank);
    if (!valid) {
        return refuseCall("print", err);
    }
    // The output is the last argument in both forms, at index 0 without a root and at index 1
    // after one.
    const QString output = options->positional.last();

    CliInteraction interaction(err);
    Store store;
    if (!CliStore::open(store, *options, interaction, err))
        return Failure;
    CompanyRows rows;
    // A blank form reads no company rows, so a root given with it is not looked up here.
    if (!blank) {
        // Only an unregistered company maps to 1; every other refusal becomes 2.
        if (const std::optional<int> refused =
                CliCompany::read(store, interaction, *company, err, rows))
            return *refused == CliCompany::notRegistered ? NotRegistered : Failure;
    }

    CompanyRecords records = store.records();
    PdfOutput pdf(output);
    PrintWorkflow printing(records, interaction, pdf,
                           {Program::programTitle(), company, Program::surveyYear});
    bool printed = false;
    if (what == u"errors"_s) {
        StoreCritiqueEnvironment environment(records, *company, interaction);
        const CritiqueRun::Result result =
            CritiqueRun::over(rows, environment, Program::surveyYear);
        // Stops before anything is printed, so an abandoned critique never yields a report of only
        // part of its lines.
        if (result.abandoned)
            return Failure;
        QList<ErrorReport::Entry> lines;
        for (const ErrorLine& line : result.lines)
            lines.append({line.text, explainLine(line, rows).lines()});
        // Without this entry a company free of errors would give a report with no lines at all.
        if (lines.isEmpty())
            lines.append({u"Nenhum Erro Encontrado!"_s, {}});
        printed = printing.printErrors(company, lines, 1);
    } else if (what == u"receipt"_s) {
        printed = printing.printReceipt(company, 1);
    } else {
        // For blank the company is withheld from this call even when a root was given.
        printed = printing.printQuestionnaire(blank ? std::nullopt : company, *flags, 1);
    }
    return printed ? Printed : Failure;
}
