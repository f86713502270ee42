#include "ui/critique/ErrorListPanel.h"

#include "ui/widgets/OwnHelpKey.h"
#include "ui/widgets/PaneCycle.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

enum Role { KindRole = Qt::UserRole, SequenceRole, FieldsRole, ExplanationRole };

constexpr int visibleLines = 8;

// A round badge with a sign; the kinds only need to look different.
QIcon badge(const QColor& colour, const QString& sign)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(1, 1, 14, 14);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, sign);
    return QIcon(pixmap);
}

QIcon kindIcon(ErrorKind kind)
{
    switch (kind) {
    // Leaves the switch for the red X below, which also serves a value outside the enumeration.
    case ErrorKind::Plain:
        break;
    case ErrorKind::Confirmable:
        return badge(QColor(0xE0, 0x80, 0x00), QStringLiteral("?"));
    case ErrorKind::Justifiable:
        return badge(QColor(0x20, 0x60, 0xC0), QStringLiteral("J"));
    }
    return badge(QColor(0xC0, 0x00, 0x00), QStringLiteral("X"));
}

// What the icon shows, in words for a screen reader.
QString kindWord(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Plain:
        break;
    case ErrorKind::Confirmable:
        return QStringLiteral("Confirmável");
    case ErrorKind::Justifiable:
        return QStringLiteral("Justificável");
    }
    return QStringLiteral("Erro");
}

QIcon noErrorIcon()
{
    return badge(QColor(0x00, 0x90, 0x30), QStringLiteral("\u2713"));
}

QLabel* titleLabel(const QString& text, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

ErrorListPanel::ErrorListPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlErros"));
    m_titleBar = buildTitleBar();

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvErros"));
    m_list->setAccessibleName(QStringLiteral("Lista de Erros"));
    m_list->setAccessibleDescription(PaneCycle::hint());
    m_list->setToolTip(PaneCycle::hint());
    m_list->setColumnCount(1);
    m_list->setHeaderLabels({QStringLiteral("Validação")});
    m_list->setRootIsDecorated(false);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->installEventFilter(this);
    fitToLines();

    m_print = new QAction(QStringLiteral("Imprimir Erros"), this);
    m_print->setEnabled(false);
    m_copy = new QAction(QStringLiteral("Copiar"), this);
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_selectAll = new QAction(QStringLiteral("Selecionar tudo"), this);
    m_selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    new OwnHelpKey(m_list, [this] { requestDetail(); });
    for (QAction* action : {m_copy, m_selectAll}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        m_list->addAction(action);
    }

    connect(m_print, &QAction::triggered, this, &ErrorListPanel::printRequested);
    connect(m_copy, &QAction::triggered, this, &ErrorListPanel::copyToClipboard);
    connect(m_selectAll, &QAction::triggered, m_list, &QTreeWidget::selectAll);
    connect(m_list, &QTreeWidget::itemClicked, this, &ErrorListPanel::onItemClicked);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &ErrorListPanel::requestDetail);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addActions({m_print, m_copy, m_selectAll});
        menu.exec(m_list->viewport()->mapToGlobal(at));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_list);
}

QFrame* ErrorListPanel::buildTitleBar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("pnlTituloErros"));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, Qt::gray);
    bar->setPalette(palette);
    const QString hint = QStringLiteral("Clique aqui  para fechar a janela \"Lista de Erros\"");
    bar->setToolTip(hint);
    bar->setStatusTip(hint);
    // A QFrame has no click signal, so its presses are read in eventFilter(). The plain labels on
    // it ignore theirs, which then reach the bar.
    bar->installEventFilter(this);

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->addWidget(titleLabel(QStringLiteral(" Lista de Erros"), true, bar));
    layout->addStretch();
    layout->addWidget(
        titleLabel(QStringLiteral("[Duplo Click no Erro=Detalhes do Erro]"), false, bar));
    layout->addWidget(titleLabel(
        QStringLiteral("[Click no Erro c/botão  direito do mouse = Imprime Erros]"), false, bar));
    return bar;
}

bool ErrorListPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the highlighted line follows it, as a click does.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad. Without a current item the key
        // goes on to the tree.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentItem()) {
            onItemClicked(m_list->currentItem());
            return true;
        }
    }
    if (watched == m_titleBar && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Hidden before the signal, so a handler already finds the panel invisible.
        hide();
        Q_EMIT closedByUser();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ErrorListPanel::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&ErrorListPanel::printRequested))
        updatePrintAction();
}

void ErrorListPanel::disconnectNotify(const QMetaMethod& signal)
{
    // Called while Qt still holds its connection lock: look again afterwards.
    if (signal == QMetaMethod::fromSignal(&ErrorListPanel::printRequested))
        QMetaObject::invokeMethod(this, &ErrorListPanel::updatePrintAction, Qt::QueuedConnection);
}

