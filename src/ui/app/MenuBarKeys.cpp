#include "ui/app/MenuBarKeys.h"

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
    // The key reaches the bar as its shortcut, or the open menu as a key press
    // (Alt and a key belong to the bar; a key alone stays the menu's own).
    // Qt would take turns between the menus sharing the key, from wherever it
    // last was: here the first opens, so Alt+A is always "&Arquivo" first.
    QKeySequence key;
    if (watched == &m_bar && event->type() == QEvent::Shortcut) {
        key = static_cast<QShortcutEvent*>(event)->key();
    } else if (watched != &m_bar && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        // Alt pressed again would close the menu before its key comes.
        if (press->key() == Qt::Key_Alt)
            return true;
        if (press->modifiers() != Qt::AltModifier)
            return false;
        key = QKeySequence(Qt::ALT | Qt::Key(press->key()));
    } else {
        return false;
    }
    const QList<QAction*> titles = titlesWith(key);
    if (titles.isEmpty())
        return false;
    qsizetype current = -1;
    for (qsizetype i = 0; i < titles.size(); ++i)
        if (titles[i]->menu() && titles[i]->menu()->isVisible())
            current = i;
    open(titles[(current + 1) % titles.size()]);
    return true;
}
