#include "MenuBarKeys.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

MenuBarKeys::MenuBarKeys(QMenuBar& bar) : QObject(&bar), m_bar(bar) {}

void MenuBarKeys::install(QMenuBar& bar)
{
    auto* keys = new MenuBarKeys(bar);
    bar.installEventFilter(keys);
    for (QAction* title : bar.actions())
        if (QMenu* menu = title->menu())
            menu->installEventFilter(keys);
}

QList<QAction*> MenuBarKeys::titlesWith(const QKeySequence& key) const
{
    QList<QAction*> titles;
    for (QAction* title : m_bar.actions())
        if (title->isVisible() && title->isEnabled() &&
            QKeySequence::mnemonic(title->text()) == key)
            titles << title;
    return titles;
}

// The menu drops down with its first item ready, so Enter chooses it.
void MenuBarKeys::open(QAction* title)
{
    m_bar.setActiveAction(title);
    if (QMenu* menu = title->menu()) {
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
                menu->setActiveAction(item);
                break;
            }
        }
    }
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event)
{
    // From the window: Qt would take turns between the menus sharing the
    // key; the first one opens, so Alt+A is always "&Arquivo" first.
    if (watched == &m_bar && event->type() == QEvent::Shortcut) {
        const QList<QAction*> titles = titlesWith(static_cast<QShortcutEvent*>(event)->key());
        if (titles.isEmpty())
            return false;
        open(titles.first());
        return true;
    }
    // From an open menu: Alt and a key belong to the bar, moving on to the
    // next menu with that key; a key alone stays the menu's own.
    if (event->type() != QEvent::KeyPress || watched == &m_bar)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::AltModifier)
        return false;
    const QList<QAction*> titles = titlesWith(QKeySequence(Qt::ALT | Qt::Key(key->key())));
    if (titles.isEmpty())
        return false;
    qsizetype current = -1;
    for (qsizetype i = 0; i < titles.size(); ++i)
        if (titles[i]->menu() == watched)
            current = i;
    open(titles[(current + 1) % titles.size()]);
    return true;
}
