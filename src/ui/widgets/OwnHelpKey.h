#pragma once

#include <QObject>
#include <functional>

class QWidget;

// F1 on the widget does the widget's own thing instead of the program-wide
// "Conteúdo Geral": the widget claims the key before shortcuts see it.
class OwnHelpKey : public QObject
{
    Q_OBJECT
public:
    OwnHelpKey(QWidget* widget, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_action;
};
