#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// One command of qovinfc-cli. Exit status and output are the command's own.
struct CliCommand {
    const char* name;
    const char* usage;
    int (*run)(const QStringList& arguments, QTextStream& out, QTextStream& err);
    bool drawsPages = false; // needs fonts: runs in a GUI application without a screen
};

// Every command the program knows, in the order the usage lists them.
const QList<CliCommand>& cliCommands();
