#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// One row of a company's history (InfHist): a stored value or a justification
// that changed, or a whole questionnaire brought in or delivered at once.
struct HistoryEntry {
    enum class Kind : char {
        Value = 'V',         // a field of InfCadc, InfEmpc or InfRegc
        Justification = 'J', // the field is the error code, the values its text
        Restore = 'R',       // origin: the backup archive
        PreviousYear = 'A',  // origin: last year's backup archive
        LayoutImport = 'L',  // origin: the layout file
        Package = 'P',       // origin: the delivery package written
    };

    qint64 id = 0; // the order of recording
    QDateTime time;
    Kind kind = Kind::Value;
    QString table;
    QString field;
    QVariant before; // null: the field was empty
    QVariant after;
    QString machine;
    QString origin;

    bool isValueChange() const { return kind == Kind::Value; }
};
