/*
 * Registers a Qt accessibility factory that presents the listed page classes to assistive tools as
 * groups.
 */
#include "ui/questionnaire/PageAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace PageAccessibility
{

namespace
{

QAccessibleInterface* pageInterface(const QString& className, QObject* object)
{
    static const QStringList pages{QStringLiteral("ChapterForm"),
                                   QStringLiteral("InstructionsPanel"),
                                   QStringLiteral("TmdicJust")};
    auto* widget = qobject_cast<QWidget*>(object);
    // Null leaves the object to Qt's other factories and its default interface.
    if (!widget || !pages.contains(className))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Grouping);
}

} // namespace

void install()
{
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(pageInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace PageAccessibility
