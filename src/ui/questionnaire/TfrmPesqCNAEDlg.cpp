/*
 * Lets the user search CNAE descriptions and pick one, with an introduction panel laid over the
 * controls first. The dialog hands field, mode and text to m_search, and fillList copies the
 * resulting rows into the table in the same order, so a table row number is also the index into
 * m_search. updateControls derives the enabled controls and the visible half of the list area from
 * m_showing, the introduction's hidden flag and the row count. The dialog ends through done() with
 * Chosen or Cancelled, after which the current row can still be read.
 */
#include "ui/questionnaire/TfrmPesqCNAEDlg.h"

#include "core/app/Interaction.h"
#include "core/questionnaire/StoreTextFile.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

// Qt input mask: four optional digits, a fixed dash and one optional digit, with a space as the
// blank character after the semicolon. While it is set, text() drops the blanks but keeps the
// dash, so a box with no digits reads as "-".
const QString codeMask = QStringLiteral("0000-0; ");
constexpr int compactIntroductionHeight = 230;

// Each array element becomes one line of text. Adjacent literals without a comma between them are
// joined by the compiler, so a comma marks a line break and u"" a blank line.
QStringList lines(std::initializer_list<const char16_t*> texts)
{
    QStringList result;
    for (const char16_t* text : texts)
        result << QString::fromUtf16(text);
    return result;
}

const QString introductionMessage =
    lines({
              u"Descrever a atividade da empresa de forma mais detalhada possível . Evite termos "
              u"genéricos como por exemplo:",
              u"",
              u"comércio, comércio varejista , comércio atacadista, revenda, distribuidora, "
              u"comércio de máquinas, comércio em geral, comércio de produtos, cooperativa "
              u"agrícola, importadora, exportadora, comércio varejista de mercadorias não "
              u"especificadas, representação comercial, comércio e serviços prestados, venda por "
              u"catálogo, comércio de outros produtos, etc.",
              u"",
              u"A descrição deve possibilitar a identificação mais precisa da atividade que a "
              u"empresa desenvolve.",
          })
        .join(u'\n');

