#include "CliCommand.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = app.arguments().mid(1);
    if (!arguments.isEmpty()) {
        const QString name = arguments.takeFirst();
        for (const CliCommand& command : cliCommands()) {
            if (name == QLatin1String(command.name))
                return command.run(arguments, out, err);
        }
        err << "qovinfc-cli: unknown command \"" << name << "\"\n";
    }
    err << "usage:\n";
    for (const CliCommand& command : cliCommands())
        err << "  qovinfc-cli " << command.name << ' ' << command.usage << '\n';
    return 64;
}
