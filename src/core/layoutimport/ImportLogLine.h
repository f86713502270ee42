#pragma once

#include <QList>
#include <QString>

// One line of the import log, kept as two shared texts: the start many lines
// share (a position's "   Posição: 12 - Variável: V0012 - Valor: ") and the
// rest. A branch network's file makes millions of lines; held so, a line is
// neither copied nor joined until someone reads it.
struct ImportLogLine {
    // A line that shares no start with others.
    ImportLogLine(QString whole = {}) : rest(std::move(whole)) {}
    ImportLogLine(QString shared, QString tail) : start(std::move(shared)), rest(std::move(tail)) {}

    QString text() const { return start + rest; }

    QString start;
    QString rest;
};

using ImportLogLines = QList<ImportLogLine>;
