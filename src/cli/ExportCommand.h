#pragma once

#include <QStringList>
#include <QTextStream>

// export [--db DIR] [--settings INI] [--overwrite] ROOT OUTDIR: the delivery
// package of a registered company, written into OUTDIR without windows.
int exportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
