#pragma once

#include "core/critique/PendingCount.h"

#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <optional>

// The status bar's panel with the pending issues of the open questionnaire.
// A refresh is asked for after every saved value, chapter switch and
// justification; the asks of a burst of fields are coalesced into one count,
// run a moment after the last of them, so typing never waits for it. A count
// changes nothing but this panel: no box, no focus, no error list. A click
// (or the shortcut) asks for "Verificar Pendências".
class PendingPanel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int settleMs = 200;
    static QKeySequence shortcut() { return QKeySequence(Qt::Key_F9); }

    explicit PendingPanel(QWidget* parent = nullptr);

    // Counts the open questionnaire; nothing while the panel is to stay blank
    // (no questionnaire open, the chapter locked).
    void setCounter(std::function<std::optional<PendingCount>()> counter)
    {
        m_counter = std::move(counter);
    }
    // Counts once the current burst of asks has settled.
    void requestRefresh();
    // Counts now; an ask still waiting is answered by this count.
    void refreshNow();
    bool isRefreshPending() const { return m_settle.isActive(); }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void display(const std::optional<PendingCount>& count);

    QTimer m_settle;
    std::function<std::optional<PendingCount>()> m_counter;
};
