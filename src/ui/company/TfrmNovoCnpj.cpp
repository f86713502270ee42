/*
 * Takes a CNPJ in three fields, checks it while it is typed and registers a new questionnaire for
 * it. Key presses pass through the event filter first, then each text change is handled by the
 * slot of its field, which moves the focus onward once the field is full. A click on OK, focus
 * arriving on OK and Enter in the last field all end in press(), which checks everything again and
 * asks the recovery question. The answer either hands over to a listener with the dialog still
 * open or creates the questionnaire. A root found to be registered keeps OK disabled until the
 * root is edited.
 */
#include "ui/company/TfrmNovoCnpj.h"

#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/company/QuestionnaireRegistration.h"
#include "core/session/TDmquestionario.h"
#include "formats/common/Cnpj.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// Four digits long, so it passes the length tests in complete() and has to be refused by its own
// comparison wherever a suffix is accepted.
const QString headOfficeless = QStringLiteral("0000");
const QString incomplete = QStringLiteral("CNPJ Incompleto!!");
const QString invalid = QStringLiteral("CNPJ Inválido!!");

// Limits the length only. Other characters are stopped by handleKey() at the keyboard and removed
// by keepDigits() when they arrive another way, such as a paste from the context menu.
QLineEdit* digitField(const QString& name, int length, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(length);
    return field;
}

// Compares with the ASCII digits, since QChar::isDigit() would also accept digits of other
// scripts.
bool isDigitKey(const QString& text)
{
    return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
}

// Keys that type nothing move the caret, delete or close the dialog as usual.
bool typesNothing(const QKeyEvent* key)
{
    // These keys carry a control character as their text, so the test for empty text would not
    // recognise them.
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    default:
        return key->text().isEmpty();
    }
}

bool movesFocusItself(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

// The text reduced to its digits; false when it had to be rewritten (the
// rewrite announces the clean text itself).
bool keepDigits(QLineEdit* field, const QString& text)
{
    // For "12.345" the field is set to "12345". That calls the same slot again, nested, with clean
    // text, and the nested call does the work; the outer one must stop on false or everything
    // would run twice.
    const QString digits = Cnpj::digitsOnly(text);
    if (digits == text)
        return true;
    field->setText(digits);
    return false;
}

} // namespace

TfrmNovoCnpj::TfrmNovoCnpj(TDmquestionario& dm, Interaction& interaction, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_interaction(interaction)
{
    setObjectName(QStringLiteral("frmNovoCnpj"));
    setWindowTitle(QStringLiteral("Novo Questionário"));
    setModal(true);
    buildLayout();
    // OK stays off until a root has been looked up and found free.
    m_ok->setEnabled(false);

    // The fields are watched for keys and OK for focus; the check digits are watched for both. The
    // casts give the list a single element type.
    for (QWidget* watched : {static_cast<QWidget*>(m_root), static_cast<QWidget*>(m_suffix),
                             static_cast<QWidget*>(m_checkDigits), static_cast<QWidget*>(m_ok)})
        watched->installEventFilter(this);
    connect(m_root, &QLineEdit::textChanged, this, &TfrmNovoCnpj::rootChanged);
    connect(m_suffix, &QLineEdit::textChanged, this, &TfrmNovoCnpj::suffixChanged);
    connect(m_checkDigits, &QLineEdit::textChanged, this, &TfrmNovoCnpj::checkDigitsChanged);
    connect(m_ok, &QPushButton::clicked, this, &TfrmNovoCnpj::press);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNovoCnpj::buildLayout()
{
    auto* group = new QGroupBox(QStringLiteral("Informe o CNPJ da Sede da Empresa"), this);
    m_root = digitField(QStringLiteral("mskraiz"), 8, group);
    m_suffix = digitField(QStringLiteral("msksufixo"), 4, group);
    m_checkDigits = digitField(QStringLiteral("mskdv"), 2, group);
    auto* fields = new QGridLayout(group);
    const QList<std::pair<QString, QLineEdit*>> columns{{QStringLiteral("CNPJ Raiz"), m_root},
                                                        {QStringLiteral("Sufixo"), m_suffix},
                                                        {QStringLiteral("Dv"), m_checkDigits}};
    for (int column = 0; column < columns.size(); ++column) {
        auto* label = new QLabel(columns[column].first, group);
        label->setBuddy(columns[column].second);
        fields->addWidget(label, 0, column);
        fields->addWidget(columns[column].second, 1, column);
    }
    // The columns share the width in the ratio of their digits: 8, 4 and 2.
    fields->setColumnStretch(0, 8);
    fields->setColumnStretch(1, 4);
    fields->setColumnStretch(2, 2);

    m_status = new QLabel(QStringLiteral("Aguardando CNPJ..."), this);
    m_status->setObjectName(QStringLiteral("lblstatus"));

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("btnok"));
    m_cancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("btncancela"));
    // Enter belongs to the fields; no button answers it for them.
    for (QPushButton* button : {m_ok, m_cancel})
        button->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(group);
    left->addWidget(m_status);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    setFixedSize(340, 142);
}

