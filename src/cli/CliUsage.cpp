/*
 * Writes the short usage list and the full help. Both take their command lines from cliCommands(),
 * so a new row in that table appears in each without a change here.
 */
#include "cli/CliUsage.h"

#include "cli/CliCommand.h"
#include "core/app/DataFolders.h"
#include "core/app/ProgramConstants.h"

namespace
{

void printCommands(QTextStream& stream)
{
    // The row for list-archive, for example, becomes "  qovinfc-cli list-archive FILE".
    for (const CliCommand& command : cliCommands())
        stream << "  qovinfc-cli " << command.name << ' ' << command.usage << '\n';
}

} // namespace

void printUsage(QTextStream& stream)
{
    stream << "uso:\n";
    printCommands(stream);
}

void printHelp(QTextStream& stream)
{
    // The statuses described here are the values of the Exit enums in the command files, so a
    // change to those values has to be repeated in this text.
    stream << "uso: qovinfc-cli COMANDO [OPÇÕES] ARGUMENTOS\n"
           << "O questionário " << Program::programTitle()
           << " pela linha de comando: crítica, entrega,\n"
              "cópia de segurança, restauração, importação e impressão sem abrir janela.\n"
              "Saída 0 quando feito, 1 quando recusado ou nada feito, 2 numa falha.\n\n"
              "Comandos:\n";
    printCommands(stream);
    stream << "\nOpções:\n"
              "  --db DIR        a pasta do armazenamento em vez da do programa\n"
              "  --settings INI  o arquivo de configurações em vez do qovcom.ini do programa\n"
              "  --help          mostra esta ajuda e sai\n"
              "  --version       mostra a versão e sai\n\n"
           << DataFolders::explanation();
}
