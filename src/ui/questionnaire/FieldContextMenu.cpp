/*
 * Builds one popup menu that any number of single-line fields can share, and runs its entries on
 * the field it was last opened over. A field's context-menu request first goes to setTarget, which
 * stores the field and its form and sets which entries are enabled, and then the popup is shown.
 * Entries read the stored target when they are triggered, so without a setTarget call they do
 * nothing. Paste takes a longer way: it asks the form for the field's key rules and binding before
 * it touches the text.
 */
#include "ui/questionnaire/FieldContextMenu.h"

#include "core/app/Interaction.h"
#include "core/questionnaire/PasteRule.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "ui/questionnaire/ChapterForm.h"
#include "ui/questionnaire/FieldBinding.h"
#include "ui/questionnaire/FieldKeyController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

FieldContextMenu::FieldContextMenu(Interaction& interaction, QWidget* parent)
    : QMenu(parent), m_interaction(interaction)
{
    setObjectName(QStringLiteral("pmCampos"));
    // Each entry acts on the field the menu was opened over; a read-only one is never changed.
    const auto onTarget = [this](auto step, bool changesText = false) {
        // The target is looked up when the entry is triggered, not when the menu is built; it is
        // null if the field has been destroyed by then.
        return [this, step, changesText] {
            if (m_target && !(changesText && m_target->isReadOnly()))
                step(*m_target);
        };
    };
    m_changing << addAction(QStringLiteral("Desfazer"), this,
                            onTarget([](QLineEdit& f) { f.undo(); }, true));
    m_changing << addAction(QStringLiteral("Recortar"), this,
                            onTarget(
                                [](QLineEdit& f) {
                                    // The whole text is cut, whatever was selected: with 23 marked
                                    // in 12345, the clipboard still gets 12345.
                                    f.selectAll();
                                    f.cut();
                                },
                                true));
    addAction(QStringLiteral("Copiar"), this, onTarget([](QLineEdit& f) {
                  f.selectAll();
                  f.copy();
              }));
    m_changing << addAction(QStringLiteral("Colar"), this, &FieldContextMenu::paste);
    m_changing << addAction(QStringLiteral("Excluir"), this,
                            onTarget([](QLineEdit& f) { f.clear(); }, true));
    addSeparator();
    addAction(QStringLiteral("Selecionar Tudo"), this,
              onTarget([](QLineEdit& f) { f.selectAll(); }));
    addSeparator();
    m_history =
        addAction(QStringLiteral("Histórico de Alterações"), this, onTarget([this](QLineEdit& f) {
                      // The variable is found by the field's object name; a name without a
                      // variable asks for no history.
                      if (const CatalogueVariable* variable =
                              VariableCatalogue::variableByControlName(f.objectName()))
                          Q_EMIT historyRequested(variable->name);
                  }));
}

void FieldContextMenu::attach(QLineEdit* field, ChapterForm* form)
{
    // With this policy the field emits the signal below instead of opening its built-in menu.
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this,
            [this, field, form](const QPoint& at) {
                // popup returns at once, so the target has to be set before it and stays stored
                // while the menu is open.
                setTarget(field, form);
                popup(field->mapToGlobal(at));
            });
}

void FieldContextMenu::setTarget(QLineEdit* field, ChapterForm* form)
{
    m_target = field;
    m_form = form;
    // A computed total only shows its value: copying is all the menu offers there.
    for (QAction* action : std::as_const(m_changing))
        action->setEnabled(!field->isReadOnly());
    // Totals the store computes are never recorded, so they have no history to show.
    m_history->setEnabled(!field->isReadOnly());
}

void FieldContextMenu::paste()
{
    if (!m_target || !m_form || m_target->isReadOnly())
        return;
    QLineEdit* field = m_target;
    // Selected up front so that the insert below replaces everything; after a refusal the old text
    // is still there, selected.
    field->selectAll();
    const FieldKeys* keys = m_form->keys() ? m_form->keys()->keysOf(field) : nullptr;
    const PasteOutcome outcome =
        pasteThroughFilter(keys ? keys->filter : KeyFilters::Filter::None, clipboardText(),
                           m_form->bindingOf(field) != nullptr, field->maxLength());
    // Done before the refusal is looked at, so a refused paste can empty the clipboard too.
    if (outcome.clearClipboard)
        QGuiApplication::clipboard()->setText(QString());
    if (!outcome.refusal.isEmpty()) {
        m_interaction.refusal(outcome.refusal);
        return;
    }
    if (outcome.changed)
        field->insert(outcome.text); // replaces the selected whole text, one undo step
    if (outcome.moveFocus)
        m_form->keys()->moveOn(field);
}
