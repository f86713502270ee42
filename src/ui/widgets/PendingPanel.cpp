/*
 * Shows the pending count as a clickable label. Requests start a single-shot timer, whose timeout
 * calls the counter and displays its result; a direct refresh takes the same path at once.
 */
#include "ui/widgets/PendingPanel.h"

#include <QMouseEvent>

namespace
{

QString clickHint()
{
    return QStringLiteral("Clique aqui ou pressione %1 para Verificar Pendências")
        .arg(PendingPanel::shortcut().toString(QKeySequence::NativeText));
}

} // namespace

PendingPanel::PendingPanel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("StatusPendencias"));
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(160);
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &PendingPanel::refreshNow);
}

void PendingPanel::requestRefresh()
{
    // Starting a running timer restarts it: with 200 ms, requests at 0, 150 and 300 ms give one
    // count at 500 ms.
    m_settle.start();
}

void PendingPanel::refreshNow()
{
    // Without this, a request still waiting would count a second time.
    m_settle.stop();
    display(m_counter ? m_counter() : std::nullopt);
}

void PendingPanel::display(const std::optional<PendingCount>& count)
{
    if (!count) {
        setText(QString());
        setToolTip(QString());
        setCursor(Qt::ArrowCursor);
        return;
    }
    setCursor(Qt::PointingHandCursor);
    // A count that could not be made shows a question mark, with its reason in the tooltip.
    if (!count->counted) {
        setText(QStringLiteral("Pendências: ?"));
        setToolTip(count->reason + u'\n' + clickHint());
        return;
    }
    setText(count->lines == 0 ? QStringLiteral("Nenhuma pendência")
                              : QStringLiteral("Pendências: %1").arg(count->lines));
    setToolTip(clickHint());
}

void PendingPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A blank panel ignores clicks, and releasing the button outside the panel abandons the click.
    if (event->button() == Qt::LeftButton && !text().isEmpty() &&
        rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
