/*
 * Connects the error list panel, the questionnaire window and the critique. verify runs the
 * critique and fills the panel; clicking a line calls follow, which stores the line's fields and
 * asks the form for the first one's chapter. The form's pageOpened signal then leads to the error
 * bar and to the field itself, and the bar's buttons come back as move, justify or confirm.
 * m_following tells pageOpened whether an opened page belongs to an error, so this state must be
 * complete before a page is requested. Detail windows are tracked separately and refreshed
 * whenever data is written.
 */
#include "ui/app/ErrorListController.h"

#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/critique/CritiqueRun.h"
#include "core/critique/ErrorExplanation.h"
#include "core/critique/PendingCount.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/critique/ErrorBar.h"
#include "ui/critique/ErrorDetailWindow.h"
#include "ui/critique/ErrorListPanel.h"
#include "ui/critique/JustificationActions.h"
#include "ui/questionnaire/QuestionnaireWindow.h"
#include "ui/questionnaire/TmcForm.h"

#include <QPushButton>
#include <QTreeWidget>

namespace
{

// Field names carry their chapter's code in characters 4 to 6 ("dbc005V0001").
int chapterPositionOf(const QString& field)
{
    // For dbc005V0001 this looks up 005; callers treat position 0 as an unknown chapter.
    return VariableCatalogue::outlinePositionOf(field.mid(3, 3));
}

} // namespace

// The window is also the QObject parent, so the controller is destroyed with the window whose
// reference it keeps.
ErrorListController::ErrorListController(TFrmQovInfC& window, TDmquestionario& dm,
                                         Interaction& interaction)
    : QObject(&window), m_window(window), m_dm(dm), m_interaction(interaction)
{
    ErrorListPanel* panel = window.errorPanel();
    connect(panel, &ErrorListPanel::lineClicked, this, &ErrorListController::follow);
    connect(panel, &ErrorListPanel::detailRequested, this, &ErrorListController::showDetail);
    connect(panel, &ErrorListPanel::closedByUser, this,
            [this] { m_window.setErrorListShown(false); });
    window.setCommandHandler(Command::VerificarPendencias, [this] { verify(); });
    window.setCommandHandler(Command::ExibirListaErros, [this] { toggleList(); });
    window.setJustificationGuard([this] { return leaveCheck(); });
    connect(&dm, &TDmquestionario::dataWritten, this, &ErrorListController::refreshDetails);
}

TmcForm* ErrorListController::questionnaire()
{
    TmcForm* form = QuestionnaireWindow::current(m_window);
    // Runs only when the window has changed, so pageOpened is connected once per form and errors
    // followed in one questionnaire do not carry over to the next.
    if (form != m_form) {
        // A new questionnaire window: nothing of the last one is followed.
        m_form = form;
        m_line.reset();
        m_kind.reset();
        m_fields.clear();
        m_following = m_navigating = false;
        m_pendingName.clear();
        if (form)
            connect(form, &TmcForm::pageOpened, this, &ErrorListController::pageOpened);
    }
    return form;
}

bool ErrorListController::leaveCheck()
{
    TmcForm* form = questionnaire();
    return !form || form->mayLeaveCurrentPage();
}

// m_position counts from 1, hence the subtraction. Position 0 tells the form that nothing is
// followed; it is also the result when m_position lies outside m_fields, so the fields must be
// filled in before following is turned on.
void ErrorListController::setFollowing(bool following)
{
    m_following = following;
    // While an error is followed the outline leads back to its chapter.
    const int position = following && m_position >= 1 && m_position <= fieldCount()
                             ? m_fields[m_position - 1].outlinePosition
                             : 0;
    if (m_form)
        m_form->setFollowedPosition(position);
}

// The flags are cleared before the page is reopened, so a pageOpened arriving from it finds
// nothing to follow and builds no bar.
void ErrorListController::stopFollowing(TmcForm* form)
{
    setFollowing(false);
    m_kind.reset();
    m_navigating = false;
    if (form)
        form->reopenCurrent();
}

void ErrorListController::verify()
{
    TmcForm* form = questionnaire();
    if (!form)
        return;
    // Drops the old error first, as the new run may no longer list it.
    stopFollowing(form);
    m_window.setErrorListShown(true);
    const CritiqueRun::Result result = CritiqueRun(m_dm, m_interaction, Program::surveyYear).run();
    m_window.errorPanel()->showResult(result,
                                      explainLines(result.lines, CompanyRows::current(m_dm)));
    // errorsListed is what later enables the command that shows the list.
    const bool listed = result.foundErrors();
    m_window.updateState([listed](ProgramState& s) { s.errorsListed = listed; });
}

// The list only: the bar of an error being followed stays with its chapter.
void ErrorListController::toggleList()
{
    ErrorListPanel* panel = m_window.errorPanel();
    if (panel->isVisible()) {
        m_window.setErrorListShown(false);
        return;
    }
    // An empty list would otherwise open as a blank panel, for example before the first
    // verification.
    if (panel->list()->topLevelItemCount() == 0)
        panel->showNoErrors();
    m_window.setErrorListShown(true);
}