const QString noResultText =
    lines({
              u"Nenhum registro encontrado !",
              u"",
              u"Dicas:",
              u"   Verifique as palavras usadas na pesquisa ",
              u"   Verifique se você escolheu o campo para pesquisa corretamente ",
              u"   Tente partes de uma ou mais palavras  Exemplo: PREST SERV",
              u"   Tente com apenas uma palavra",
          })
        .join(u'\n');

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Buttons that Enter never presses by surprise.
QPushButton* button(const QString& text, QWidget* parent)
{
    auto* pushButton = new QPushButton(text, parent);
    // Inside a QDialog a push button is autoDefault from the start, so one of these could become
    // the default and be clicked by the same Enter that starts a search in the text box.
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

// The dialog keeps a reference to interaction, which must outlive it. Widgets come first, then the
// introduction, then the signal connections, because updateControls and placeIntroduction use the
// introduction without a null check.
TfrmPesqCNAEDlg::TfrmPesqCNAEDlg(const QString& storeFolder, const QString& programTitle,
                                 Interaction& interaction, QWidget* parent)
    : QDialog(parent), m_interaction(interaction),
      m_descriptionFile(storeTextFilePath(storeFolder, CnaeDescriptionList::fileName)),
      m_search(storeFolder, CnaeDescriptionList::shared(storeFolder))
{
    setObjectName(QStringLiteral("frmPesqCNAEDlg"));
    setWindowTitle(QStringLiteral("Pesquisa de CNAE"));

    auto* attention = boldLabel(QStringLiteral("Atenção:"), this);
    auto* instruction = new QLabel(
        QStringLiteral("Selecione um item da lista abaixo e clique no botão OK. Caso as sugestões "
                       "apresentadas não atendam , clique no botão Cancelar e o sistema solicitará "
                       "uma nova descrição de atividade."),
        this);
    instruction->setWordWrap(true);

    m_field = new QComboBox(this);
    m_field->addItems({QStringLiteral("Código CNAE"), QStringLiteral("Descrição CNAE")});
    // The combo indexes are cast straight to CnaeSearch::Field, so the item order must follow the
    // enum's values. This selection precedes the connections below and therefore never reaches
    // m_search.
    m_field->setCurrentIndex(int(CnaeSearch::Field::Description));
    m_mode = new QComboBox(this);
    // The items must stand in the order of the enum's numeric values, since the index is later
    // cast back to a Mode.
    for (const auto mode : {CnaeSearch::Mode::WordStart, CnaeSearch::Mode::WholeWord,
                            CnaeSearch::Mode::WordEnd, CnaeSearch::Mode::Anywhere})
        m_mode->addItem(CnaeSearch::modeName(mode));
    m_mode->setCurrentIndex(int(CnaeSearch::Mode::WholeWord));
    m_text = new QLineEdit(this);
    m_text->setAccessibleName(QStringLiteral("Texto da pesquisa"));
    m_filtrar = button(QStringLiteral("Filtrar"), this);
    m_hint = new QLabel(QStringLiteral("   Esta pesquisa contém sinônimos (para pesquisar as CNAEs "
                                       "sem os sinônimos clique em \"Filtrar\")"),
                        this);

    m_list = new QTableWidget(0, 2, this);
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("Código CNAE"), QStringLiteral("Descrição CNAE")});
    m_list->setAccessibleName(QStringLiteral("CNAEs encontradas"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    // The text is chosen once, here: search tips when the description list was read, otherwise a
    // message naming the file that could not be.
    m_noResult = new QLabel(
        m_search.hasList() ? noResultText
                           : QStringLiteral("Não foi possível ler a lista de descrições CNAE (") +
                                 m_descriptionFile + u')',
        this);
    // Keeps the file path from being interpreted as rich text.
    m_noResult->setTextFormat(Qt::PlainText);
    m_noResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_noResult->setWordWrap(true);
    m_noResult->setFrameShape(QFrame::StyledPanel);
    m_listArea = new QStackedWidget(this);
    m_listArea->addWidget(m_list);
    m_listArea->addWidget(m_noResult);

    m_ok = button(QStringLiteral("OK"), this);
    m_cancel = button(QStringLiteral("Cancelar"), this);
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(QStringLiteral("Regs.:"), status));
    m_rowCount = new QLabel(status);
    status->addWidget(m_rowCount);

    auto* searchRow = new QHBoxLayout;
    // The captions hold no ampersand, so the buddy adds no shortcut; it gives the field its
    // accessible name. m_text has no caption and gets its name directly.
    const auto labelOf = [this](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        return label;
    };
    searchRow->addWidget(labelOf(QStringLiteral("Campo para pesquisa"), m_field));
    searchRow->addWidget(m_field);
    searchRow->addWidget(labelOf(QStringLiteral("Modo da pesquisa"), m_mode));
    searchRow->addWidget(m_mode);
    searchRow->addWidget(m_text, 1);
    searchRow->addWidget(m_filtrar);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_ok);
    buttonRow->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(attention);
    layout->addWidget(instruction);
    layout->addLayout(searchRow);
    layout->addWidget(m_hint);
    layout->addWidget(m_listArea, 1);
    layout->addLayout(buttonRow);
    layout->addWidget(status);

    // A program title containing "Comércio" gets the introduction over the whole dialog; other
    // titles get the compact one.
    createIntroduction(programTitle.contains(QStringLiteral("Comércio")));

    connect(m_field, &QComboBox::currentIndexChanged, this, &TfrmPesqCNAEDlg::changeField);
    connect(m_mode, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_search.setMode(CnaeSearch::Mode(index)); });
    connect(m_filtrar, &QPushButton::clicked, this, &TfrmPesqCNAEDlg::runSearch);
    connect(m_text, &QLineEdit::returnPressed, this, &TfrmPesqCNAEDlg::runSearch);
    // A double click needs a cell, so this route cannot choose from an empty list; the OK button
    // is disabled in that case instead.
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { done(Chosen); });
    connect(m_ok, &QPushButton::clicked, this, [this] { done(Chosen); });
    connect(m_cancel, &QPushButton::clicked, this, &TfrmPesqCNAEDlg::cancel);

    resize(780, 520);
    fillList();
    updateControls();
}

