#pragma once

#include <QString>

// The questionnaire tables' columns the program names in its own code: the
// key of a company's rows and the registration and justification columns it
// reads by name. Spelled as the schemas of QuestionnaireTables have them; the
// chapters' variables are named by the catalogue.
namespace QuestionnaireColumns
{

// In every questionnaire table.
inline const QString ANOPESQ = QStringLiteral("ANOPESQ");
inline const QString EMPRESA = QStringLiteral("EMPRESA");

// InfCadc: the rest of the CNPJ after the root, the name, the critique's
// error mark and the imported mark.
inline const QString SEDE = QStringLiteral("SEDE");
inline const QString DVCNPJ = QStringLiteral("DVCNPJ");
inline const QString RAZAO = QStringLiteral("RAZAO");
inline const QString MARCAERRO = QStringLiteral("MARCAERRO");
inline const QString IND_IMPORTADO = QStringLiteral("IND_IMPORTADO");

// InfJust: a justification and the error line it answers.
inline const QString CODERRO = QStringLiteral("CODERRO");
inline const QString JUSTERRO = QStringLiteral("JUSTERRO");
inline const QString MSGERRO = QStringLiteral("MSGERRO");

} // namespace QuestionnaireColumns
