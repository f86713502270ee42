#pragma once

#include <QString>
#include <optional>

// How any SQLCipher 3 reader opens a table file: a fresh connection keyed
// with the password alone, so SQLCipher derives the key itself. The row
// count of the table, or nothing when the file does not open that way.
std::optional<qint64> rowCountWithPasswordAlone(const QString& path, const QString& password,
                                                const QString& table);
