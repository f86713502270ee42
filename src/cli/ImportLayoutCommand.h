#pragma once

#include <QStringList>
#include <QTextStream>

// import-layout [--db DIR] [--critique] FILE: the questionnaires of a layout
// file imported as "Importar Questionário" does, the import log on standard
// output; with --critique, then the critique of every imported company.
int importLayoutCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
