#pragma once

#include <QString>

// How much of the typed description a found one repeats, from 0 to 1: runs of
// two or more equal characters are counted over shifted copies of the two
// texts, accent-folded and in lower case.
double textSimilarity(const QString& found, const QString& typed);
