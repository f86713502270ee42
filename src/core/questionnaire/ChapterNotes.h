#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The texts a chapter shows around its fields besides their labels: notes
// under the heading, captions over groups of rows, notes under a field, the
// heading of the value column and what follows each value.
struct ChapterNotes {
    QStringList headingNotes = {};
    QString valueColumn = {};           // chapters of one column of values
    QString valueSuffix = {};           // after every number field ("%")
    QStringList columnSubheadings = {}; // grid chapters: a line under each column's heading
    QHash<QString, QString> captionBefore =
        {};                                 // variable -> caption over the row that starts with it
    QHash<QString, QString> noteAfter = {}; // variable -> note under its row
};

// Empty notes for a chapter without any; the observations have the empty code.
const ChapterNotes& chapterNotes(const QString& chapterCode);
