#pragma once

#include <QStringList>
#include <QTextStream>

// critique [--mark] [--explain] [--db DIR] ROOT: the full critique of a registered
// company; with --mark its outcome is stored as the error mark, as closing the
// questionnaire does; with --explain each line is followed by its fields with their
// values and the figures its rule compared, one per line after a tab.
int critiqueCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
