#pragma once

#include <QObject>
#include <QPointer>

class ChoiceGroup;
class DataSet;
class QComboBox;
class QWidget;

// Keeps a choice control (an option group, or a fixed list whose items carry
// their stored values) and one field of the open company's row in step. A
// choice reaches the row at once, as the user makes it.
class ChoiceBinding : public QObject
{
    Q_OBJECT
public:
    ChoiceBinding(ChoiceGroup* group, DataSet& set, const QString& field,
                  QObject* parent = nullptr);
    ChoiceBinding(QComboBox* list, DataSet& set, const QString& field, QObject* parent = nullptr);

    // Shows the stored value.
    void refresh();

Q_SIGNALS:
    // After the user's choice was written to the row.
    void chosen(const QString& value);

private:
    void store(const QString& value);

    QPointer<ChoiceGroup> m_group;
    QPointer<QComboBox> m_list;
    QPointer<DataSet> m_set;
    int m_field;
};