QString TfrmNovoCnpj::root() const
{
    return m_root->text();
}

QString TfrmNovoCnpj::suffix() const
{
    return m_suffix->text();
}

QString TfrmNovoCnpj::checkDigits() const
{
    return m_checkDigits->text();
}

// Counts characters only, which is enough because keepDigits() leaves nothing but digits. The
// check digits are not included, and a suffix of "0000" counts as complete.
bool TfrmNovoCnpj::complete() const
{
    return root().size() == 8 && suffix().size() == 4;
}

// Both accept() and reject() come through here, so the recovery flag cannot outlive the showing in
// which it was set.
void TfrmNovoCnpj::done(int result)
{
    m_recovery = false;
    QDialog::done(result);
}

void TfrmNovoCnpj::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // restored from the task bar: left where the user put it
    // Centres the dialog in the part of its screen that task bars leave free. On an area of 1920 x
    // 1040 at the origin the centre is (959, 519); less the dialog's own centre (169, 70), the
    // corner goes to (790, 449).
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

bool TfrmNovoCnpj::eventFilter(QObject* watched, QEvent* event)
{
    // Every watched object except OK is cast to a line edit, so a watched widget of another kind
    // would need its own branch. A true result swallows the key.
    if (event->type() == QEvent::KeyPress && watched != m_ok)
        return handleKey(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn) {
        // Coming back to the window after a message box is no move into the
        // field: reacting to it would ask the same question again and again.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool moved = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        // The click or access key of OK presses it by itself.
        const bool movedByKeysOrProgram = reason == Qt::TabFocusReason ||
                                          reason == Qt::BacktabFocusReason ||
                                          reason == Qt::OtherFocusReason;
        // After the focus move has been handled, so a message box never opens inside it.
        // The check reads the fields as they were on entering: the key that
        // moved the focus may still change the suffix.
        if (watched == m_checkDigits && moved)
            QTimer::singleShot(0, this, [this, company = root(), office = suffix()] {
                // These are copies taken when the focus arrived; reading the fields here would see
                // later changes.
                checkDigitsEntered(company, office);
            });
        else if (watched == m_ok && movedByKeysOrProgram)
            QTimer::singleShot(0, this, [this] {
                // The focus or the enabled state may have changed before this queued call runs,
                // and then nothing is pressed. This is how a valid CNPJ reaches the recovery
                // question without a click: checkDigitsChanged() puts the focus on OK.
                if (m_ok->hasFocus() && m_ok->isEnabled())
                    press();
            });
    }
    return QDialog::eventFilter(watched, event);
}

