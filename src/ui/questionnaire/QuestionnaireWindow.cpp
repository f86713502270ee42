#include "ui/questionnaire/QuestionnaireWindow.h"

#include "core/app/Interaction.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/PaneCycle.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/questionnaire/TmcForm.h"

#include <QMdiSubWindow>
#include <QTreeWidget>

namespace QuestionnaireWindow
{

TmcForm* current(const TFrmQovInfC& mainWindow)
{
    for (QMdiSubWindow* window : mainWindow.clientArea()->subWindowList()) {
        if (auto* form = qobject_cast<TmcForm*>(window->widget()))
            return form;
    }
    return nullptr;
}

TmcForm* show(TFrmQovInfC& mainWindow, TDmquestionario& dm, Interaction& interaction)
{
    auto* form = new TmcForm(mainWindow, dm, interaction);
    // Minimise and maximise, no close box: the close command closes it.
    QMdiSubWindow* window = mainWindow.clientArea()->addSubWindow(
        form, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Questionário"));
    window->showMaximized();
    new PaneCycle(&mainWindow,
                  {[form] { return static_cast<QWidget*>(form->outline()); },
                   [form] { return form->currentPage(); },
                   [&mainWindow] { return static_cast<QWidget*>(mainWindow.errorListView()); }},
                  form);
    return form;
}

TmcForm* open(TFrmQovInfC& mainWindow, TDmquestionario& dm, Interaction& interaction,
              const QString& root)
{
    for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
        set->close();
        set->setParam(QStringLiteral("pempresa"), root);
        if (!set->open() || set->isEmpty() || !set->edit()) {
            interaction.error(
                QStringLiteral("Erro de Abertura nas tabelas de Infcadc, Infempc e InfRegc"));
            return nullptr;
        }
    }
    dm.recomputeAllTotals();
    return show(mainWindow, dm, interaction);
}

bool close(TFrmQovInfC& mainWindow)
{
    TmcForm* form = current(mainWindow);
    if (!form)
        return true;
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    return window ? window->close() : form->close();
}

} // namespace QuestionnaireWindow
