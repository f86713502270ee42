/*
 * Opens, finds and closes the questionnaire form as a subwindow of the host's MDI area. Opening
 * first puts the three data sets on the company and into edit mode, then recomputes the totals,
 * and shows the form last. No pointer to the form is kept here: it is searched for among the
 * subwindows each time.
 */
#include "ui/questionnaire/QuestionnaireWindow.h"

#include "core/app/Interaction.h"
#include "core/session/TDmquestionario.h"
#include "ui/questionnaire/QuestionnaireHost.h"
#include "ui/questionnaire/TmcForm.h"
#include "ui/widgets/PaneCycle.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

namespace QuestionnaireWindow
{

TmcForm* current(const QuestionnaireHost& host)
{
    for (QMdiSubWindow* window : host.questionnaireArea()->subWindowList()) {
        if (auto* form = qobject_cast<TmcForm*>(window->widget()))
            return form;
    }
    return nullptr;
}

TmcForm* show(QuestionnaireHost& host, TDmquestionario& dm, Interaction& interaction)
{
    auto* form = new TmcForm(host, dm, interaction);
    // Minimise and maximise, no close box: the close command closes it.
    QMdiSubWindow* window = host.questionnaireArea()->addSubWindow(
        form, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    // Closing destroys the subwindow and the form in it, so pointers to the form must not outlive
    // a close.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Questionário"));
    window->showMaximized();
    new PaneCycle(host.hostWindow(),
                  {[form] { return static_cast<QWidget*>(form->outline()); },
                   [form] { return form->currentPage(); },
                   [&host] { return static_cast<QWidget*>(host.errorListView()); }},
                  form);
    return form;
}

TmcForm* open(QuestionnaireHost& host, TDmquestionario& dm, Interaction& interaction,
              const CnpjRoot& root)
{
    for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
        set->close();
        set->setParam(QStringLiteral("pEmpresa"), root.text());
        // Tested in this order, so editing is not tried on a set that failed to open or has no row
        // for the company.
        if (!set->open() || set->isEmpty() || !set->edit()) {
            interaction.error(
                QStringLiteral("Erro de Abertura nas tabelas de Infcadc, Infempc e InfRegc"));
            return nullptr;
        }
    }
    // Runs after the loop, when all three sets are open and in edit mode.
    dm.recomputeAllTotals();
    return show(host, dm, interaction);
}

bool close(QuestionnaireHost& host)
{
    TmcForm* form = current(host);
    if (!form)
        return true;
    // The surrounding subwindow is closed rather than the form alone, which would leave an empty
    // frame.
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    return window ? window->close() : form->close();
}

} // namespace QuestionnaireWindow
