#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>

// What a screen reader hears of a window's inputs, through Qt's accessibility interfaces.
namespace AccessibleNames
{

// The widgets a user types into, chooses in or presses; not the line inside a list.
inline bool isInput(const QWidget* widget)
{
    if (qobject_cast<const QComboBox*>(widget->parentWidget()) ||
        qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()))
        return false;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget);
}

// The focusable inputs under `root`, hidden ones included: they show when the form asks.
inline QList<QWidget*> focusableInputs(const QWidget& root)
{
    QList<QWidget*> inputs;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        // A list's popup is a window of its own, heard as part of the list.
        if (widget->window() != root.window())
            continue;
        if (isInput(widget) && widget->focusPolicy() != Qt::NoFocus)
            inputs << widget;
    }
    return inputs;
}

// Its accessible name; a list, which Qt on Linux names by its value, is heard with the labels it
// is labelled by and the name it was given.
inline QString spokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return {};
    if (!qobject_cast<QComboBox*>(widget))
        return face->text(QAccessible::Name).simplified();
    QStringList heard;
    for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
        if (!qobject_cast<QGroupBox*>(label->object()))
            heard << label->text(QAccessible::Name);
    }
    heard << widget->accessibleName();
    return heard.join(u' ').simplified();
}

// A name says something only with a letter or a digit in it ("?" is no name).
inline bool says(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// "class objectName" of every focusable input under `root` that says nothing; inputs the
// window keeps hidden in its present state (a button without a use in that mode) are not heard.
inline QStringList unnamedInputs(const QWidget& root)
{
    QStringList unnamed;
    for (QWidget* input : focusableInputs(root)) {
        if (input->isVisibleTo(&root) && !says(spokenName(input)))
            unnamed << QString::fromLatin1(input->metaObject()->className()) + u' ' +
                           input->objectName();
    }
    return unnamed;
}

} // namespace AccessibleNames