void ErrorListController::follow(const ErrorLine& line)
{
    TmcForm* form = questionnaire();
    // A copy, because the line is needed long after the signal that brought it: by pageOpened,
    // move, justify and confirm.
    m_line = line;
    m_pendingName.clear();
    m_fields.clear();
    if (!form || line.fields.isEmpty())
        return;
    const QString& first = line.fields.first();
    // An unknown chapter for the first field ends the attempt, since there is no page to open; for
    // a later field it is only reported.
    if (chapterPositionOf(first) == 0) {
        m_interaction.error(QStringLiteral("Formulário ") + first +
                            QStringLiteral("  não encontrado."));
        setFollowing(false);
        return;
    }
    for (const QString& name : line.fields) {
        const int position = chapterPositionOf(name);
        if (position == 0)
            m_interaction.error(QStringLiteral("Formulário ") + name +
                                QStringLiteral("  não encontrado."));
        // Unknown fields keep a place, with an empty name and position 0, so the bar's count still
        // matches the line's fields.
        m_fields.append({position ? name : QString(), position});
    }
    m_position = 1;
    // Must be set before selectPosition, because pageOpened uses it to find the field once the
    // page is there.
    m_pendingName = first;
    m_kind = line.kind;
    setFollowing(true);
    form->selectPosition(m_fields.first().outlinePosition, TmcForm::Opening::Error);
}

void ErrorListController::pageOpened()
{
    TmcForm* form = m_form;
    if (!form || !m_following || !m_line)
        return;
    // The bar appears when the error can be justified or confirmed, when there are several fields
    // to step through, or during a step. A plain error with a single field gets no bar and is only
    // located.
    const bool silenceable = m_kind == ErrorKind::Justifiable || m_kind == ErrorKind::Confirmable;
    if (silenceable || fieldCount() > 1 || m_navigating) {
        auto* bar = new ErrorBar;
        bar->setError(m_line->code(), m_kind.value_or(ErrorKind::Plain), m_position, fieldCount());
        connect(bar, &ErrorBar::previousRequested, this, [this] { move(-1); });
        connect(bar, &ErrorBar::nextRequested, this, [this] { move(+1); });
        connect(bar, &ErrorBar::justifyRequested, this, &ErrorListController::justify);
        connect(bar, &ErrorBar::confirmRequested, this, [this, bar] { confirm(bar); });
        form->showErrorBar(bar);
        // A confirmable error stays followed after its bar is built, so its bar returns if the
        // page is opened again; confirm ends that.
        if (m_kind != ErrorKind::Confirmable)
            setFollowing(false);
        if (m_kind == ErrorKind::Plain)
            m_kind.reset();
    } else {
        setFollowing(false);
    }
    if (!m_pendingName.isEmpty()) {
        const QString name = m_pendingName;
        // Cleared before the field is located, so another page opening does not jump to it a
        // second time.
        m_pendingName.clear();
        form->locateField(name, m_line->code());
    }
}

void ErrorListController::move(int step)
{
    TmcForm* form = questionnaire();
    if (!form || m_fields.isEmpty())
        return;
    // Set only while the step runs, so that a page opened by selectPosition gets a bar even after
    // m_kind has been reset.
    m_navigating = true;
    // Stops at both ends instead of wrapping: with 3 fields, next on 3 stays on 3 and previous on
    // 1 stays on 1.
    m_position = qBound(1, m_position + step, fieldCount());
    setFollowing(true);
    // The step locates its field itself below, which also covers a field without a pending name;
    // pageOpened must not do it as well.
    m_pendingName.clear();
    const Field& field = m_fields[m_position - 1];
    if (field.outlinePosition)
        form->selectPosition(field.outlinePosition, TmcForm::Opening::Error);
    if (!field.name.isEmpty())
        form->locateField(field.name, m_line->code());
    m_navigating = false;
    setFollowing(false);
    m_pendingName.clear();
}

void ErrorListController::justify()
{
    if (!m_line)
        return;
    JustificationActions::justify(m_dm, m_interaction, Program::surveyYear, m_dm.openRoot(),
                                  m_line->code(), m_line->text, &m_window);
    setFollowing(false);
}

void ErrorListController::confirm(ErrorBar* bar)
{
    if (!m_line)
        return;
    const bool runAgain = JustificationActions::confirm(
        m_dm, m_interaction, Program::surveyYear, m_dm.openRoot(), m_line->code(), m_line->text);
    // The button goes off whatever the outcome. The bar is used before the command below runs,
    // because verify reopens the page the bar belongs to.
    bar->confirmButton()->setEnabled(false);
    setFollowing(false);
    if (runAgain)
        m_window.runCommand(Command::VerificarPendencias);
}

void ErrorListController::showDetail(const ErrorLine& line)
{
    TmcForm* form = questionnaire();
    // The detail windows belong to the questionnaire window and close with it.
    auto* detail = new ErrorDetailWindow(line, Program::surveyYear, form);
    m_details.append(detail);
    // Refreshed before it is shown, so the window opens with the current values when they can be
    // counted.
    refreshDetails();
    detail->show();
}

void ErrorListController::refreshDetails()
{
    // Entries of destroyed windows turn null by themselves and are dropped here. With none left,
    // the count is skipped, which matters because this runs after every write.
    m_details.removeAll(nullptr);
    if (m_details.isEmpty())
        return;
    // A count touches nothing; when it cannot run, the windows keep what they show.
    const PendingLines pending = PendingLines::of(m_dm, m_interaction, Program::surveyYear);
    if (!pending.counted)
        return;
    const CompanyRows rows = CompanyRows::current(m_dm);
    for (ErrorDetailWindow* detail : std::as_const(m_details)) {
        // An error no longer among the pending lines gives null, and the window is then told so
        // with an empty optional.
        const ErrorLine* now = findSameError(pending.lines, detail->line());
        detail->showCurrent(now ? std::optional(explainLine(*now, rows)) : std::nullopt);
    }
}
