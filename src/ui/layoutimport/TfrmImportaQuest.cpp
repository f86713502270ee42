#include "ui/layoutimport/TfrmImportaQuest.h"

#include "ui/layoutimport/ImportLogModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

constexpr int followInterval = 200;

// The view takes one size for every line (it lays out only what it shows):
// the size of the longest line, so no line is cut and the view scrolls
// sideways to its end. Measured bold, as the value lines are.
class LongestLineSize : public QStyledItemDelegate
{
public:
    LongestLineSize(const ImportLogModel& log, QObject* parent)
        : QStyledItemDelegate(parent), m_log(log)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem longest = option;
        initStyleOption(&longest, index);
        longest.text = m_log.longestLine();
        longest.font.setBold(true);
        longest.fontMetrics = QFontMetrics(longest.font);
        const QWidget* view = longest.widget;
        const QStyle* style = view ? view->style() : QApplication::style();
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &longest, QSize(), view);
    }

private:
    const ImportLogModel& m_log;
};

// Copy takes every chosen line, in the log's order, not only the current one.
class LogView : public QListView
{
public:
    using QListView::QListView;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->matches(QKeySequence::Copy)) {
            QListView::keyPressEvent(event);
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
    m_memoLog->setModel(m_log);
    m_memoLog->setUniformItemSizes(true);
    m_memoLog->setItemDelegate(new LongestLineSize(*m_log, m_memoLog));
    m_memoLog->setTextElideMode(Qt::ElideNone);
    m_memoLog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_memoLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_follow = new QTimer(this);
    m_follow->setSingleShot(true);
    m_follow->setInterval(followInterval);
    connect(m_follow, &QTimer::timeout, m_memoLog, &QListView::scrollToBottom);

    m_onlyValues =
        new QCheckBox(QStringLiteral("Mostrar somente os valores recusados ou alterados"), this);
    m_onlyValues->setObjectName(QStringLiteral("chkSomenteValores"));
    connect(m_onlyValues, &QCheckBox::toggled, m_log, &ImportLogModel::setOnlyValues);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pbImportacao"));
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_btnFechar->setObjectName(QStringLiteral("btnFechar"));
    m_btnFechar->setEnabled(false);
    connect(m_btnFechar, &QPushButton::clicked, this, &QWidget::close);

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
