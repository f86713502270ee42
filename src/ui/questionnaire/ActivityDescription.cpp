/*
 * Follows the user's edits of the activity description and has the text checked by a search once
 * the field is left. m_pending marks a changed text that is not yet settled; it is set while
 * typing, and the focus events and the check act on it. The host window is locked while the user
 * is in the field with such a text and unlocked on leaving it. Results go into the row, not into
 * the widgets, and the two buttons look up a code or open the list of activities.
 */
#include "ui/questionnaire/ActivityDescription.h"

#include "core/app/Interaction.h"
#include "core/session/TDmquestionario.h"
#include "core/store/sql/DataSet.h"
#include "ui/questionnaire/QuestionnaireHost.h"
#include "ui/questionnaire/TPesqCNAE.h"
#include "ui/questionnaire/TfrmCnae.h"
#include "ui/questionnaire/TmcForm.h"
#include "ui/widgets/ShellOpen.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace
{

const QString descriptionField = QStringLiteral("DATIVEMP");
const QString cnaeField = QStringLiteral("CNAE");
const QString checkDigitField = QStringLiteral("DVCNAE");

} // namespace

ActivityDescription::ActivityDescription(const ChapterContext& context, DataSet& row,
                                         QLineEdit* description, QPushButton* codesButton,
                                         QPushButton* helpButton, QObject* parent)
    : QObject(parent), m_context(context), m_row(row), m_description(description)
{
    const QString programTitle = context.host ? context.host->programTitle() : QString();
    m_search = std::make_unique<TPesqCNAE>(context.dm.storeFolder(), programTitle,
                                           context.interaction, description->window());
    // A faulty rule file is reported once, here; the signals are connected all the same.
    if (const QString failure = m_search->ruleFileError(); !failure.isEmpty())
        context.interaction.error(failure);

    connect(description, &QLineEdit::textEdited, this, &ActivityDescription::edited);
    description->installEventFilter(this);
    connect(codesButton, &QPushButton::clicked, this, &ActivityDescription::lookUpCode);
    connect(helpButton, &QPushButton::clicked, this, &ActivityDescription::openActivityList);
}

// Defined here because the header only declares TPesqCNAE, and unique_ptr needs the complete type
// to delete it.
ActivityDescription::~ActivityDescription() = default;

// Posts a lock only when the state changes, not at each keystroke. A text of nothing but spaces
// counts as empty: it ends the pending state, so leaving the field then starts no check.
void ActivityDescription::edited(const QString& text)
{
    const bool empty = text.trimmed().isEmpty();
    if (!m_pending && !empty) {
        m_pending = true;
        lock(true);
    } else if (m_pending && empty) {
        m_pending = false;
        lock(false);
    }
}

void ActivityDescription::lock(bool locked)
{
    if (QuestionnaireHost* host = m_context.host)
        QuestionnaireHost::postPendingOperationLock(
            host->hostWindow(), locked ? QuestionnaireHost::Lock : QuestionnaireHost::Unlock,
            locked ? lockText : QString());
}

bool ActivityDescription::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_description && m_pending) {
        if (event->type() == QEvent::FocusIn) {
            lock(true);
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A context menu or a switch to another window takes the focus only for a while, so
            // neither counts as leaving the field.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                // The field's text reaches the row first; the check follows the leave.
                QMetaObject::invokeMethod(this, &ActivityDescription::check, Qt::QueuedConnection);
                lock(false);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// Runs from the event queue, after the focus has moved. The text may have been settled by then, so
// m_pending is tested again.
void ActivityDescription::check()
{
    if (!m_pending)
        return;
    switch (m_search->check(m_row.text(descriptionField))) {
    case TPesqCNAE::Chosen:
        store(descriptionField, m_search->description());
        // A code already in the row is kept; code and check digit are filled together or not at
        // all.
        if (m_row.text(cnaeField).trimmed().isEmpty()) {
            store(cnaeField, m_search->cnae());
            store(checkDigitField, m_search->dvCnae());
        }
        m_pending = false;
        break;
    case TPesqCNAE::Cancelled:
        // Leaving the field released the lock, so it is set again before the focus goes back;
        // m_pending stays true and the next leave checks again.
        lock(true);
        if (m_description)
            m_description->setFocus(Qt::OtherFocusReason);
        break;
    case TPesqCNAE::Incomplete:
        // Still pending, but the user is not held in the field: entering it again locks again.
        break;
    default:
        m_pending = false;
        break;
    }
}

// Puts the row into edit mode if needed and writes nothing when that fails. Empty text is stored
// as null.
void ActivityDescription::store(const QString& field, const QString& text)
{
    if (!m_row.isEditing() && !m_row.edit())
        return;
    m_row.setValue(field, text.isEmpty() ? QVariant() : QVariant(text));
}

void ActivityDescription::lookUpCode()
{
    if (!m_context.window)
        return;
    const TfrmCnae::Outcome outcome = m_context.window->cnaeWindow().consult();
    if (outcome.result != 1)
        return;
    // The first four characters are the code and the fifth is its check digit: "12345" is stored
    // as "1234" and "5".
    store(cnaeField, outcome.code.left(4));
    store(checkDigitField, outcome.code.mid(4, 1));
}

void ActivityDescription::openActivityList()
{
    if (QuestionnaireHost* host = m_context.host)
        openExternally(QUrl(host->helpAddress() + helpAnchor), m_context.interaction);
}
