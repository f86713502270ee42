#pragma once

#include <QStringList>
#include <QTextStream>

// critique [--db DIR] ROOT: the full critique of a registered company.
int critiqueCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
