#include "LayoutImportCommand.h"

#include "TfrmImportaQuest.h"
#include "app/TFrmQovInfC.h"
#include "backup/LayoutImport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace LayoutImportCommand
{

namespace
{

// Looking at the event queue this often keeps the window painted and
// scrollable at little cost to the import.
constexpr int eventInterval = 50;

// While the import writes on the store's connection nothing else may use it:
// input and close requests reach only the log window and message boxes.
class OtherWindowsWait : public QObject
{
public:
    explicit OtherWindowsWait(QWidget& window) : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~OtherWindowsWait() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close: {
            // A message box the import shows must still be answered.
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget || widget->window() == &m_window || widget->window()->isModal())
                return false;
            event->ignore();
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget& m_window;
};

} // namespace

TfrmImportaQuest* run(QWidget& parent, TDmquestionario& dm, Interaction& interaction,
                      const QString& machineIdentity, const QString& file)
{
    auto* window = new TfrmImportaQuest(&parent);
    window->setRunning(true);
    window->show();
    OtherWindowsWait wait(*window);
    QElapsedTimer sinceEvents;
    LayoutImport import(dm, interaction, machineIdentity,
                        {[window](const QStringList& lines) { window->appendLog(lines); },
                         [window, &sinceEvents](int done, int total) {
                             window->setProgress(done, total);
                             if (!sinceEvents.isValid() || sinceEvents.elapsed() >= eventInterval) {
                                 QCoreApplication::processEvents();
                                 sinceEvents.start();
                             }
                         }});
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const LayoutImport::Result result = import.run(file);
    QApplication::restoreOverrideCursor();
    window->setProgress(result.linesRead, result.linesRead);
    window->setRunning(false);
    return window;
}

void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    window.setLayoutImporter([&window, &dm, &interaction](const QString& file) {
        run(window, dm, interaction, window.machineIdentity(), file);
    });
}

} // namespace LayoutImportCommand
