#pragma once

#include <QMenu>
#include <QPointer>

class ChapterForm;
class Interaction;
#include <QLineEdit>

// The questionnaire window's menu for the chapters' single-line fields. Its
// entries act on the field it was opened over; "Colar" types the clipboard
// through the field's key filter.
class FieldContextMenu : public QMenu
{
    Q_OBJECT
public:
    FieldContextMenu(Interaction& interaction, QWidget* parent = nullptr);

    void attach(QLineEdit* field, ChapterForm* form);
    QLineEdit* target() const { return m_target; }
    void setTarget(QLineEdit* field, ChapterForm* form);

    void paste();

Q_SIGNALS:
    // "Histórico de Alterações" over the field of that variable.
    void historyRequested(const QString& variable);

private:
    Interaction& m_interaction;
    QPointer<QLineEdit> m_target;
    QPointer<ChapterForm> m_form;
    QList<QAction*> m_changing; // the entries that change the field's text
    QAction* m_history = nullptr;
};