// The panel is a child of the dialog but in no layout, which lets it lie over the controls;
// placeIntroduction sets its geometry by hand.
void TfrmPesqCNAEDlg::createIntroduction(bool fullHeight)
{
    m_introductionFullHeight = fullHeight;
    m_introduction = new QFrame(this);
    m_introduction->setObjectName(QStringLiteral("pnlIntroducao"));
    m_introduction->setFrameShape(QFrame::Panel);
    m_introduction->setAutoFillBackground(true);
    m_introductionText = new QTextEdit(m_introduction);
    m_introductionText->setReadOnly(true);
    m_introductionText->setPlainText(introductionMessage);
    m_pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), m_introduction);
    // QDialog clicks a default button on Enter only while it is visible. Once the introduction is
    // hidden, Enter in the text box just runs the search.
    m_pesquisar->setDefault(true);
    m_voltar = button(QStringLiteral("&Voltar"), m_introduction);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pesquisar);
    buttons->addWidget(m_voltar);
    auto* layout = new QVBoxLayout(m_introduction);
    QLabel* heading =
        boldLabel(QStringLiteral("ATENÇÃO: Leia atentamente esta mensagem !"), m_introduction);
    heading->setBuddy(m_introductionText);
    layout->addWidget(heading);
    layout->addWidget(m_introductionText, 1);
    layout->addLayout(buttons);

    // The panel must be hidden before updateControls, which reads that flag, and the text box must
    // be enabled before it can take the focus.
    connect(m_pesquisar, &QPushButton::clicked, this, [this] {
        m_introduction->hide();
        updateControls();
        m_text->setFocus();
    });
    connect(m_voltar, &QPushButton::clicked, this, [this] { done(Cancelled); });
}

QWidget* TfrmPesqCNAEDlg::introductionPanel() const
{
    return m_introduction;
}

// At a dialog height of 520 the compact panel covers the top 230 pixels; at 200 it covers all 200.
// Whatever shows below it stays disabled through updateControls.
void TfrmPesqCNAEDlg::placeIntroduction()
{
    const int height = m_introductionFullHeight
                           ? this->height()
                           : std::min(this->height(), compactIntroductionHeight);
    m_introduction->setGeometry(0, 0, width(), height);
    m_introduction->raise();
}

void TfrmPesqCNAEDlg::setMode(CnaeSearch::Mode mode)
{
    // Without the blocker the combo's signal would also call m_search.setMode. The direct call
    // below is still needed, as the combo emits nothing when the index stays the same.
    const QSignalBlocker blocker(m_mode);
    m_mode->setCurrentIndex(int(mode));
    m_search.setMode(mode);
}

void TfrmPesqCNAEDlg::setSearchText(const QString& text)
{
    m_text->setText(text);
}

CnaeSearch::Outcome TfrmPesqCNAEDlg::runSearch()
{
    // Asked before the search runs, since the answer describes the state before it. A completed
    // first search leaves the synonym hint in place; later ones replace it with the mode's name.
    const bool first = m_search.isFirstSearch();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // updateControls below sets this button again, and leaves it disabled if the dialog is not
    // showing or the introduction still covers it.
    m_filtrar->setEnabled(false);
    // An outcome other than Searched keeps the previous rows and hint, and the caller gets the
    // outcome to act on.
    const CnaeSearch::Outcome outcome = m_search.search(m_text->text());
    QApplication::restoreOverrideCursor();
    if (outcome == CnaeSearch::Outcome::Searched) {
        if (!first)
            m_hint->setText(CnaeSearch::modeName(m_search.mode()));
        fillList();
    }
    updateControls();
    return outcome;
}

