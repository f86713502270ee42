/*
 * Lists the open questionnaire's changes in a modal dialog where the user can narrow, print or
 * undo them. Everything turns on refresh(), which reads the lines the filters let through into
 * m_lines and builds one row per line in the same order. A row number is therefore an index into
 * m_lines, and both selectionChanged() and undoSelected() rely on that, so sorting the view alone
 * would make them pick the wrong change. The first reading runs before the filters are filled,
 * because the list of fields is gathered from it.
 */
#include "ui/history/TfrmHistorico.h"

#include "core/app/Interaction.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/history/HistoryCommands.h"
#include "ui/printing/PrintCommands.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

// The entry for no filter. It is added without item data, so currentData().toString() gives an
// empty string for it.
const QString everything = QStringLiteral("Todos");

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(name);
    // The mnemonic mark is only for display: "&Desfazer" is announced as "Desfazer".
    pushButton->setAccessibleName(QString(caption).remove(u'&'));
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter pressed in a filter or
    // in the list could set off an undo.
    pushButton->setAutoDefault(false);
    return pushButton;
}

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The buddy makes the label's mnemonic work: Alt+A on "C&apítulo:" moves the focus to the
    // chapter list.
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The order of the steps matters. refresh() first reads with empty combo boxes, which means no
// filter, and fillFilters() then takes the fields from m_lines. The signals are connected only
// afterwards, since adding the first entry to a combo box already changes its current index and
// would read the history again. For the same reason a field chosen by fillFilters() goes
// unnoticed, and the last refresh() applies it.
TfrmHistorico::TfrmHistorico(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                             const QString& field)
    : QDialog(&window), m_window(window), m_dm(dm), m_interaction(interaction)
{
    setObjectName(QStringLiteral("FrmHistorico"));
    setWindowTitle(caption);
    buildLayout();
    refresh();
    fillFilters(field);
    connect(m_chapter, &QComboBox::currentIndexChanged, this, &TfrmHistorico::refresh);
    connect(m_field, &QComboBox::currentIndexChanged, this, &TfrmHistorico::refresh);
    connect(m_sincePackage, &QCheckBox::toggled, this, &TfrmHistorico::refresh);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TfrmHistorico::selectionChanged);
    connect(m_undo, &QPushButton::clicked, this, &TfrmHistorico::undoSelected);
    // m_lines is read at the moment of the click, so the printout follows the filters as they
    // stand then.
    connect(m_print, &QPushButton::clicked, this,
            [this] { PrintCommands::printHistory(m_window, m_dm, m_interaction, m_lines); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    if (!field.isEmpty())
        refresh();
}

void TfrmHistorico::buildLayout()
{
    setModal(true);
    m_chapter = new QComboBox(this);
    m_chapter->setObjectName(QStringLiteral("cbCapitulo"));
    m_chapter->setAccessibleName(QStringLiteral("Capítulo"));
    m_field = new QComboBox(this);
    m_field->setObjectName(QStringLiteral("cbCampo"));
    m_field->setAccessibleName(QStringLiteral("Campo"));
    // Chapter titles and field labels are long: the lists open wider than they stand, so the
    // window still fits a small screen.
    for (QComboBox* filter : {m_chapter, m_field}) {
        filter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        filter->setMinimumContentsLength(30);
    }
    m_sincePackage = new QCheckBox(QStringLiteral("desde a gravação do último &pacote"), this);
    m_sincePackage->setObjectName(QStringLiteral("chkDesdePacote"));
    m_sincePackage->setAccessibleName(QStringLiteral("desde a gravação do último pacote"));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvHistorico"));
    m_list->setAccessibleName(caption);
    m_list->setHeaderLabels({QStringLiteral("Data e hora"), QStringLiteral("Capítulo"),
                             QStringLiteral("Item"), QStringLiteral("Valor anterior"),
                             QStringLiteral("Valor novo"), QStringLiteral("Máquina")});
    m_list->setRootIsDecorated(false);
    // With equal heights promised, the view need not measure each row of a long history.
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The first column is measured with a sample timestamp in the list's own font, plus 16 pixels
    // of room, so that a larger font does not cut the time off.
    m_list->setColumnWidth(
        0, m_list->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 16);
    m_list->setColumnWidth(1, 60);
    m_list->setColumnWidth(2, 330);
    m_list->setColumnWidth(3, 110);
    m_list->setColumnWidth(4, 110);

    m_undo = button(QStringLiteral("btnDesfazer"), QStringLiteral("&Desfazer"), this);
    m_print = button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), this);
    m_close = button(QStringLiteral("btnFechar"), QStringLiteral("&Fechar"), this);

    auto* filters = new QGridLayout;
    filters->addWidget(labelFor(QStringLiteral("C&apítulo:"), m_chapter, this), 0, 0);
    filters->addWidget(m_chapter, 0, 1);
    filters->addWidget(labelFor(QStringLiteral("Ca&mpo:"), m_field, this), 0, 2);
    filters->addWidget(m_field, 0, 3);
    // The box starts under the chapter list and spans columns 1 to 3.
    filters->addWidget(m_sincePackage, 1, 1, 1, 3);
    filters->setColumnStretch(3, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_undo, m_print, m_close})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(body);
    resize(960, 480);
}

