#include "ui/layoutimport/LayoutImportCommand.h"

#include "core/app/ReportMessages.h"
#include "core/layoutimport/LayoutImport.h"
#include "core/session/TDmquestionario.h"
#include "core/store/door/StoreWorker.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/layoutimport/TfrmImportaQuest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

namespace LayoutImportCommand
{

namespace
{

// The window's progress bar gets a step at most this often: thousands of
// lines a second need not be thousands of repaints.
constexpr int progressInterval = 50;

} // namespace

TfrmImportaQuest* run(QWidget& parent, TDmquestionario& dm, Interaction& interaction,
                      const QString& machineIdentity, const QString& file,
                      std::function<void()> done)
{
    auto* window = new TfrmImportaQuest(&parent);
    window->setRunning(true);
    window->show();
    QApplication::setOverrideCursor(Qt::BusyCursor);

    // The import asks nothing and only tells the window its log and progress;
    // a failure it tells is shown once it is over.
    auto told = std::make_shared<ReportMessages>();
    const QPointer<TfrmImportaQuest> guarded(window);
    StoreWorker::start(
        interaction, *window, dm.store(),
        [guarded, machineIdentity, file, told](CompanyRecords& records) {
            QElapsedTimer sinceProgress;
            const auto toWindow = [guarded](auto call) {
                QMetaObject::invokeMethod(
                    guarded, [guarded, call] { call(*guarded); }, Qt::QueuedConnection);
            };
            // The batch before the one just sent is let go here, once the window has
            // read it: its millions of texts are then freed on the thread that made
            // them, not on the interface thread.
            ImportLogLines previousBatch;
            LayoutImport import(records, *told, machineIdentity,
                                {[&toWindow, &previousBatch](const ImportLogLines& lines) {
                                     toWindow([lines](TfrmImportaQuest& w) { w.appendLog(lines); });
                                     previousBatch = lines;
                                 },
                                 [&toWindow, &sinceProgress](int linesDone, int lineCount) {
                                     if (linesDone < lineCount && sinceProgress.isValid() &&
                                         sinceProgress.elapsed() < progressInterval)
                                         return;
                                     sinceProgress.start();
                                     toWindow([linesDone, lineCount](TfrmImportaQuest& w) {
                                         w.setProgress(linesDone, lineCount);
                                     });
                                 }});
            const LayoutImport::Result result = import.run(file);
            toWindow([read = result.linesRead](TfrmImportaQuest& w) { w.setProgress(read, read); });
        },
        [window, told, &interaction, done = std::move(done)] {
            QApplication::restoreOverrideCursor();
            window->setRunning(false);
            told->showTo(interaction);
            if (done)
                done();
        });
    return window;
}

void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    window.setLayoutImporter(
        [&window, &dm, &interaction](const QString& file, std::function<void()> done) {
            // The returned window need not be kept: it deletes itself when closed.
            run(window, dm, interaction, window.machineIdentity(), file, std::move(done));
        });
}

} // namespace LayoutImportCommand
