#pragma once

#include <QString>

// How a variable is typed and shown; the kind fixes its entry width and formats.
enum class VariableKind {
    Persons,
    Money,
    Percentage,
    RegionalCount,
    RegionalMoney,
    Text, // economic descriptions and registration fields: width is the field size
};

// Lines of the questionnaire outline.
enum class OutlineLevel {
    Group,   // first-level heading; opens the instructions panel
    Chapter, // child of the preceding group
    Top,     // first-level line that opens its own form (observations, justifications)
};

struct OutlineLine {
    int position = 0; // 1 to 27, top to bottom of the expanded outline
    QString text;     // as shown in the outline
    OutlineLevel level = OutlineLevel::Group;
    QString chapterCode;   // "03A" … "022"; empty for groups, observations, justifications
    QString printedNumber; // the number the user sees ("12" for chapter code "013")
    QString form;          // chapter form class; empty for the instructions panel
    QString heading;       // heading on the form; empty where the form has its own
    QString table;         // table the form edits; empty for groups
};

struct CatalogueVariable {
    QString name;            // field name in its table
    QString table;           // InfCadc, InfEmpc or InfRegc
    int outlinePosition = 0; // 0: reserved, offered by no chapter
    QString chapterCode;     // empty for observations and reserved variables
    QString item;            // code printed beside the field ("021A", "17"); may be empty
    QString label;           // text beside the field, the survey year already filled in
    QString column;          // column heading of a grid chapter, empty in single-column chapters
    QString part; // which part of a row shared with other fields ("raiz", "DDD"); empty when alone
    VariableKind kind = VariableKind::Text;
    int entryWidth = 0;    // characters the user may type; 0 means no limit
    QString displayFormat; // empty for texts
    QString editFormat;
    int typingOrder = 0; // 1-based within the chapter; 0 for reserved variables
    bool total = false;  // computed by the store, never typed
    bool typed = true;   // false: shown in a disabled control (totals, computed or imported values)
    QString controlName; // empty for reserved variables
    QString alternateControlName; // the second control of the same field, when the chapter has one
};
