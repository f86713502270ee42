#pragma once

#include <QString>
#include <QStringList>

class Interaction;

// The separate program that sends packages and fetches receipts. It lies beside
// our executable, or in the work folder that stands in for it (an installed
// copy's user folder; on Windows the executable's own folder comes first), and
// is started with an argument list, never through a shell,
// so blanks and quotes in a package path cannot change what it receives.
namespace Transmitter
{

inline const QString fileName = QStringLiteral("Velonet.Transmissor.exe");

QString path(const QString& workFolder);
// Sending: the package path as the one argument.
QStringList sendArguments(const QString& packagePath);
// The receipt: "-c", year, 14-digit CNPJ, survey code, questionnaire type.
QStringList receiptArguments(const QString& surveyYear, const QString& cnpj,
                             const QString& surveyCode, const QString& questionnaireType);

// Starts the transmitter without waiting for it. When it cannot be started a
// warning says so, instead of leaving the user to believe it ran; false then.
bool start(Interaction& interaction, const QString& workFolder, const QStringList& arguments);

} // namespace Transmitter
