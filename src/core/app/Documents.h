#pragma once

#include <QString>

// The help page and documents shipped beside the program.
namespace Documents
{

inline const QString generalHelp = QStringLiteral("help.pdf");
inline const QString importManual = QStringLiteral("QOV_Completo.pdf");
inline const QString importLayout = QStringLiteral("ModelodePreenchimento_QOV2023_Completo.xlsx");
inline const QString importLayoutChanges =
    QStringLiteral("Alteracoes_Leiaute_QOV_Completo_2023.pdf");
inline const QString faq = QStringLiteral("FAQ_Perguntas_Frequentes_QOV_Completo_2023.pdf");

// "HelpQovComInfo23.HTM".
QString helpPageName();

// The help page as an address: the executable's folder + page name, every
// "\" turned into "/", behind "file:///". A folder that already starts with
// "/" gives no fourth slash.
QString helpAddress(const QString& executableFolder);

} // namespace Documents