// The fields come from the whole history, which the window has just listed.
void TfrmHistorico::fillFilters(const QString& field)
{
    m_chapter->addItem(everything);
    for (const OutlineLine& line : VariableCatalogue::outline()) {
        if (line.level == OutlineLevel::Chapter && !line.chapterCode.isEmpty())
            m_chapter->addItem(line.chapterCode + QStringLiteral(" - ") + line.text,
                               line.chapterCode);
    }
    m_field->addItem(everything);
    QStringList fields;
    for (const HistoryLines::Line& line : std::as_const(m_lines)) {
        // Each field is listed once, and only entries that changed a value count.
        if (line.entry.isValueChange() && !fields.contains(line.entry.field))
            fields << line.entry.field;
    }
    // The field asked for may have no changes yet. It still gets an entry, otherwise findData()
    // below would give -1 and leave the combo box with nothing chosen.
    if (!field.isEmpty() && !fields.contains(field))
        fields << field;
    fields.sort();
    for (const QString& name : std::as_const(fields)) {
        // An entry holding nothing but the field name is enough to get the field's label from
        // describe().
        HistoryEntry entry;
        entry.field = name;
        m_field->addItem(name + QStringLiteral(" - ") + HistoryLines::describe(entry).item, name);
    }
    if (!field.isEmpty())
        m_field->setCurrentIndex(m_field->findData(field));
    // Opened, a list shows its entries whole.
    for (QComboBox* filter : {m_chapter, m_field})
        filter->view()->setMinimumWidth(filter->view()->sizeHintForColumn(0) + 24);
}

bool TfrmHistorico::refresh()
{
    m_list->clear();
    m_lines.clear();
    const std::optional<CnpjRoot> root = m_window.currentCompany();
    // The visible text is not used here: the filter takes the item data, which is the bare chapter
    // code or field name.
    const HistoryLines::Filter filter{m_chapter->currentData().toString(),
                                      m_field->currentData().toString(),
                                      m_sincePackage->isChecked()};
    // Without an open company nothing is read, and the result is treated like a failed reading:
    // the user is told, the list stays empty and the caller gets false.
    const auto lines =
        root ? HistoryLines::read(m_dm.companyRecords(), *root, filter) : std::nullopt;
    if (!lines) {
        m_interaction.error(QStringLiteral("Não foi possível abrir a tabela InfHist"));
        // With m_lines empty this turns both "Desfazer" and "Imprimir" off.
        selectionChanged();
        return false;
    }
    m_lines = *lines;
    QList<QTreeWidgetItem*> items;
    items.reserve(m_lines.size());
    for (const HistoryLines::Line& line : std::as_const(m_lines))
        items << new QTreeWidgetItem(QStringList{line.time, line.chapter, line.item, line.before,
                                                 line.after, line.entry.machine});
    m_list->addTopLevelItems(items);
    if (!items.isEmpty())
        m_list->setCurrentItem(items.first());
    // Called explicitly because an empty result selects no row and so may send no signal, yet the
    // buttons must still be brought up to date.
    selectionChanged();
    return true;
}

void TfrmHistorico::selectionChanged()
{
    const int row = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    // The row is checked against m_lines because refresh() empties and fills the list and m_lines
    // in separate steps, and a selection signal can arrive between them.
    m_undo->setEnabled(row >= 0 && row < m_lines.size() && m_lines[row].undoable());
    m_print->setEnabled(!m_lines.isEmpty());
}

void TfrmHistorico::undoSelected()
{
    const int row = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    // The method is public and can be called without the button, so it repeats the conditions
    // under which the button is enabled.
    if (row < 0 || row >= m_lines.size() || !m_lines[row].undoable())
        return;
    // The entry is handed over as a reference into m_lines, so the lines may be read again only
    // after undo() has returned. When it fails the list stays as it was.
    if (HistoryCommands::undo(m_window, m_dm, m_lines[row].entry))
        refresh();
}