// Returns true when the key is used up here, and false to let the field process it as usual.
bool TfrmNovoCnpj::handleKey(QLineEdit* field, const QKeyEvent* key)
{
    // Enter is consumed even when the field is not ready to move on, so it does not reach the
    // dialog.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (field == m_root)
            rootEnter();
        else if (field == m_suffix)
            suffixEnter();
        else
            checkDigitsEnter();
        return true;
    }
    // Backspace carries text of its own and is not covered by typesNothing(), so it is let through
    // by name. A letter typed in the suffix is refused with a message and never reaches the field.
    if (key->key() != Qt::Key_Backspace && !typesNothing(key) && !isDigitKey(key->text())) {
        m_interaction.refusal(field == m_root     ? QStringLiteral("Raiz deve ser numérica!")
                              : field == m_suffix ? QStringLiteral("Sufixo deve ser numérico!")
                                                  : QStringLiteral("Dv deve ser numérico!"));
        return true;
    }
    // A complete suffix hands any key on to the check digits; the key itself
    // still acts on the suffix. Tab and Shift+Tab make their own move, and
    // Shift held for Shift+Tab is no key of its own: Tab lands on the check
    // digits and Shift+Tab on the root instead of jumping past them.
    if (field == m_suffix && !movesFocusItself(key) && suffix().size() == 4 &&
        suffix() != headOfficeless)
        m_checkDigits->setFocus();
    return false;
}

void TfrmNovoCnpj::allowOk()
{
    m_ok->setEnabled(!m_rootRegistered);
}

// Used both when typing finds the root and when press() learns of it on creation. Only
// rootChanged() lifts this state: an edit clears the flag, and the next free root enables the
// check digits again.
void TfrmNovoCnpj::refuseRegistered()
{
    m_rootRegistered = true;
    m_status->setText(QuestionnaireRegistration::alreadyRegisteredStatus);
    m_checkDigits->setEnabled(false);
    m_ok->setEnabled(false);
}

void TfrmNovoCnpj::rootChanged(const QString& text)
{
    if (!keepDigits(m_root, text))
        return;
    // Each edit first drops what was known about the previous root, so an old result cannot leave
    // OK usable or blocked for the new one.
    m_status->setText(QStringLiteral("Pesquisando"));
    m_ok->setEnabled(false);
    m_rootRegistered = false;
    const std::optional<CnpjRoot> root = CnpjRoot::parse(text);
    if (!root)
        return;
    // The switch has to precede the reading of QryCad(), whose rows then tell whether this root is
    // taken.
    m_dm.switchToCompany(*root);
    const DataSet& registered = m_dm.QryCad();
    // A query that is not open says nothing about the root, so it must not be taken for an empty
    // one, which means that the root is free.
    if (!registered.isOpen())
        return; // the data module showed why
    if (!registered.isEmpty()) {
        refuseRegistered();
        return;
    }
    // The check digits may have been disabled by an earlier registered root. OK is enabled before
    // the other fields are filled, which works because press() checks them itself.
    for (QWidget* control : {static_cast<QWidget*>(m_suffix), static_cast<QWidget*>(m_checkDigits),
                             static_cast<QWidget*>(m_ok)})
        control->setEnabled(true);
    m_status->setText(QStringLiteral("Nada Feito"));
    m_suffix->setFocus();
}

// Acts only on the fourth digit. "0001" moves on to the check digits, while "0000" brings a
// message and leaves the focus where it is.
void TfrmNovoCnpj::suffixChanged(const QString& text)
{
    if (!keepDigits(m_suffix, text) || text.size() != 4)
        return;
    if (text == headOfficeless)
        m_interaction.error(QStringLiteral("Sufixo da sede inválido!"));
    else
        m_checkDigits->setFocus();
}

void TfrmNovoCnpj::checkDigitsChanged(const QString& text)
{
    if (!keepDigits(m_checkDigits, text) || text.size() != 2)
        return;
    // The check digits can be typed before the other fields are full, and there is nothing to
    // validate until 8 + 4 digits precede them.
    if (!complete()) {
        m_interaction.error(incomplete);
        m_root->setFocus();
        return;
    }
    if (Cnpj::isValidForRegistration(root() + suffix() + text)) {
        // OK must be enabled before it is given the focus, since a disabled button cannot take it.
        // The focus then makes eventFilter() queue press().
        allowOk();
        m_status->setText(QStringLiteral("Nada Feito!!"));
        m_ok->setFocus();
        return;
    }
    m_status->setText(invalid);
    m_interaction.error(invalid);
    m_root->setFocus();
}

