#pragma once

#include "core/questionnaire/CatalogueTypes.h"

#include <QList>
#include <QWidget>

class DataSet;
class FieldBinding;
class FieldKeyController;
class QLineEdit;

// One chapter of the questionnaire as it is shown in the questionnaire window.
// It holds no data of its own: every entry control is bound to a field of the
// open company's row, so a reopened chapter is rebuilt from the stored row.
// Its object name is the chapter's form class ("TmdicEmp005").
class ChapterForm : public QWidget
{
    Q_OBJECT
public:
    ChapterForm(const OutlineLine& line, DataSet* set, QWidget* parent = nullptr);
    ~ChapterForm() override;

    const OutlineLine& line() const { return m_line; }
    DataSet* dataSet() const { return m_set; }

    // An entry control of a stored field, in typing order. A control that
    // stands in for another one's field (a list beside a text) is a stop of
    // the typing order with no field of its own (an empty name).
    void addEntry(QWidget* control, const QString& fieldName, FieldBinding* binding);
    FieldKeyController* keys() const { return m_keys; }
    void setKeys(FieldKeyController* keys) { m_keys = keys; }

    // By object name, ignoring letter case; nullptr when the chapter has none.
    QWidget* findControl(const QString& controlName) const;
    QWidget* controlForField(const QString& fieldName) const;
    QList<QWidget*> entries() const;
    QList<QLineEdit*> singleLineFields() const;
    FieldBinding* bindingOf(const QWidget* control) const;

    // The next entry in typing order that can take the focus; from the last
    // one, its value reaches the row and the focus stays.
    void focusNextAfter(QWidget* control);
    // Enter in a field whose route the chapter decides; by default the next field.
    virtual void enterPressed(QWidget* control) { focusNextAfter(control); }

    // The typed text of every field reaches the row, as leaving them would do.
    void commitTyping();

    // The questionnaire window has built and shown the chapter: from now on
    // it is ready, and it takes the focus (by default on its first field
    // that can take it).
    virtual void opened();
    // The chapter is about to be saved and closed.
    virtual void closing() { m_ready = false; }
    bool isReady() const { return m_ready; }

protected:
    void setReady(bool ready) { m_ready = ready; }
    static bool canTakeFocus(const QWidget* control);

private:
    struct Entry {
        QWidget* control;
        QString field;
        FieldBinding* binding;
    };

    OutlineLine m_line;
    DataSet* m_set;
    FieldKeyController* m_keys = nullptr;
    QList<Entry> m_entries;
    bool m_ready = false;
};
