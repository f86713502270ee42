#include "TfrmImportaQuest.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

// Lines appended between two looks at the event queue, so a large batch does
// not freeze the window while it is laid out.
constexpr qsizetype sliceLines = 2000;

// The value messages in the colour of a warning.
class ValueLines : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override
    {
        if (!TfrmImportaQuest::reportsValue(text))
            return;
        QTextCharFormat format;
        format.setForeground(QColor(0xb0, 0x10, 0x10));
        format.setFontWeight(QFont::Bold);
        setFormat(0, int(text.size()), format);
    }
};

} // namespace

TfrmImportaQuest::TfrmImportaQuest(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmImportaQuest"));
    setWindowTitle(QStringLiteral("Importação de questionário"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 520);

    m_memoLog = new QPlainTextEdit(this);
    m_memoLog->setObjectName(QStringLiteral("memoLog"));
    m_memoLog->setReadOnly(true);
    // A log is never undone; the undo history would double the memory of a long log.
    m_memoLog->setUndoRedoEnabled(false);
    // The window widens to the longest line as far as the screen allows;
    // beyond that a line wraps rather than being cut.
    m_memoLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    new ValueLines(m_memoLog->document());
    m_onlyValues = new QCheckBox(u"Mostrar somente os valores recusados ou alterados"_s, this);
    m_onlyValues->setObjectName(u"chkSomenteValores"_s);
    connect(m_onlyValues, &QCheckBox::toggled, this, [this] { showLines(0); });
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

bool TfrmImportaQuest::reportsValue(const QString& line)
{
    // Every message of the value check starts so; a truncation goes on with its cut value.
    return line.startsWith(u"   Dados na posição "_s) || line.startsWith(u" - Valor truncado: "_s);
}

void TfrmImportaQuest::appendLog(const QStringList& lines)
{
    for (qsizetype first = 0; first < lines.size(); first += sliceLines) {
        QString text = lines.mid(first, sliceLines).join(u'\n');
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        const int firstBlock =
            m_memoLog->document()->isEmpty() ? 0 : m_memoLog->document()->blockCount();
        m_memoLog->appendPlainText(text);
        if (m_onlyValues->isChecked())
            showLines(firstBlock);
        fitToLines(text.split(u'\n'));
        if (first + sliceLines < lines.size())
            QCoreApplication::processEvents();
    }
}

// All lines, or the value lines alone, from the given block on.
void TfrmImportaQuest::showLines(int firstBlock)
{
    QTextDocument* document = m_memoLog->document();
    const bool only = m_onlyValues->isChecked();
    for (QTextBlock block = document->findBlockByNumber(firstBlock); block.isValid();
         block = block.next())
        block.setVisible(!only || reportsValue(block.text()));
    const QTextBlock from = document->findBlockByNumber(firstBlock);
    document->markContentsDirty(from.position(), document->characterCount() - from.position());
    m_memoLog->viewport()->update();
}

void TfrmImportaQuest::fitToLines(const QStringList& lines)
{
    const QFontMetrics metrics(m_memoLog->font());
    int widest = m_widestLine;
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    if (widest <= m_widestLine)
        return;
    m_widestLine = widest;
    // The window's margins, the log's frame, scroll bar and text margins.
    const QMargins margins = layout()->contentsMargins();
    const int around = margins.left() + margins.right() + 2 * m_memoLog->frameWidth() +
                       m_memoLog->verticalScrollBar()->sizeHint().width() +
                       2 * int(m_memoLog->document()->documentMargin()) +
                       metrics.averageCharWidth();
    const QScreen* screen = this->screen();
    const int room = screen ? screen->availableGeometry().width() : width();
    const int wanted = qMin(room, m_widestLine + around);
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
    m_running = running;
    m_btnFechar->setEnabled(!running);
}

void TfrmImportaQuest::closeEvent(QCloseEvent* event)
{
    if (m_running)
        event->ignore();
    else
        QWidget::closeEvent(event);
}
