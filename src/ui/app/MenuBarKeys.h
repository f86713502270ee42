#pragma once

#include <QObject>

class QAction;
class QKeySequence;
class QMenuBar;

// Access keys of the menu bar as on the program's home platform: Alt and a
// key that several menus share ("&Arquivo", "&Ajuda") opens the first of
// them, each further press moves on from the open one to the next, round,
// and Enter chooses in the menu that is open. Within a menu Qt already moves between
// the items that share a key.
class MenuBarKeys : public QObject
{
public:
    static void install(QMenuBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MenuBarKeys(QMenuBar& bar);
    // The menus whose access key is the key, in the bar's order.
    QList<QAction*> titlesWith(const QKeySequence& key) const;
    void open(QAction* title);

    QMenuBar& m_bar;
};
