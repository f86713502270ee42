/*
 * Derives the year forms, title and version text from the edition's constants, so a new survey
 * year is entered once.
 */
#include "core/app/ProgramConstants.h"

namespace Program
{

QString previousSurveyYear()
{
    return QString::number(surveyYear.toInt() - 1);
}

QString twoDigitYear()
{
    return surveyYear.mid(2, 2);
}

QString programTitle()
{
    return QStringLiteral("Morvandia de Comércio %1 - Completo").arg(surveyYear);
}

QString versionText()
{
    return QStringLiteral("Versão %1 - %2").arg(version, versionDate);
}

} // namespace Program
