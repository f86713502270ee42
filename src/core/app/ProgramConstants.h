#pragma once

#include <QString>

// Constants of this edition of the program.
namespace Program
{

inline const QString surveyYear = QStringLiteral("2023");
inline const QString version = QStringLiteral("1.02");
inline const QString versionDate = QStringLiteral("30/09/2024");
inline const QString applicationTitle = QStringLiteral("QovInfC23");
inline const QString singleInstanceName = QStringLiteral("QovInfC23");
inline const QString mainWindowClassName = QStringLiteral("TFrmQovInfC");
inline const QString productName = QStringLiteral("Morvandia de Comércio");
inline const QString surveyCode = QStringLiteral("RUZIV");
inline const QString questionnaireModel = QStringLiteral("C");

// The previous year is computed from the year text, as every edition does.
QString previousSurveyYear();
// Characters 3 and 4 of the year text ("23").
QString twoDigitYear();
// "Morvandia de Comércio 2023 - Completo".
QString programTitle();
// "Versão 1.02 - 30/09/2024".
QString versionText();

} // namespace Program
