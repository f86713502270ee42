/*
 * Shows the code of the error being followed and offers buttons to step through its fields,
 * justify it or confirm it. Clicks are only passed on as signals, and the bar keeps no position of
 * its own, so its owner calls setError() whenever the error or the position changes.
 */
#include "ui/critique/ErrorBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ErrorBar::ErrorBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlBarraErro"));
    setAccessibleName(QStringLiteral("Erro em acompanhamento"));
    setFixedHeight(30);

    m_code = new QLabel(this);
    m_code->setFrameShape(QFrame::Box);
    // A changed copy of the label's own font keeps its family and size.
    QFont bold = m_code->font();
    bold.setBold(true);
    m_code->setFont(bold);
    QPalette palette = m_code->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    m_code->setPalette(palette);

    // The hint serves as tooltip and status bar text; an empty one shows neither.
    const auto button = [this](const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        return b;
    };
    m_previous = button(QStringLiteral("<<< Anterior"),
                        QStringLiteral("Campo anterior referente ao erro selecionado"));
    m_next = button(QStringLiteral("Próximo >>>"),
                    QStringLiteral("Próximo campo referente ao erro selecionado"));
    m_justify = button(QStringLiteral("Justifique"), QString());
    m_confirm = button(QStringLiteral("Confirma?"), QString());
    connect(m_previous, &QPushButton::clicked, this, &ErrorBar::previousRequested);
    connect(m_next, &QPushButton::clicked, this, &ErrorBar::nextRequested);
    connect(m_justify, &QPushButton::clicked, this, &ErrorBar::justifyRequested);
    connect(m_confirm, &QPushButton::clicked, this, &ErrorBar::confirmRequested);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_code);
    for (QPushButton* b : {m_previous, m_next, m_justify, m_confirm})
        layout->addWidget(b);
    layout->addStretch();
}

// Positions count from 1. At 1 of 3 only the next button works, at 3 of 3 only the previous one,
// and at 0 of 3 the next one. A kind that is neither justifiable nor confirmable disables both
// answers.
void ErrorBar::setError(const QString& code, ErrorKind kind, int position, int count)
{
    m_code->setText(QStringLiteral("Erro:") + code);
    m_justify->setEnabled(kind == ErrorKind::Justifiable);
    m_confirm->setEnabled(kind == ErrorKind::Confirmable);
    // A single field has nowhere to move to.
    const bool moves = count > 1;
    m_previous->setEnabled(moves && position > 1);
    m_next->setEnabled(moves && (position <= 1 || position < count));
}
