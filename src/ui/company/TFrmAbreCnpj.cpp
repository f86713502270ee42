/*
 * Shows a list of companies and lets the user pick one, for opening, deletion, backup, restore or
 * import. The mode fixed at construction decides the texts, the visible buttons and where the rows
 * come from. The setters must run before prepare() and the showing, because those two read the
 * archive and the recovery root. Each new showing refills the list, and the selection then drives
 * which buttons are enabled. Opening and deleting happen while the dialog is up; in the other
 * modes the caller reads proceeds() and the chosen root afterwards.
 */
#include "ui/company/TFrmAbreCnpj.h"

#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/company/QuestionnaireDeletion.h"
#include "core/session/TDmquestionario.h"
#include "formats/table/QuestionnaireColumns.h"
#include "ui/widgets/ShellOpen.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <optional>

namespace
{

struct ModeTexts {
    QString caption;
    QString prompt;
    QString action; // empty: the mode opens with "&OK"
};

// Both the window title and the static caption() take their text from here, so the two cannot
// drift apart.
ModeTexts textsOf(TFrmAbreCnpj::Mode mode)
{
    switch (mode) {
    case TFrmAbreCnpj::Mode::Backup:
        return {QStringLiteral("Gravação da cópia de segurança"),
                QStringLiteral("Selecione a empresa a ser copiada e clique no botão Avançar"),
                QStringLiteral("Avançar")};
    case TFrmAbreCnpj::Mode::Restore:
        return {QStringLiteral("Restauração da cópia de segurança"),
                QStringLiteral("Selecione a empresa a ser restaurada e clique no botão Restaurar"),
                QStringLiteral("Restaurar")};
    case TFrmAbreCnpj::Mode::Open:
        return {QStringLiteral("Abrir Questionário"),
                QStringLiteral("Selecione o CNPJ que deseja abrir:"),
                {}};
    case TFrmAbreCnpj::Mode::Import:
        return {
            QStringLiteral("Importação dos dados de ") + Program::previousSurveyYear(),
            QStringLiteral("Selecione as empresas a serem importadas e clique no botão Importar"),
            QStringLiteral("Importar")};
    }
    // Reached only by a value outside the enum, which gets empty texts. With no default label
    // above, a compiler can warn when a new mode is left out.
    return {};
}

const QString notInBackup = QStringLiteral("Empresa não consta da cópia de segurança!!");

// Buttons in a QDialog are auto-default unless told otherwise, and a focused one would then take
// Enter from the default button that the constructor picks.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(name);
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

TFrmAbreCnpj::TFrmAbreCnpj(TDmquestionario& dm, Interaction& interaction, Mode mode,
                           QWidget* parent)
    : QDialog(parent), m_dm(dm), m_interaction(interaction), m_mode(mode)
{
    setObjectName(QStringLiteral("FrmAbreCnpj"));
    // Creates the widgets that the rest of the constructor places, hides and connects, so it has
    // to come first.
    buildLayout();

    const ModeTexts texts = textsOf(mode);
    setWindowTitle(texts.caption);
    m_prompt->setText(texts.prompt);
    // The button column: the opening mode works on one questionnaire, the
    // others hand the chosen company over to their command.
    const QList<QPushButton*> column = mode == Mode::Open
                                           ? QList<QPushButton*>{m_ok, m_delete, m_cancel}
                                           : QList<QPushButton*>{m_action, m_cancel, m_help};
    // Cancel is in both columns and needs no switching.
    for (QPushButton* b : {m_ok, m_delete, m_action, m_help})
        b->setVisible(column.contains(b));
    // One top per button of a column: in the opening mode OK lands at 16, Excluir at 47 and
    // Cancelar at 77. Both columns hold three buttons; a fourth would need a fourth value here, or
    // the loop would read past the array.
    const int tops[] = {16, 47, 77};
    for (int i = 0; i < column.size(); ++i)
        column[i]->move(column[i]->x(), tops[i]);
    // Enter on a chosen line does what the mode's first button does.
    column.first()->setDefault(true);
    m_action->setText(texts.action);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TFrmAbreCnpj::selectionChanged);
    // Only the opening mode acts on a double click; elsewhere it just selects.
    if (mode == Mode::Open)
        connect(m_list, &QTreeWidget::itemDoubleClicked, this, &TFrmAbreCnpj::openSelected);
    connect(m_ok, &QPushButton::clicked, this, &TFrmAbreCnpj::openSelected);
    connect(m_delete, &QPushButton::clicked, this, &TFrmAbreCnpj::deleteSelected);
    // The flag is set before accept(), because accept() runs done(), which keeps it for an
    // accepted result.
    connect(m_action, &QPushButton::clicked, this, [this] {
        m_proceeds = true;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, &TFrmAbreCnpj::openHelp);
}

void TFrmAbreCnpj::buildLayout()
{
    setModal(true);
    m_prompt = new QLabel(this);
    m_prompt->setGeometry(8, 4, 505, 20);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvEmpresas"));
    m_list->setAccessibleName(QStringLiteral("Empresas"));
    m_list->setGeometry(8, 26, 505, 150);
    m_list->setHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Razão Social")});
    // A stretched last section would override the width given to the name column below.
    m_list->header()->setStretchLastSection(false);
    // The whole root beside its image, whatever the font; the name takes the rest.
    const int rootWidth =
        qMax(80, style()->pixelMetric(QStyle::PM_SmallIconSize) + 24 +
                     m_list->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    m_list->setColumnWidth(0, rootWidth);
    // The two columns share 487 of the list's 505 pixels: a root column of 120 leaves 367 for the
    // name.
    m_list->setColumnWidth(1, 487 - rootWidth);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The list ends at 8 + 505 = 513, so the buttons start 10 pixels to its right. The dialog's
    // fixed width follows from this value: 523 + 75 + 8 = 606.
    const int x = 523;
    m_ok = button(QStringLiteral("btnOK"), QStringLiteral("&OK"), this);
    m_delete = button(QStringLiteral("btnExcluir"), QStringLiteral("&Excluir"), this);
    m_action = button(QStringLiteral("btnAcao"), QString(), this);
    m_cancel = button(QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"), this);
    m_help = button(QStringLiteral("btnAjuda"), QStringLiteral("A&juda"), this);
    // The top of 0 is provisional; the constructor moves the buttons of the mode's column to their
    // places and keeps this x.
    for (QPushButton* b : {m_ok, m_delete, m_action, m_cancel, m_help})
        b->setGeometry(x, 0, 75, 25);
    // Only the list and the buttons beside it show.
    setFixedSize(x + 75 + 8, 184);
}

QString TFrmAbreCnpj::caption(Mode mode)
{
    return textsOf(mode).caption;
}

// Checks a recovery before anything is shown: with a recovery root set, the archive must contain
// it. Without one there is nothing to check and the dialog may open.
bool TFrmAbreCnpj::prepare()
{
    // Reset here as well as in showEvent(), since a refused dialog is not shown and would
    // otherwise still report the result of an earlier run.
    m_proceeds = false;
    if (!m_recoveryRoot || CompanyRecords::find(m_archived, *m_recoveryRoot))
        return true;
    m_interaction.information(notInBackup);
    return false;
}

void TFrmAbreCnpj::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // restored from the task bar, not shown anew
    // A dialog shown again starts afresh: the earlier answer is dropped and the rows are read
    // anew.
    m_proceeds = false;
    fillList();
}

void TFrmAbreCnpj::fillList()
{
    m_list->clear();
    // Called directly because clearing an already empty list changes no selection and so signals
    // nothing, yet the buttons must be off until a line is chosen.
    selectionChanged();

    // No value means that the stored companies could not be read; an empty list is a valid answer
    // and simply shows no lines.
    std::optional<QList<CompanyRecords::CompanyRow>> companies;
    switch (m_mode) {
    case Mode::Backup:
    case Mode::Open:
        companies = m_dm.companyRecords().companies(CompanyRecords::ListOrder::AsStored);
        if (!companies)
            m_interaction.error(CompanyRecords::companyListFailure);
        break;
    case Mode::Restore:
        companies = m_archived;
        break;
    case Mode::Import:
        companies = m_archived;
        // The filter works on the copy taken above, so m_archived stays whole for a later showing.
        // Without a recovery root every archived company is offered.
        if (m_recoveryRoot) {
            companies->removeIf([this](const CompanyRecords::CompanyRow& company) {
                return company.value(QuestionnaireColumns::EMPRESA) != m_recoveryRoot->text();
            });
            if (companies->isEmpty())
                m_interaction.information(notInBackup);
        }
        break;
    }
    if (!companies)
        return;
    const QIcon image = style()->standardIcon(QStyle::SP_ComputerIcon);
    for (const CompanyRecords::CompanyRow& company : *companies) {
        // The list owns the new line. Column 0 must hold the plain root, because selectedRoots(),
        // companyToOpen(), openSelected() and deleteSelected() read it back from there.
        auto* line = new QTreeWidgetItem(m_list, {company.value(QuestionnaireColumns::EMPRESA),
                                                  company.value(QuestionnaireColumns::RAZAO)});
        line->setIcon(0, image);
    }
    // Opening, backing up and restoring start on the first line, chosen: the
    // mode's button and Enter work at once.
    if (m_mode != Mode::Import) {
        // Null when the list is empty, and the buttons then stay disabled. Import is left without
        // a chosen line, so its button waits for the user's selection.
        if (QTreeWidgetItem* first = m_list->topLevelItem(0)) {
            m_list->setCurrentItem(first);
            first->setSelected(true);
            m_list->setFocus(Qt::OtherFocusReason);
        }
    }
}

// Single selection allows one line at most; null means that none is chosen.
QTreeWidgetItem* TFrmAbreCnpj::selectedLine() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

// Hidden buttons are switched along with the visible ones, so this needs no test of the mode.
void TFrmAbreCnpj::selectionChanged()
{
    const bool chosen = selectedLine() != nullptr;
    for (QPushButton* b : {m_ok, m_delete, m_action})
        b->setEnabled(chosen);
}

QStringList TFrmAbreCnpj::selectedRoots() const
{
    QStringList roots;
    for (const QTreeWidgetItem* line : m_list->selectedItems())
        roots << line->text(0);
    return roots;
}

// Empty in every mode but Import, even with a line selected, so oneCompanyChosen() is false there
// too.
std::optional<CnpjRoot> TFrmAbreCnpj::companyToOpen() const
{
    const QTreeWidgetItem* line = selectedLine();
    return m_mode == Mode::Import && line ? CnpjRoot::parse(line->text(0)) : std::nullopt;
}

// QDialog routes accept(), reject(), Escape and the window's close button through here, so one
// override covers them. The flag is settled before the base class announces the end.
void TFrmAbreCnpj::done(int result)
{
    // Only the action button proceeds; every other way out cancels.
    if (result != QDialog::Accepted)
        m_proceeds = false;
    QDialog::done(result);
}

// Runs on OK and on a double click. The opener is called while the dialog is still up, and only
// its success closes it; with no line or no opener set, nothing happens.
void TFrmAbreCnpj::openSelected()
{
    // The list holds stored companies only, and every stored root is one.
    const QTreeWidgetItem* line = selectedLine();
    const std::optional<CnpjRoot> root = line ? CnpjRoot::parse(line->text(0)) : std::nullopt;
    if (root && m_opener && m_opener(*root))
        accept();
}

void TFrmAbreCnpj::deleteSelected()
{
    QTreeWidgetItem* line = selectedLine();
    // The list holds stored companies only, and every stored root is one.
    const std::optional<CnpjRoot> root = line ? CnpjRoot::parse(line->text(0)) : std::nullopt;
    if (!root)
        return;
    const QuestionnaireDeletion::Outcome outcome =
        QuestionnaireDeletion(m_dm, m_interaction).run(*root);
    // Nothing was deleted, so the line and the selection stay as they are.
    if (!outcome.deleted)
        return;
    // Destroying the item also takes it out of the list.
    delete line;
    // Removing the current line can make the view choose a neighbour. Clearing both selection and
    // current line means that another deletion needs a fresh choice by the user.
    m_list->clearSelection();
    m_list->setCurrentItem(nullptr);
    selectionChanged();
    // Sent last, when the list and the buttons already show the new state.
    Q_EMIT companiesRegisteredChanged(outcome.companiesRegistered);
}

// The section name is added as the fragment of the address given to setHelpAddress(), so that
// address should carry none of its own: an existing fragment is replaced.
void TFrmAbreCnpj::openHelp()
{
    QUrl page(m_helpAddress);
    page.setFragment(QStringLiteral("Ferramentas"));
    openExternally(page, m_interaction);
}
