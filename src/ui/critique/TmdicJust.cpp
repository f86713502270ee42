#include "ui/critique/TmdicJust.h"

#include "core/app/Interaction.h"
#include "core/critique/ErrorDetail.h"
#include "core/critique/Justifications.h"
#include "core/session/TDmquestionario.h"
#include "formats/table/QuestionnaireColumns.h"
#include "ui/critique/TfrmJust.h"
#include "ui/widgets/StoredLengthLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

const QString writeFailure = QStringLiteral("Erro de gravação na tabela InfJust");

} // namespace

TmdicJust::TmdicJust(TDmquestionario& dm, Interaction& interaction, const QString& surveyYear,
                     const std::optional<CnpjRoot>& company, QWidget* parent)
    : QWidget(parent), m_dm(dm), m_interaction(interaction), m_year(surveyYear), m_company(company)
{
    setObjectName(QStringLiteral("TmdicJust"));
    const QString heading = QStringLiteral("Justificativas dos erros da Pesquisa");
    setWindowTitle(heading);

    auto* title = new QLabel(heading, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvJust"));
    m_list->setAccessibleName(heading);
    m_list->setHeaderLabels({QStringLiteral("Nº Justificativa"), QStringLiteral("Descrição")});
    m_list->setRootIsDecorated(false);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    m_label = new QLabel(this);
    auto* detailGroup = new QGroupBox(QStringLiteral("Informações Detalhadas do Erro"), this);
    m_detail = new QPlainTextEdit(detailGroup);
    m_detail->setReadOnly(true);
    auto* detailLayout = new QVBoxLayout(detailGroup);
    detailLayout->addWidget(m_detail);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("mmJustificativa"));
    m_text->setAccessibleName(QStringLiteral("Justificativa"));
    limitStoredLength(m_text, Justifications::textSize, Justifications::storedForm);

    m_delete = new QPushButton(QStringLiteral("Apagar Justificativa"), this);

    for (QWidget* w : {static_cast<QWidget*>(m_list), static_cast<QWidget*>(m_detail),
                       static_cast<QWidget*>(m_text)})
        w->installEventFilter(this);
    // The boxes offer no menu of their own, nor the chapter's.
    m_detail->setContextMenuPolicy(Qt::PreventContextMenu);
    m_text->setContextMenuPolicy(Qt::PreventContextMenu);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TmdicJust::onSelectionChanged);
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            m_changed = true;
    });
    connect(m_delete, &QPushButton::clicked, this, &TmdicJust::deleteCurrent);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_list, 2);
    layout->addWidget(m_label);
    layout->addWidget(detailGroup, 1);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_delete, 0, Qt::AlignLeft);

    open();
}

void TmdicJust::open()
{
    clearBoxes();
    const std::optional<QList<Row>> rows = reopenRows();
    if (!rows)
        return;
    const QSignalBlocker quiet(m_list);
    for (const Row& row : *rows)
        new QTreeWidgetItem(m_list, {row.code, row.message});
    m_changed = false;
}

std::optional<QList<TmdicJust::Row>> TmdicJust::reopenRows()
{
    DataSet& just = m_dm.QryJust();
    if (!m_company || !CompanyRecords::openJustificationsByCode(just, *m_company)) {
        m_interaction.error(QStringLiteral("Não foi possível abrir a tabela de Justificativas!!"));
        return std::nullopt;
    }
    QList<Row> rows;
    for (just.first(); !just.atEnd(); just.next())
        rows.append({just.text(QuestionnaireColumns::CODERRO),
                     just.text(QuestionnaireColumns::JUSTERRO),
                     just.text(QuestionnaireColumns::MSGERRO)});
    return rows;
}

void TmdicJust::onSelectionChanged()
{
    // With nothing selected the boxes keep showing m_code, which stays current.
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    // m_code still names the line being left. With 12 edited and 15 clicked, the text is stored
    // under 12 and only then is 15 shown; if the write fails, 12 is selected again and 15 is never
    // loaded.
    if (m_changed && !storeText()) {
        // The box still holds the current code's text: keep its line selected.
        selectItem(itemOf(m_code));
        return;
    }
    showCode(selected.first()->text(0));
}

bool TmdicJust::storeText()
{
    if (writeText())
        return true;
    m_interaction.error(writeFailure);
    return false;
}

bool TmdicJust::writeText()
{
    if (m_code.isEmpty())
        return true;
    const QString text = Justifications::storedForm(m_text->toPlainText());
    if (!m_company || !Justifications(m_dm.companyRecords()).updateText(*m_company, m_code, text))
        return false;
    m_changed = false;
    m_dm.justificationsWritten();
    return true;
}

