#pragma once

#include <QStringList>
#include <QTextStream>

// critique [--mark] [--db DIR] ROOT: the full critique of a registered company;
// with --mark its outcome is stored as the error mark, as closing the questionnaire does.
int critiqueCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
