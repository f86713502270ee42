#pragma once

#include "core/questionnaire/CatalogueTypes.h"

#include <QHash>
#include <QList>
#include <QStringList>

// The catalogue as it is written down, chapter by chapter; VariableCatalogue
// turns it into variables. Texts may hold "{ano}" (survey year), "{ano-1}"
// (previous year) and "{aa}" (two-digit year).
namespace CatalogueSource
{

enum class Mark {
    Typed,
    Total, // computed by the store
    Shown, // disabled: read-only, computed by the form or filled by an import
};

// A chapter of one column: one line per variable, in typing order.
struct ListEntry {
    QString item;
    QString variable;
    QString label;
    Mark mark = Mark::Typed;
    int entryWidth = -1; // -1: the width of the chapter's kind
};

struct ListChapter {
    QString form;
    VariableKind kind;
    QList<ListEntry> entries;
};

enum class GridOrder { AcrossRows, DownColumns };

struct GridColumn {
    QString heading;
    VariableKind kind;
};

// One row of a grid; an empty cell is a position without a variable.
struct GridRow {
    QString label;
    QStringList cells;
    Mark mark = Mark::Typed;
};

struct GridChapter {
    QString form;
    GridOrder order;
    bool itemCodes; // the form prints each variable's code ("050", "105A") beside it
    QList<GridColumn> columns;
    QList<GridRow> rows;
};

// Registration and observation fields: controls are named one by one.
struct FieldEntry {
    QString item;
    QString field;
    QString label;
    QString control;
    QString alternateControl = {};
    Mark mark = Mark::Typed;
};

struct FieldChapter {
    QString form;
    QList<FieldEntry> entries;
};

struct ReservedVariable {
    QString variable;
    VariableKind kind;
    Mark mark = Mark::Typed;
};

const QList<OutlineLine>& outline();
// Registration chapters 03A, 03B, 004 and the observations.
const QList<FieldChapter>& fieldChapters();
const QList<ListChapter>& listChapters();
const QList<GridChapter>& gridChapters();
const QList<ReservedVariable>& reservedVariables();
// The part each field is of a row it shares with others, by field name.
const QHash<QString, QString>& fieldParts();

// "V0123" for 123.
QString numberedVariable(int number);

} // namespace CatalogueSource
