/*
 * Starts the command line: it prepares the process, creates the Qt application and hands the
 * remaining arguments to the command whose name comes first. The environment has to be settled
 * before the application exists, because the platform plugin is chosen when it is created.
 */
#include "cli/CliCommand.h"
#include "cli/CliUsage.h"
#include "cli/OffscreenFonts.h"
#include "core/app/PrivateFiles.h"
#include "core/app/ProgramConstants.h"

#include <QGuiApplication>
#include <memory>

int main(int argc, char** argv)
{
    // Comes first, so that it holds for every file the process creates afterwards.
    PrivateFiles::restrictNewFiles();
    // Pages are drawn with fonts, which need a GUI application; it needs no screen.
    bool drawsPages = false;
    // The raw argv is searched because the application, which would supply the arguments, cannot
    // be built until its kind is known.
    for (const CliCommand& command : cliCommands())
        drawsPages =
            drawsPages || (argc > 1 && command.drawsPages && qstrcmp(argv[1], command.name) == 0);
    if (drawsPages && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Called after the platform is set, since it acts only when QT_QPA_PLATFORM reads "offscreen".
    if (drawsPages)
        pointOffscreenAtSystemFonts();
    const std::unique_ptr<QCoreApplication> app =
        drawsPages ? std::make_unique<QGuiApplication>(argc, argv)
                   : std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // Matches only when it is the sole argument; "--help x" is taken for a command name and
    // refused.
    if (arguments == QStringList{QStringLiteral("--help")}) {
        printHelp(out);
        return 0;
    }
    if (arguments == QStringList{QStringLiteral("--version")}) {
        out << "qovinfc-cli " << Program::version << '\n';
        return 0;
    }
    if (!arguments.isEmpty()) {
        const QString name = arguments.takeFirst();
        for (const CliCommand& command : cliCommands()) {
            if (name == QLatin1String(command.name))
                return command.run(arguments, out, err);
        }
        err << "qovinfc-cli: comando desconhecido \"" << name << "\"\n";
    }
    // Reached without arguments and after an unknown command alike.
    printUsage(err);
    return 64;
}
