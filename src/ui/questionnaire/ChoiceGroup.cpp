/*
 * Shows a question as a box of radio buttons and translates between the checked button and its
 * stored value. Options, buttons and button ids share one index, which is how a click or a checked
 * id leads back to a value. The box passes its focus to one button, and that proxy is renewed
 * whenever the choice changes.
 */
#include "ui/questionnaire/ChoiceGroup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

ChoiceGroup::ChoiceGroup(const QString& question, const QList<Option>& options,
                         Qt::Orientation orientation, QWidget* parent)
    : QGroupBox(question, parent), m_options(options), m_group(new QButtonGroup(this))
{
    m_content = new QVBoxLayout(this);
    QBoxLayout* row = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                    : static_cast<QBoxLayout*>(new QVBoxLayout);
    for (qsizetype i = 0; i < options.size(); ++i) {
        auto* button = new QRadioButton(options[i].caption, this);
        // The id is the option's position, so a click on id 1 reports m_options.at(1).value.
        m_group->addButton(button, int(i));
        m_buttons.append(button);
        row->addWidget(button);
    }
    if (orientation == Qt::Horizontal)
        row->addStretch(1);
    m_content->addLayout(row);
    setFocusPolicy(Qt::StrongFocus);
    updateFocusProxy();
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        updateFocusProxy();
        Q_EMIT chosen(m_options.at(id).value);
    });
}

QString ChoiceGroup::value() const
{
    const int id = m_group->checkedId();
    // checkedId() is -1 while nothing is chosen, which must not reach at().
    return id < 0 ? QString() : m_options.at(id).value;
}

QRadioButton* ChoiceGroup::button(const QString& value) const
{
    for (qsizetype i = 0; i < m_options.size(); ++i) {
        if (m_options[i].value == value)
            return m_buttons[i];
    }
    return nullptr;
}

void ChoiceGroup::setValue(const QString& value)
{
    if (QRadioButton* option = button(value)) {
        option->setChecked(true);
    } else {
        // An exclusive group cannot uncheck its last button by itself.
        m_group->setExclusive(false);
        for (QRadioButton* each : m_buttons)
            each->setChecked(false);
        // Exclusivity has to come back, or several options could be checked at once from here on.
        m_group->setExclusive(true);
    }
    updateFocusProxy();
}

void ChoiceGroup::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // Disables only the buttons, so widgets placed in contentLayout() keep their own state.
    for (QRadioButton* each : m_buttons)
        each->setEnabled(!readOnly);
}

void ChoiceGroup::updateFocusProxy()
{
    QAbstractButton* checked = m_group->checkedButton();
    // value(0) yields nullptr for a group without options, which simply clears the proxy.
    setFocusProxy(checked ? checked : m_buttons.value(0));
}
