#pragma once

#include "core/critique/ComparedFigures.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class ErrorKind { Plain, Confirmable, Justifiable };

// One line of the error list: " 077: message." with its kind, its sequence
// number in the run, the chapter controls it refers to and, for a rule that
// compares amounts, the figures it compared.
struct ErrorLine {
    QString text;
    ErrorKind kind = ErrorKind::Plain;
    int sequence = 0;
    QStringList fields;
    QList<Figure> compared = {};

    // Characters 2 to 4 of the text.
    QString code() const { return text.mid(1, 3); }
};

QString errorKindName(ErrorKind kind); // "plain", "confirmable", "justifiable"

// The line of another run that reports the same error (same code, same
// fields); nullptr when the error is gone.
const ErrorLine* findSameError(const QList<ErrorLine>& lines, const ErrorLine& error);

// The order of the error list: by line text, so by code and then message.
void sortErrorLines(QList<ErrorLine>& lines);
