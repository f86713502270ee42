#pragma once

#include <QStringList>
#include <QTextStream>

// print [--db DIR] --what questionnaire|blank|errors|receipt [--chapters LIST] [ROOT] OUT.pdf:
// the pages the window would preview, written as one PDF. LIST holds the
// numbers of the chapter boxes (1 to 25) separated by commas; errors are the
// lines of a critique run.
int printCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