void TfrmNovoCnpj::rootEnter()
{
    if (root().size() == 8 && m_suffix->isEnabled())
        m_suffix->setFocus();
}

// Enter on a short suffix does nothing. A full one is tested again, because the message from
// suffixChanged() leaves "0000" standing in the field.
void TfrmNovoCnpj::suffixEnter()
{
    if (suffix().size() != 4)
        return;
    if (suffix() == headOfficeless) {
        m_interaction.error(QStringLiteral("Sufixo da sede inválido!"));
        return;
    }
    if (m_checkDigits->isEnabled())
        m_checkDigits->setFocus();
    allowOk();
}

void TfrmNovoCnpj::checkDigitsEnter()
{
    if (checkDigits().size() != 2)
        return;
    // The digits themselves need no test here, as press() validates the whole number.
    if (complete()) {
        press();
        return;
    }
    m_interaction.error(incomplete);
    m_root->setFocus();
}

// Runs just after the focus has entered the check digits, with the root and suffix of that moment.
// A full root with a suffix such as "001" sends the user back to the suffix; a short root passes
// here and is refused later by press().
void TfrmNovoCnpj::checkDigitsEntered(const QString& typedRoot, const QString& typedSuffix)
{
    // The focus may have left again before the queued call arrived, and a message would then
    // concern a field that the user is no longer in.
    if (!m_checkDigits->hasFocus())
        return;
    if (typedRoot.size() == 8 && typedSuffix.size() < 4) {
        m_interaction.error(QStringLiteral(
            "É obrigatório o preenchimento dos quatro dígitos para o sufixo da sede."));
        m_suffix->setFocus();
    } else if (typedSuffix == headOfficeless) {
        m_interaction.error(QStringLiteral("Sufixo da sede inválido!!"));
        m_suffix->setFocus();
    } else {
        allowOk();
    }
}

// Relies on none of the earlier checks, since OK can be enabled with fields still empty. The order
// decides the message: missing digits first, then the "0000" suffix, then the number as a whole.
void TfrmNovoCnpj::press()
{
    const QString company = root().trimmed();
    const QString office = suffix().trimmed();
    const QString digits = checkDigits().trimmed();
    if (company.size() < 8 || office.size() < 4 || digits.size() < 2) {
        m_interaction.error(incomplete);
        m_root->setFocus();
        return;
    }
    if (office == headOfficeless) {
        m_interaction.error(QStringLiteral("Sufixo da sede inválido!!!"));
        m_suffix->setFocus();
        return;
    }
    const std::optional<Cnpj> cnpj = Cnpj::parse(company + office + digits);
    if (!cnpj) {
        m_interaction.error(invalid);
        m_root->setFocus();
        m_ok->setEnabled(false);
        return;
    }
    m_status->setText(QStringLiteral("Nada Feito!!!"));
    if (m_interaction.confirmation(QStringLiteral("Deseja recuperar dados do ano de %1?")
                                       .arg(Program::previousSurveyYear()))) {
        // Set before the signal, so that a directly connected listener already sees
        // recoveryInProgress() as true. Nothing is created on this path.
        m_recovery = true;
        Q_EMIT recoveryRequested(cnpj->root());
        return;
    }
    switch (QuestionnaireRegistration(m_dm, m_interaction).create(*cnpj)) {
    case QuestionnaireRegistration::Outcome::Created:
        // The dialog is closed before the signal goes out, so the listener opens the questionnaire
        // with this dialog out of the way.
        accept();
        Q_EMIT questionnaireCreated(cnpj->root());
        break;
    case QuestionnaireRegistration::Outcome::AlreadyRegistered:
        // Creation can still find the root taken, although it was free when typed; the dialog then
        // ends in the same state as after typing a registered root.
        refuseRegistered();
        break;
    case QuestionnaireRegistration::Outcome::Invalid:
    case QuestionnaireRegistration::Outcome::Failed:
        break; // shown by the registration; the dialog stays open for another try
    }
}
