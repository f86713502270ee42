/*
 * Cycles the focus through a window's panes with two shortcuts. Each press asks the pane functions
 * afresh, drops panes that are missing, hidden or disabled, finds the one holding the focus and
 * steps from there with wrap-around. The focus then goes to a control inside the chosen pane.
 */
#include "ui/widgets/PaneCycle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QShortcut>

namespace
{

bool available(const QWidget* pane)
{
    return pane && pane->isVisible() && pane->isEnabled();
}

// Where the focus lands in a pane: where it was last, else the first control that takes it.
QWidget* focusTarget(QWidget* pane)
{
    // A pane keeps its last focused child even while the focus is elsewhere; that child may since
    // have been hidden or disabled, and then the search goes on.
    if (QWidget* last = pane->focusWidget();
        last && last != pane && available(last) && last->focusPolicy() != Qt::NoFocus)
        return last;
    if (pane->focusPolicy() != Qt::NoFocus)
        return pane;
    for (QWidget* next = pane->nextInFocusChain(); next && next != pane;
         next = next->nextInFocusChain()) {
        // The focus chain runs through the whole window, so the walk stops at the first widget
        // outside the pane.
        if (!pane->isAncestorOf(next))
            break;
        if (available(next) && next->focusPolicy() & Qt::TabFocus)
            return next;
    }
    return pane;
}

} // namespace

PaneCycle::PaneCycle(QWidget* window, QList<Pane> panes, QObject* owner)
    : QObject(owner), m_panes(std::move(panes))
{
    // On the window itself: a key of a document window only works while the focus is inside it.
    auto* forward = new QShortcut(QKeySequence(Qt::Key_F6), window);
    auto* backward = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
    for (QShortcut* shortcut : {forward, backward}) {
        shortcut->setContext(Qt::WindowShortcut);
        m_keys << shortcut;
    }
    connect(forward, &QShortcut::activated, this, &PaneCycle::next);
    connect(backward, &QShortcut::activated, this, &PaneCycle::previous);
}

PaneCycle::~PaneCycle()
{
    // The window owns the shortcuts and may die before this object; the guarded pointers are then
    // null and the delete does nothing.
    for (const QPointer<QShortcut>& key : m_keys)
        delete key.data();
}

QString PaneCycle::hint()
{
    return QStringLiteral("F6 / Shift+F6: passa entre os Tópicos, o capítulo e a Lista de Erros");
}

QList<QWidget*> PaneCycle::availablePanes() const
{
    QList<QWidget*> panes;
    for (const Pane& pane : m_panes) {
        if (QWidget* widget = pane(); available(widget))
            panes << widget;
    }
    return panes;
}

void PaneCycle::move(int step)
{
    const QList<QWidget*> panes = availablePanes();
    if (panes.isEmpty())
        return;
    const QWidget* focus = QApplication::focusWidget();
    qsizetype current = -1;
    for (qsizetype i = 0; i < panes.size(); ++i) {
        // The loop does not stop at a match, so with nested panes the later one in the list
        // counts.
        if (focus && (focus == panes[i] || panes[i]->isAncestorOf(focus)))
            current = i;
    }
    const qsizetype count = panes.size();
    // With three panes, stepping back from index 0 gives (-1 % 3 + 3) % 3 = 2, the last. With the
    // focus in no pane, forward starts at the first and backward at the last.
    const qsizetype next =
        current < 0 ? (step > 0 ? 0 : count - 1) : ((current + step) % count + count) % count;
    QWidget* pane = panes[next];
    // A list without a current line would take the focus without showing it.
    if (auto* view = qobject_cast<QAbstractItemView*>(pane);
        view && !view->currentIndex().isValid() && view->model() && view->model()->rowCount() > 0)
        view->setCurrentIndex(view->model()->index(0, 0));
    focusTarget(pane)->setFocus(Qt::ShortcutFocusReason);
}