void ErrorListPanel::updatePrintAction()
{
    // Asks Qt for the present connections instead of counting them, so several handlers, or one
    // connected twice, cannot leave the action in the wrong state.
    m_print->setEnabled(
        isSignalConnected(QMetaMethod::fromSignal(&ErrorListPanel::printRequested)));
}

void ErrorListPanel::clearLines()
{
    m_list->clear();
    m_lastClicked.reset();
    fitToLines();
}

// Room for eight lines, whatever height the panel is given; fewer lines take
// only the room they need and leave the rest to the chapter.
void ErrorListPanel::fitToLines()
{
    const int lineHeight =
        qMax(m_list->fontMetrics().height(), style()->pixelMetric(QStyle::PM_SmallIconSize)) + 4;
    const int lines = m_list->topLevelItemCount();
    const int height = m_list->header()->sizeHint().height() +
                       qBound(1, lines, visibleLines) * lineHeight + 2 * m_list->frameWidth();
    m_list->setMinimumHeight(height);
    m_list->setMaximumHeight(lines < visibleLines ? height : QWIDGETSIZE_MAX);
}

void ErrorListPanel::clear()
{
    clearLines();
    m_holdsErrors = false;
}

void ErrorListPanel::showResult(const CritiqueRun::Result& result,
                                const QList<ErrorExplanation>& explanations)
{
    if (!result.foundErrors()) {
        showNoErrors();
        return;
    }
    clearLines();
    m_holdsErrors = true;
    for (qsizetype i = 0; i < result.lines.size(); ++i) {
        const ErrorLine& line = result.lines.at(i);
        auto* item = new QTreeWidgetItem(m_list, {line.text});
        if (i < explanations.size()) {
            item->setToolTip(0, explanations.at(i).oneLine());
            item->setData(0, ExplanationRole, explanations.at(i).lines());
        }
        item->setForeground(0, Qt::red);
        item->setIcon(0, kindIcon(line.kind));
        item->setData(0, Qt::AccessibleTextRole,
                      kindWord(line.kind) + QStringLiteral(": ") + line.text.trimmed());
        item->setData(0, KindRole, int(line.kind));
        item->setData(0, SequenceRole, line.sequence);
        item->setData(0, FieldsRole, line.fields);
    }
    fitToLines();
}

void ErrorListPanel::showNoErrors()
{
    clearLines();
    m_holdsErrors = false;
    auto* item = new QTreeWidgetItem(m_list, {noErrorText});
    item->setForeground(0, Qt::blue);
    item->setIcon(0, noErrorIcon());
    fitToLines();
}

ErrorLine ErrorListPanel::lineAt(const QTreeWidgetItem* item) const
{
    ErrorLine line;
    line.text = item->text(0);
    line.kind = ErrorKind(item->data(0, KindRole).toInt());
    line.sequence = item->data(0, SequenceRole).toInt();
    line.fields = item->data(0, FieldsRole).toStringList();
    return line;
}

QStringList ErrorListPanel::explanationAt(const QTreeWidgetItem* item)
{
    return item->data(0, ExplanationRole).toStringList();
}

void ErrorListPanel::onItemClicked(QTreeWidgetItem* item)
{
    // Building a selection with Ctrl or Shift follows nothing, and m_lastClicked keeps the line
    // clicked before.
    if (m_list->selectedItems().size() > 1 || !m_holdsErrors)
        return;
    m_lastClicked = lineAt(item);
    // The reference points into m_lastClicked, so a receiver that needs the line later must copy
    // it.
    Q_EMIT lineClicked(*m_lastClicked);
}

void ErrorListPanel::requestDetail()
{
    if (m_holdsErrors && m_lastClicked)
        Q_EMIT detailRequested(*m_lastClicked);
}

QString ErrorListPanel::copyText() const
{
    QString text;
    const auto add = [&text](const QTreeWidgetItem* item) {
        text += item->text(0) + QStringLiteral("\r\n");
    };
    // The current item can exist without being selected, for instance after Ctrl and a click have
    // deselected it.
    if (m_list->selectedItems().isEmpty()) {
        if (const QTreeWidgetItem* focused = m_list->currentItem())
            add(focused);
        return text;
    }
    // Walks the rows because selectedItems() promises no order. Rows 0 and 2 with texts A and C
    // give "A\r\nC\r\n", whichever was picked first.
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        if (const QTreeWidgetItem* item = m_list->topLevelItem(row); item->isSelected())
            add(item);
    }
    return text;
}

void ErrorListPanel::copyToClipboard()
{
    // With no line selected or focused, the clipboard receives an empty text.
    QApplication::clipboard()->setText(copyText());
}
