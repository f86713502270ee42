#pragma once

#include "core/session/TDmquestionario.h"
#include "core/store/door/StoreWorker.h"
#include "ui/widgets/WorkProgressDialog.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class CompanyRecords;
class Interaction;
class QWidget;

namespace BackupCommands
{

// Shows a step of the work from the worker's thread.
using ShowStep = std::function<void(const QString& text, int done, int count)>;

// Shows a step of the work from the worker's thread on the progress window.
ShowStep stepShower(WorkProgressDialog& progress);

// Runs `then` on the window's thread once a worker's own connection opened
// every table: a table another program holds is told before anything is
// asked, and the work is not started.
void whenStoreTakesWork(TDmquestionario& dm, Interaction& interaction, WorkProgressDialog& progress,
                        std::function<void()> then);

// What a workflow asked: its plan, or the result when there is nothing to do.
template <typename Plan, typename Report> struct Asked {
    std::optional<Plan> plan;
    Report result;
};

// A backup, a restore or an import of many companies takes a while. Under a
// progress window that keeps the rest of the program from input, once the
// store takes the work, `ask` asks every question here; `work` then runs on a
// worker of its own, which only tells its progress, and `present` shows the
// report here once it is over (the report of the questions alone when there
// was nothing to do).
template <typename Plan, typename Report>
void askThenWork(QWidget& window, TDmquestionario& dm, Interaction& interaction,
                 const QString& caption, std::function<Asked<Plan, Report>()> ask,
                 std::function<Report(CompanyRecords&, const Plan&, const ShowStep&)> work,
                 std::function<void(const Report&)> present)
{
    dm.closeCompanySets();
    auto* progress = new WorkProgressDialog(caption, &window);
    progress->show();
    const auto presented = [&interaction, present = std::move(present)](const Report& report) {
        report.messages.showTo(interaction);
        present(report);
    };
    whenStoreTakesWork(
        dm, interaction, *progress,
        [&dm, &interaction, progress, ask = std::move(ask), work = std::move(work), presented] {
            Asked<Plan, Report> asked = ask();
            if (!asked.plan) {
                progress->finish();
                presented(asked.result);
                return;
            }
            auto report = std::make_shared<Report>();
            StoreWorker::start(
                interaction, *progress, dm.store(),
                [report, work, plan = std::move(*asked.plan), showStep = stepShower(*progress)](
                    CompanyRecords& records) { *report = work(records, plan, showStep); },
                [progress, report, presented] {
                    progress->finish();
                    presented(*report);
                });
        });
}

} // namespace BackupCommands
