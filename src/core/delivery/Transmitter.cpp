/*
 * Builds the transmitter's path and argument lists, and starts it as a detached process that goes
 * on running after this program ends.
 */
#include "core/delivery/Transmitter.h"

#include "core/app/Interaction.h"

#include <QDir>
#include <QProcess>

namespace Transmitter
{

QString path(const QString& executableFolder)
{
    return QDir(executableFolder).filePath(fileName);
}

QStringList sendArguments(const QString& packagePath)
{
    return {packagePath};
}

QStringList receiptArguments(const QString& surveyYear, const QString& cnpj,
                             const QString& surveyCode, const QString& questionnaireType)
{
    return {QStringLiteral("-c"), surveyYear, cnpj, surveyCode, questionnaireType};
}

bool start(Interaction& interaction, const QString& executableFolder, const QStringList& arguments)
{
    const QString program = path(executableFolder);
    // True means only that the process was launched; what it does afterwards is not seen here. A
    // missing executable also shows up here, since path() does not check that the file exists.
    if (QProcess::startDetached(program, arguments))
        return true;
    interaction.warning(QStringLiteral("Não foi possível iniciar o programa de transmissão: ") +
                        QDir::toNativeSeparators(program));
    return false;
}

} // namespace Transmitter
