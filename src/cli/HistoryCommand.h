#pragma once

#include <QStringList>
#include <QTextStream>

// history [--since-package] [--db DIR] ROOT: the company's changes, newest
// first, one a line: time, chapter, item, old value, new value, machine,
// separated by tabs; with --since-package only those after the last package.
int historyCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
