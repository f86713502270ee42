#pragma once

#include <QList>
#include <QString>
#include <QStringList>

enum class ErrorKind { Plain, Confirmable, Justifiable };

// One line of the error list: " 077: message." with its kind, its sequence
// number in the run and the chapter controls it refers to.
struct ErrorLine {
    QString text;
    ErrorKind kind = ErrorKind::Plain;
    int sequence = 0;
    QStringList fields;

    // Characters 2 to 4 of the text.
    QString code() const { return text.mid(1, 3); }
};

QString errorKindName(ErrorKind kind); // "plain", "confirmable", "justifiable"

// The order of the error list: by line text, so by code and then message.
void sortErrorLines(QList<ErrorLine>& lines);
