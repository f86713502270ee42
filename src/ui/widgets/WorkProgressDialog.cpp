/*
 * Shows a progress bar in a dialog that refuses to close until finish clears the running flag.
 */
#include "ui/widgets/WorkProgressDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

WorkProgressDialog::WorkProgressDialog(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_text(new QLabel(QStringLiteral("Aguarde..."), this)), m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmProgresso"));
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    // An empty range makes the bar show activity without a measure.
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    setMinimumWidth(360);
}

void WorkProgressDialog::setStep(const QString& text, int done, int count)
{
    m_text->setText(text);
    // The range comes first, as QProgressBar ignores a value outside it.
    m_bar->setRange(0, count);
    m_bar->setValue(done);
}

void WorkProgressDialog::finish()
{
    // Cleared before close, which closeEvent would otherwise ignore.
    m_running = false;
    close();
    // Deletion waits for the event loop; the dialog must have been created with new.
    deleteLater();
}

void WorkProgressDialog::reject()
{
    if (!m_running)
        QDialog::reject();
}

void WorkProgressDialog::closeEvent(QCloseEvent* event)
{
    if (m_running)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
