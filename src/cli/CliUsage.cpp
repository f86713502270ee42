/*
 * Prints the help and usage texts from the command table, so a command added there appears in
 * both. A wrong call prints just the one command's line and the placeholders it uses, while the
 * full help prints every command and every placeholder. refuseCall also supplies the exit status,
 * which lets a command return its result directly.
 */
#include "cli/CliUsage.h"

#include "cli/CliCommand.h"
#include "core/app/DataFolders.h"
#include "core/app/ProgramConstants.h"

namespace
{

// Kept apart from 0, 1 and 2, which the help text gives to done, refused and failure.
constexpr int wrongCall = 64;

struct Placeholder {
    const char* name;
    const char* meaning;
};

// What the words in capitals of the usage lines stand for.
const QList<Placeholder>& placeholders()
{
    static const QList<Placeholder> list{
        {"RAIZ", "os oito dígitos da raiz do CNPJ"},
        {"LISTA", "números dos quadros de 1 a 24, separados por vírgula"},
        {"INI", "um arquivo de configurações como o qovcom.ini"},
    };
    return list;
}

void printCommand(QTextStream& stream, const CliCommand& command)
{
    stream << "  qovinfc-cli " << command.name << ' ' << command.usage << '\n';
}

void printCommands(QTextStream& stream)
{
    for (const CliCommand& command : cliCommands())
        printCommand(stream, command);
}

// An empty usage selects every placeholder. Otherwise a name is matched as plain text anywhere in
// the usage: the line of backup contains RAIZ and INI, so those two are explained and LISTA is
// not.
void printPlaceholders(QTextStream& stream, const QString& usage)
{
    for (const Placeholder& p : placeholders()) {
        if (usage.isEmpty() || usage.contains(QLatin1String(p.name)))
            stream << "  " << p.name << ": " << p.meaning << '\n';
    }
}

} // namespace

void printUsage(QTextStream& stream)
{
    stream << "uso:\n";
    printCommands(stream);
}

// The name is compared exactly with the table. One that is not there prints nothing, but the
// wrong-call status is still returned.
int refuseCall(const char* command, QTextStream& err)
{
    for (const CliCommand& c : cliCommands()) {
        if (qstrcmp(c.name, command) != 0)
            continue;
        err << "uso:\n";
        printCommand(err, c);
        printPlaceholders(err, QString::fromUtf8(c.usage));
    }
    return wrongCall;
}

void printHelp(QTextStream& stream)
{
    stream << "uso: qovinfc-cli COMANDO [OPÇÕES] ARGUMENTOS\n"
           << "O questionário " << Program::programTitle()
           << " pela linha de comando: crítica, entrega,\n"
              "cópia de segurança, restauração, importação e impressão sem abrir janela.\n"
              "Saída 0 quando feito, 1 quando recusado ou nada feito, 2 numa falha.\n\n"
              "Comandos:\n";
    printCommands(stream);
    stream << '\n';
    // The empty string asks for all placeholders, since the help lists all commands.
    printPlaceholders(stream, QString());
    stream << "\nOpções:\n"
              "  --db PASTA      a pasta do armazenamento em vez da do programa\n"
              "  --settings INI  o arquivo de configurações em vez do qovcom.ini do programa\n"
              "  --help          mostra esta ajuda e sai\n"
              "  --version       mostra a versão e sai\n\n"
           << DataFolders::explanation();
}
