/*
 * Lays a notice over a form when the focus enters the description field, and holds the entry
 * fields off until OK is pressed. The event filter starts it, showPanel switches the fields off,
 * and acknowledge switches them on and returns the focus. The flag m_read links the steps: it
 * stops the notice from reopening, and leaving a watched percentage field clears it.
 */
#include "ui/questionnaire/SalesNotice.h"

#include "core/questionnaire/CatalogueTypes.h"
#include "ui/questionnaire/ChapterForm.h"
#include "ui/questionnaire/ChapterTexts.h"
#include "ui/questionnaire/FieldBinding.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

const QString descriptionField = QStringLiteral("V0121A1");
const QStringList percentageFields{QStringLiteral("V0115"), QStringLiteral("V0116"),
                                   QStringLiteral("V0117"), QStringLiteral("V0118"),
                                   QStringLiteral("V0119"), QStringLiteral("V0120"),
                                   QStringLiteral("V0121")};

} // namespace

// Create it after the form's fields, since the controls are looked up once, here. The flag is kept
// by reference and must outlive this object, which the form owns as its parent.
SalesNotice::SalesNotice(ChapterForm& form, bool& read) : QObject(&form), m_form(form), m_read(read)
{
    m_description = form.controlForField(descriptionField);
    if (m_description)
        m_description->installEventFilter(this);
    for (const QString& field : percentageFields) {
        if (QWidget* control = form.controlForField(field))
            control->installEventFilter(this);
    }

    auto* panel = new QFrame(&form);
    panel->setObjectName(QStringLiteral("pnlAviso"));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    auto* heading = new QLabel(ChapterTexts::salesNoticeHeading, panel);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(panel);
    picture->setPixmap(
        qApp->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    top->addWidget(picture);
    top->addWidget(heading, 1);
    layout->addLayout(top);
    auto* text = new QTextEdit(panel);
    text->setReadOnly(true);
    heading->setBuddy(text);
    QString html;
    // Escaping keeps characters such as < and & as text instead of markup, and pre-wrap preserves
    // runs of spaces and line breaks.
    for (const QString& paragraph : ChapterTexts::salesNoticeParagraphs())
        html += QStringLiteral("<p style=\"margin-left:12px; white-space:pre-wrap\">%1</p>")
                    .arg(paragraph.toHtmlEscaped());
    text->setHtml(html);
    layout->addWidget(text, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("btnAvisoOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &SalesNotice::acknowledge);
    panel->hide();
    m_panel = panel;
}

// Only observes: the event still reaches the control in both branches. The controls filtered
// besides the description are the percentages, so the second branch needs no list of names; losing
// the focus to another window counts as leaving too.
bool SalesNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_description && event->type() == QEvent::FocusIn && !m_read) {
        // After the focus change has finished, or the field would keep it.
        QTimer::singleShot(0, this, &SalesNotice::showPanel);
    } else if (watched != m_description && event->type() == QEvent::FocusOut) {
        m_read = false;
    }
    return QObject::eventFilter(watched, event);
}

void SalesNotice::showPanel()
{
    // Checked again because the call was queued: the focus may have entered the field twice, or
    // the notice been read, in the meantime.
    if (m_read || m_panel->isVisible())
        return;
    setFieldsEnabled(false);
    // An eighth is left free on each side: a form of 800 by 400 gives a panel of 600 by 300 at
    // (100, 50). It is worked out at each showing and does not follow a later resize.
    const QRect area = m_form.rect();
    m_panel->setGeometry(
        area.adjusted(area.width() / 8, area.height() / 8, -area.width() / 8, -area.height() / 8));
    m_panel->show();
    m_panel->raise();
    m_panel->findChild<QPushButton*>()->setFocus();
}

void SalesNotice::acknowledge()
{
    // The order matters. The fields must be on again before the description can take the focus,
    // and the flag must be set before that focus change, or the filter would bring the notice
    // straight back.
    m_panel->hide();
    setFieldsEnabled(true);
    m_read = true;
    if (m_description)
        m_description->setFocus(Qt::OtherFocusReason);
}

void SalesNotice::setFieldsEnabled(bool enabled)
{
    // A field without a binding is switched like the typed ones; only those bound to a variable
    // that is not typed are skipped.
    for (QLineEdit* field : m_form.singleLineFields()) {
        // Totals stay off whatever happens.
        if (const FieldBinding* binding = m_form.bindingOf(field);
            binding && !binding->variable().typed)
            continue;
        field->setEnabled(enabled);
    }
}
