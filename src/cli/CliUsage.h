#pragma once

#include <QTextStream>

// The command list, as printed after a wrong call.
void printUsage(QTextStream& stream);
// A command called wrongly: its own usage line and what its placeholders
// stand for, on err. The exit status of a wrong call.
int refuseCall(const char* command, QTextStream& err);
// "--help": what the program does, the command list, the options and where
// the data live. The manual page is made from this text.
void printHelp(QTextStream& stream);
