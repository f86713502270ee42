/*
 * Composes the text a screen reader speaks for a catalogue variable and gives it to the chapter's
 * controls, which are matched to variables by object name.
 */
#include "ui/questionnaire/ChapterNaming.h"

#include "core/questionnaire/VariableCatalogue.h"
#include "ui/questionnaire/ChapterForm.h"

#include <QStringList>

namespace ChapterNaming
{

QString spokenName(const CatalogueVariable& variable)
{
    // Some labels print their own number (" 01. Situação Cadastral …").
    QString label = variable.label.simplified();
    // With item "01", a label " 01. Situação" loses its leading space first, so the number is
    // recognised and not spoken twice.
    if (!variable.item.isEmpty() && !label.startsWith(variable.item))
        label = variable.item + u' ' + label;
    QStringList parts{label};
    if (!variable.column.isEmpty())
        parts << variable.column.simplified();
    if (!variable.part.isEmpty())
        parts << variable.part;
    return parts.join(QStringLiteral(" - "));
}

void nameControls(ChapterForm& form)
{
    const QList<QWidget*> all = form.findChildren<QWidget*>();
    for (QWidget* widget : all) {
        if (widget->objectName().isEmpty())
            continue;
        if (const CatalogueVariable* variable =
                VariableCatalogue::variableByControlName(widget->objectName()))
            widget->setAccessibleName(spokenName(*variable));
    }
}

} // namespace ChapterNaming
