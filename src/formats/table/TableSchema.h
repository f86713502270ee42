#pragma once

#include <QList>
#include <QString>
#include <QStringList>

enum class FieldType {
    Text,    // text(n): at most n single-byte characters; empty and missing are the same
    Number,  // 8-byte floating point, nullable; null reads as 0 in every computation
    Integer, // 32-bit signed
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // characters, text fields only
    bool required = false;
};

struct IndexDef {
    QString name;
    QStringList fields;
    bool unique = false;
};

// A table's structure: its fields in schema order and its indexes.
struct TableSchema {
    QString name;
    QList<FieldDef> fields;
    QList<IndexDef> indexes;

    // Case-insensitive, as every field access of the program is by name; -1 when absent.
    int indexOf(const QString& fieldName) const;
    QStringList fieldNames() const;
    // The statements that create the table and its indexes (also the .idx file's text).
    QStringList createStatements() const;
};
