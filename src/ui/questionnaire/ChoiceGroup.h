#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QRadioButton;

// A question answered by one of a few options (radio buttons), each standing
// for a stored value. Reached by Tab like a field (on its chosen option or
// the first), the arrow keys move between the options; `chosen` tells a
// choice made by the user, never one set by the program.
class ChoiceGroup : public QGroupBox
{
    Q_OBJECT
public:
    struct Option {
        QString value;
        QString caption;
    };

    ChoiceGroup(const QString& question, const QList<Option>& options, Qt::Orientation orientation,
                QWidget* parent = nullptr);

    // Empty when no option is chosen.
    QString value() const;
    // A value without an option leaves every option unchosen.
    void setValue(const QString& value);
    QRadioButton* button(const QString& value) const;
    QList<QRadioButton*> buttons() const { return m_buttons; }
    // The question and the answer stay visible, but the answer cannot change.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    // Room below the options for fields that belong to the question.
    QBoxLayout* contentLayout() const { return m_content; }

Q_SIGNALS:
    void chosen(const QString& value);

private:
    void updateFocusProxy();

    QList<Option> m_options;
    QList<QRadioButton*> m_buttons;
    QButtonGroup* m_group;
    QBoxLayout* m_content;
    bool m_readOnly = false;
};
