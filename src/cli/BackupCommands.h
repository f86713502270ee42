#pragma once

#include <QStringList>
#include <QTextStream>

// backup [--db DIR] [--settings INI] [--overwrite] ROOT... OUTDIR: one archive per company.
int backupCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
// restore [--db DIR] [--settings INI] [--overwrite] FILE: every company of the archive.
int restoreCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
// import-previous [--db DIR] [--settings INI] [--overwrite] FILE: last year's archive.
int importPreviousCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