// Replaces the box's content and resets m_changed, so any edit has to be stored or given up before
// the call.
void TmdicJust::showCode(const QString& code)
{
    // Unread, the text would show blank and a later store would wipe it.
    const std::optional<QList<Row>> rows = reopenRows();
    if (!rows) {
        // Emptying m_code also disarms writeText and deleteCurrent until a line is shown again.
        clearBoxes();
        return;
    }
    // A code without a row shows an empty text; if several rows carry it, the last one read wins.
    QString text;
    for (const Row& row : *rows) {
        if (row.code == code)
            text = row.text;
    }
    m_code = code;
    m_label->setText(QStringLiteral("Justificativa para o Erro ") + code);
    m_delete->setToolTip(QStringLiteral("Apaga a Jusitificativa do Erro ") + code);
    m_detail->setPlainText(errorDetail(code, m_year));
    m_loading = true;
    m_text->setPlainText(Justifications::boxForm(text));
    m_loading = false;
    m_changed = false;
}

void TmdicJust::clearBoxes()
{
    m_code.clear();
    m_label->clear();
    m_delete->setToolTip(QString());
    m_detail->clear();
    m_loading = true;
    m_text->clear();
    m_loading = false;
    m_changed = false;
}

void TmdicJust::deleteCurrent()
{
    if (m_code.isEmpty() || deleteJustification(m_code) != Deletion::Done)
        return;
    if (m_list->topLevelItemCount() > 0)
        choose(m_list->topLevelItem(0));
    else
        clearBoxes();
    // Called for its effect on QryJust, not its result: when the last line was deleted, nothing
    // else has reread the table since.
    reopenRows();
}

TmdicJust::Deletion TmdicJust::deleteJustification(QString code)
{
    if (!m_interaction.confirmation(QStringLiteral("Confirma a exclusão da justificativa ") + code +
                                        QStringLiteral("?"),
                                    Interaction::DefaultAnswer::No))
        return Deletion::Refused;
    if (!m_company || !Justifications(m_dm.companyRecords()).remove(*m_company, code)) {
        m_interaction.error(writeFailure);
        return Deletion::Failed;
    }
    m_dm.justificationsWritten();
    if (code == m_code)
        clearBoxes();
    const QSignalBlocker quiet(m_list);
    delete itemOf(code);
    return Deletion::Done;
}

bool TmdicJust::leaveCheck()
{
    // An unchanged text is already stored as it reads.
    if (m_changed && !storeText())
        return true;
    // Read after the store above, so a text just blanked is found here. With texts "ok", blank,
    // blank, the second and third are asked about in turn; refusing the third returns false with
    // that line shown and the second already deleted. Only a refusal holds the user back: after a
    // failed store, read or deletion the error is shown and the leave goes on.
    const std::optional<QList<Row>> rows = reopenRows();
    if (!rows)
        return true;
    for (const Row& row : *rows) {
        if (!row.text.trimmed().isEmpty())
            continue;
        choose(itemOf(row.code));
        switch (deleteJustification(row.code)) {
        case Deletion::Done:
            continue;
        case Deletion::Refused:
            m_text->setFocus();
            return false;
        case Deletion::Failed:
            return true;
        }
    }
    return true;
}

QTreeWidgetItem* TmdicJust::itemOf(const QString& code) const
{
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        if (m_list->topLevelItem(row)->text(0) == code)
            return m_list->topLevelItem(row);
    }
    return nullptr;
}

void TmdicJust::selectItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentItem(item);
    item->setSelected(true);
}

void TmdicJust::choose(QTreeWidgetItem* item)
{
    if (!item)
        return;
    selectItem(item);
    showCode(item->text(0));
}

bool TmdicJust::eventFilter(QObject* watched, QEvent* event)
{
    // The text is written as soon as its box is left; a failure keeps it
    // changed, so the next leave, line or chapter writes it again and tells.
    if (watched == m_text && event->type() == QEvent::FocusOut && m_changed)
        writeText();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+V cannot bring in text from elsewhere, Ctrl+C copies only what is selected here.
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_C || key->key() == Qt::Key_V))
            QApplication::clipboard()->clear();
    }
    // The base filter lets the key through, so the widget still acts on it: Ctrl+C fills the
    // emptied clipboard with its own selection, and Ctrl+V finds nothing to paste.
    return QWidget::eventFilter(watched, event);
}
