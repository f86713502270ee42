/*
 * Locates the separate transmission program, lays out its two kinds of argument list and launches
 * it. A caller builds one list, for sending or for a receipt, and passes it to start, which works
 * out the program's path on each call.
 */
#include "core/delivery/Transmitter.h"

#include "core/app/Interaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace Transmitter
{

QString path(const QString& workFolder)
{
#ifdef Q_OS_WIN
    // Its own installer puts it beside our executable, wherever that was installed.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    if (QFileInfo::exists(beside))
        return beside;
#endif
    // The path comes back whether or not the file exists; start finds out when the launch fails.
    return QDir(workFolder).filePath(fileName);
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

bool start(Interaction& interaction, const QString& workFolder, const QStringList& arguments)
{
    const QString program = path(workFolder);
    if (QProcess::startDetached(program, arguments))
        return true;
    interaction.warning(QStringLiteral("Não foi possível iniciar o programa de transmissão: ") +
                        QDir::toNativeSeparators(program));
    return false;
}

} // namespace Transmitter
