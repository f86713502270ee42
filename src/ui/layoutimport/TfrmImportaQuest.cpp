#include "ui/layoutimport/TfrmImportaQuest.h"

#include "ui/layoutimport/ImportLogModel.h"
#include "ui/widgets/EscapeCloses.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

constexpr int followInterval = 200;

// Copy takes every chosen line, in the log's order, not only the current one.
class LogView : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->matches(QKeySequence::Copy)) {
            QTableView::keyPressEvent(event);
            return;
        }
        QModelIndexList chosen = selectionModel()->selectedRows();
        std::sort(chosen.begin(), chosen.end());
        QStringList text;
        for (const QModelIndex& index : std::as_const(chosen))
            text << index.data().toString();
        QApplication::clipboard()->setText(text.join(u'\n'));
        event->accept();
    }
};

} // namespace

TfrmImportaQuest::TfrmImportaQuest(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmImportaQuest"));
    setWindowTitle(QStringLiteral("Importação de questionário"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 520);

    m_log = new ImportLogModel(this);
    m_memoLog = new LogView(this);
    m_memoLog->setObjectName(QStringLiteral("memoLog"));
    m_memoLog->setAccessibleName(QStringLiteral("Mensagens da importação"));
    m_memoLog->setModel(m_log);
    // One column as wide as the longest line, rows of one fixed height: the
    // view lays out nothing per line, however many millions come.
    m_memoLog->horizontalHeader()->hide();
    m_memoLog->verticalHeader()->hide();
    m_memoLog->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_memoLog->verticalHeader()->setMinimumSectionSize(0);
    m_memoLog->verticalHeader()->setDefaultSectionSize(lineHeight());
    m_memoLog->setShowGrid(false);
    m_memoLog->setWordWrap(false);
    m_memoLog->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_memoLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_memoLog->setTextElideMode(Qt::ElideNone);
    m_memoLog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_memoLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_follow = new QTimer(this);
    m_follow->setSingleShot(true);
    m_follow->setInterval(followInterval);
    connect(m_follow, &QTimer::timeout, m_memoLog, &QAbstractItemView::scrollToBottom);

    m_onlyValues =
        new QCheckBox(QStringLiteral("Mostrar somente os valores recusados ou alterados"), this);
    m_onlyValues->setObjectName(QStringLiteral("chkSomenteValores"));
    connect(m_onlyValues, &QCheckBox::toggled, m_log, &ImportLogModel::setOnlyValues);
    // A reset model gives the view its columns anew.
    connect(m_log, &QAbstractItemModel::modelReset, this, &TfrmImportaQuest::fitColumn);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pbImportacao"));
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_btnFechar->setObjectName(QStringLiteral("btnFechar"));
    m_btnFechar->setEnabled(false);
    connect(m_btnFechar, &QPushButton::clicked, this, &QWidget::close);
    // As "Fechar": refused while the import runs.
    closeOnEscape(*this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_onlyValues);
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_btnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memoLog, 1);
    layout->addLayout(bottom);
    centreOnParent();
}

void TfrmImportaQuest::appendLog(const ImportLogLines& lines)
{
    // Following the end as a text area does, unless the user scrolled up to read.
    const QScrollBar* bar = m_memoLog->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    m_log->append(lines);
    fitToLongestLine();
    // Scrolling lays out every line at once: a few times a second is enough to follow.
    if (atEnd && !m_follow->isActive())
        m_follow->start();
}

// The window widens to the longest line as far as the screen allows; beyond
// that the log scrolls sideways.
void TfrmImportaQuest::fitToLongestLine()
{
    const QString longest = m_log->longestLine();
    if (longest == m_longestShown)
        return;
    m_longestShown = longest;
    fitColumn();
    QFont bold = m_memoLog->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QMargins margins = layout()->contentsMargins();
    const int around = margins.left() + margins.right() + 2 * m_memoLog->frameWidth() +
                       m_memoLog->verticalScrollBar()->sizeHint().width() +
                       4 * metrics.averageCharWidth();
    const QScreen* screen = this->screen();
    const int room = screen ? screen->availableGeometry().width() : width();
    const int wanted = qMin(room, metrics.horizontalAdvance(longest) + around);
    if (wanted <= width())
        return;
    resize(wanted, height());
    centreOnParent();
}

// The log's one column is as wide as its longest line, measured bold.
void TfrmImportaQuest::fitColumn()
{
    QFont bold = m_memoLog->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    m_memoLog->horizontalHeader()->resizeSection(0, metrics.horizontalAdvance(m_longestShown) +
                                                        4 * metrics.averageCharWidth());
}

// A line's height, bold as the value lines are, with the item's margins.
int TfrmImportaQuest::lineHeight() const
{
    QFont bold = m_memoLog->font();
    bold.setBold(true);
    const int margin =
        m_memoLog->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, m_memoLog);
    return QFontMetrics(bold).height() + 2 * margin;
}

void TfrmImportaQuest::centreOnParent()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect over = owner      ? owner->frameGeometry()
                       : screen() ? screen()->availableGeometry()
                                  : QRect();
    if (over.isEmpty())
        return;
    QRect placed(QPoint(), frameGeometry().size());
    placed.moveCenter(over.center());
    if (const QScreen* screen = this->screen())
        placed.moveLeft(qMax(screen->availableGeometry().left(), placed.left()));
    move(placed.topLeft());
}

void TfrmImportaQuest::setProgress(int done, int total)
{
    m_progress->setRange(0, qMax(total, 1));
    m_progress->setValue(total > 0 ? done : 1);
}

void TfrmImportaQuest::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    m_btnFechar->setEnabled(!running);
    // Held input is a modality, which a shown window only takes or gives up
    // when shown again; the geometry is kept across.
    const bool shown = isVisible();
    const QRect geometry = this->geometry();
    if (shown)
        hide();
    setWindowModality(running ? Qt::WindowModal : Qt::NonModal);
    if (shown) {
        setGeometry(geometry);
        show();
    }
}

void TfrmImportaQuest::closeEvent(QCloseEvent* event)
{
    if (m_running)
        event->ignore();
    else
        QWidget::closeEvent(event);
}
