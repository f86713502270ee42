/*
 * Keeps a group of choices or a combo box in step with one field of a row. A user's choice is
 * stored in the field, and a change of the field from elsewhere is shown in the control.
 */
#include "ui/questionnaire/ChoiceBinding.h"

#include "core/store/sql/DataSet.h"
#include "ui/questionnaire/ChoiceGroup.h"

#include <QComboBox>

ChoiceBinding::ChoiceBinding(ChoiceGroup* group, DataSet& set, const QString& field,
                             QObject* parent)
    : QObject(parent), m_group(group), m_set(&set), m_field(set.fieldIndex(field))
{
    connect(group, &ChoiceGroup::chosen, this, &ChoiceBinding::store);
    connect(&set, &DataSet::fieldChanged, this, [this](int changed) {
        if (changed == m_field)
            refresh();
    });
    refresh();
}

ChoiceBinding::ChoiceBinding(QComboBox* list, DataSet& set, const QString& field, QObject* parent)
    : QObject(parent), m_list(list), m_set(&set), m_field(set.fieldIndex(field))
{
    // activated comes only from the user, so the index set in refresh is not stored back.
    connect(list, &QComboBox::activated, this,
            [this](int index) { store(m_list->itemData(index).toString()); });
    connect(&set, &DataSet::fieldChanged, this, [this](int changed) {
        if (changed == m_field)
            refresh();
    });
    refresh();
}

void ChoiceBinding::refresh()
{
    if (!m_set)
        return;
    const QString stored = m_set->value(m_field).toString();
    if (m_group)
        m_group->setValue(stored);
    // A stored value missing from the list gives index -1, which shows no selection.
    if (m_list)
        m_list->setCurrentIndex(m_list->findData(stored));
}

void ChoiceBinding::store(const QString& value)
{
    // If the row cannot enter editing, nothing is stored and chosen is not emitted.
    if (!m_set || (!m_set->isEditing() && !m_set->edit()))
        return;
    m_set->setValue(m_field, value.isEmpty() ? QVariant() : QVariant(value));
    Q_EMIT chosen(value);
}
