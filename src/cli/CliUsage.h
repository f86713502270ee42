#pragma once

#include <QTextStream>

// The command list, as printed after a wrong call.
void printUsage(QTextStream& stream);
// "--help": what the program does, the command list, the options and where
// the data live. The manual page is made from this text.
void printHelp(QTextStream& stream);
