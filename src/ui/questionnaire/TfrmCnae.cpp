/*
 * Lets the user browse and search an activity table and returns the code of the current row.
 * showRows fills both m_rows and the visible list, which must keep the same order, because
 * currentCode turns the selected row number into a code through m_rows. Typing moves the selection
 * within the rows already shown, while the consult button replaces them with a search result.
 * consult runs the whole cycle and empties the list afterwards.
 */
#include "ui/questionnaire/TfrmCnae.h"

#include "core/app/Interaction.h"
#include "core/session/TDmquestionario.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmCnae::TfrmCnae(TDmquestionario& dm, Interaction& interaction, QWidget* parent)
    : QDialog(parent), m_interaction(interaction), m_consultation(dm.companyRecords())
{
    setObjectName(QStringLiteral("frmCnae"));
    setWindowTitle(QStringLiteral("Consulta a Classificação CNAE"));

    auto* prompt = new QLabel(QStringLiteral("Digite a CNAE ou parte da descrição da atividade e "
                                             "pressione o botão Consultar"),
                              this);
    m_text = new QLineEdit(this);
    prompt->setBuddy(m_text);
    m_consult = new QPushButton(QStringLiteral("Con&sultar"), this);
    m_consult->setDefault(true);
    m_list = new QTableWidget(0, 3, this);
    m_list->setAccessibleName(windowTitle());
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("CNAE"), QStringLiteral("DV"), QStringLiteral("Descrição")});
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_noResult = new QLabel(QStringLiteral("Nenhum registro encontrado !"), this);
    m_noResult->setObjectName(QStringLiteral("lblNenhum"));
    m_noResult->hide();
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    // In a dialog, a focused auto-default button takes over Enter. With that off here and on
    // Cancel, Enter in the text box keeps starting the search.
    m_ok->setAutoDefault(false);
    m_cancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancel->setAutoDefault(false);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_text, 1);
    searchRow->addWidget(m_consult);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_noResult);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_ok);
    buttonRow->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(searchRow);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttonRow);

    // textEdited leaves out changes made by code, so the clear() in consult does not read the
    // table a second time.
    connect(m_text, &QLineEdit::textEdited, this, &TfrmCnae::typed);
    connect(m_consult, &QPushButton::clicked, this, &TfrmCnae::consultText);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { done(Chosen); });
    connect(m_ok, &QPushButton::clicked, this, [this] { done(Chosen); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(Cancelled); });

    m_list->setColumnWidth(0, 60);
    m_list->setColumnWidth(1, 30);
    resize(640, 460);
}

TfrmCnae::Outcome TfrmCnae::consult()
{
    m_text->clear();
    // On a failed read the window never opens, and the outcome keeps result 0 and an empty code.
    if (!showRows(m_consultation.all()))
        return {};
    m_text->setFocus();
    Outcome outcome;
    outcome.result = exec();
    // Must be taken before the list is emptied below. It is filled in after a cancel too, so
    // callers have to look at result before using the code.
    outcome.code = currentCode();
    // The list is read again at the next consultation.
    showRows(QList<CnaeConsultation::Row>());
    return outcome;
}

// Escape and the close box arrive here. QDialog's own reject would end with 0, which consult
// reserves for a table that could not be read.
void TfrmCnae::reject()
{
    done(Cancelled);
}

// No value means the read failed and brings the error message; an empty list is a successful read
// without rows and brings none. In both cases the old rows are gone first.
bool TfrmCnae::showRows(const std::optional<QList<CnaeConsultation::Row>>& rows)
{
    m_rows = rows.value_or(QList<CnaeConsultation::Row>());
    m_noResult->hide();
    m_list->clearContents();
    m_list->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const CnaeConsultation::Row& row = m_rows[i];
        m_list->setItem(i, 0, new QTableWidgetItem(row.code));
        m_list->setItem(i, 1, new QTableWidgetItem(row.checkDigit));
        m_list->setItem(i, 2, new QTableWidgetItem(row.description));
    }
    // The first row becomes current, so OK pressed at once returns its code.
    if (!m_rows.isEmpty())
        m_list->setCurrentCell(0, 0);
    if (!rows)
        m_interaction.error(QStringLiteral("Erro na Abertura da tabela CNAE"));
    return rows.has_value();
}

void TfrmCnae::typed(const QString& text)
{
    const QString trimmed = text.trimmed();
    // An emptied box brings back the full table, undoing an earlier search.
    if (trimmed.isEmpty()) {
        showRows(m_consultation.all());
        return;
    }
    // Looks through the rows now shown, which may be a search result. Without a match the
    // selection stays where it was.
    const int row = CnaeConsultation::typeAheadRow(m_rows, trimmed);
    if (row >= 0)
        m_list->setCurrentCell(row, 0);
}

void TfrmCnae::consultText()
{
    const bool read = showRows(m_consultation.search(m_text->text()));
    // The note appears only after a successful read without rows; a failed one has already shown
    // its own message.
    m_noResult->setVisible(read && m_rows.isEmpty());
}

QString TfrmCnae::currentCode() const
{
    const int row = m_list->currentRow();
    // With an empty list the current row is -1, and the code is then empty. Otherwise the check
    // digit is appended: code 0111 with digit 3 gives 01113.
    if (row < 0 || row >= m_rows.size())
        return QString();
    return m_rows[row].code + m_rows[row].checkDigit;
}