QString TfrmPesqCNAEDlg::currentDescription() const
{
    // currentRow() is -1 when no cell is current. The text comes from m_search and not from the
    // cell, so the table must not be sorted on its own.
    const int row = m_list->currentRow();
    return row >= 0 && row < m_search.rowCount() ? m_search.row(row).descCnae : QString();
}

QString TfrmPesqCNAEDlg::currentCode() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_search.rowCount() ? m_search.row(row).idCnae : QString();
}

void TfrmPesqCNAEDlg::changeField(int index)
{
    const auto field = CnaeSearch::Field(index);
    m_search.setField(field);
    // Only the code field is masked; an empty mask lifts the restriction again. The text is
    // cleared afterwards because what was typed for one field does not suit the other.
    m_text->setInputMask(field == CnaeSearch::Field::Code ? codeMask : QString());
    m_text->clear();
    fillList();
    updateControls();
}

// Answering no leaves the dialog open with its rows and search text untouched.
void TfrmPesqCNAEDlg::cancel()
{
    if (m_interaction.customQuestion(
            QStringLiteral("Confirmação de saida"),
            QStringLiteral("Nenhuma descrição foi selecionada.\r\ndeseja retornar assim mesmo?")))
        done(Cancelled);
}

// QDialog routes Escape and the close box here. If the user declines the question the dialog is
// still visible, and QDialog then ignores the close event.
void TfrmPesqCNAEDlg::reject()
{
    if (!m_introduction->isHidden())
        done(Cancelled);
    else
        cancel();
}

void TfrmPesqCNAEDlg::fillList()
{
    const int rows = m_search.rowCount();
    m_list->clearContents();
    m_list->setRowCount(rows);
    for (int i = 0; i < rows; ++i) {
        const CnaeDescriptionList::Row& row = m_search.row(i);
        m_list->setItem(i, 0, new QTableWidgetItem(row.idCnae));
        m_list->setItem(i, 1, new QTableWidgetItem(row.descCnae));
    }
    // Selecting the first row gives currentCode and currentDescription an answer before the user
    // clicks anything.
    if (rows > 0)
        m_list->setCurrentCell(0, 0);
}

void TfrmPesqCNAEDlg::updateControls()
{
    // isHidden() reports an explicit hide(), not mere invisibility, so it stays false for the
    // introduction before the dialog is first shown. m_showing covers the time when the dialog
    // itself is not up.
    const bool active = m_showing && m_introduction->isHidden();
    const bool empty = m_search.rowCount() == 0;
    // The cast gives both branches of the conditional one common type.
    m_listArea->setCurrentWidget(empty ? static_cast<QWidget*>(m_noResult) : m_list);
    m_ok->setEnabled(active && !empty);
    for (QWidget* control : {static_cast<QWidget*>(m_cancel), static_cast<QWidget*>(m_field),
                             static_cast<QWidget*>(m_mode), static_cast<QWidget*>(m_text),
                             static_cast<QWidget*>(m_filtrar), static_cast<QWidget*>(m_list)})
        control->setEnabled(active);
    m_rowCount->setText(QString::number(m_search.rowCount()));
}

// A dialog shown a second time does not bring back an introduction that was already dismissed; the
// controls are then active at once.
void TfrmPesqCNAEDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_showing = true;
    placeIntroduction();
    updateControls();
    if (!m_introduction->isHidden())
        m_pesquisar->setFocus();
}

void TfrmPesqCNAEDlg::hideEvent(QHideEvent* event)
{
    m_showing = false;
    QDialog::hideEvent(event);
}

// The introduction belongs to no layout, so it has to be fitted to the new size here.
void TfrmPesqCNAEDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeIntroduction();
}
