#pragma once

#include <QString>

// Maps the accented Windows-1252 vowels and "Ç"/"ç" to their plain letters, so
// descriptions typed with or without accents compare alike. "Ñ", "ñ", "Ý" and
// "ý" are left as they are.
QString foldAccents(const QString& text);
