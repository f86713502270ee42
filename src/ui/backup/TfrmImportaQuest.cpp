#include "TfrmImportaQuest.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Lines appended between two looks at the event queue, so a large batch does
// not freeze the window while it is laid out.
constexpr qsizetype sliceLines = 2000;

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
    m_memoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pbImportacao"));
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_btnFechar->setObjectName(QStringLiteral("btnFechar"));
    m_btnFechar->setEnabled(false);
    connect(m_btnFechar, &QPushButton::clicked, this, &QWidget::close);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_btnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memoLog, 1);
    layout->addLayout(bottom);
}

void TfrmImportaQuest::appendLog(const QStringList& lines)
{
    for (qsizetype first = 0; first < lines.size(); first += sliceLines) {
        QString text = lines.mid(first, sliceLines).join(u'\n');
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        m_memoLog->appendPlainText(text);
        if (first + sliceLines < lines.size())
            QCoreApplication::processEvents();
    }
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
