#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QShortcut;

class QWidget;

// F6 and Shift+F6 move the focus to the next and the previous pane of a
// window (the common desktop keys for panes), skipping the ones hidden or
// disabled. A pane gets the focus back where it last had it.
class PaneCycle : public QObject
{
    Q_OBJECT
public:
    // Each pane as it is now: nullptr when the window has none at the moment.
    using Pane = std::function<QWidget*()>;

    // The keys work anywhere in `window`, also outside a document window holding
    // panes, for as long as `owner` lives.
    PaneCycle(QWidget* window, QList<Pane> panes, QObject* owner);
    ~PaneCycle() override;

    // What the keys do among the questionnaire window's panes, for their help texts.
    static QString hint();

    void next() { move(+1); }
    void previous() { move(-1); }

private:
    void move(int step);
    QList<QWidget*> availablePanes() const;

    QList<Pane> m_panes;
    QList<QPointer<QShortcut>> m_keys;
};
