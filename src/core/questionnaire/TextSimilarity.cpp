#include "core/questionnaire/TextSimilarity.h"

#include "core/questionnaire/AccentFolding.h"

#include <algorithm>

namespace
{

// Positions count from 1; a position past the end never matches.
bool sameAt(const QString& text, qsizetype position, QChar c)
{
    return position >= 1 && position <= text.size() && text[position - 1] == c;
}

// Compares `shifted` from offset r on with `anchored` from its start, adding
// each run of at least two matches to q. A mismatch right after one match
// keeps comparing against the same character of `anchored`.
void countRuns(const QString& shifted, const QString& anchored, qsizetype r, qsizetype longer,
               qsizetype shorter, qsizetype& p, qsizetype& q)
{
    qsizetype j = 1;
    const qsizetype last = longer - r;
    for (qsizetype i = p; i <= last; ++i) {
        if (j <= anchored.size() && sameAt(shifted, r + i, anchored[j - 1])) {
            ++j;
            continue;
        }
        if (j >= 3) {
            q += j - 1;
            p = i;
            j = 1;
            if (q >= shorter)
                return;
        }
    }
    if (j >= 3) {
        q += j - 1;
        p = last + 1;
    }
}

} // namespace

double textSimilarity(const QString& found, const QString& typed)
{
    if (found.isEmpty() || typed.isEmpty())
        return 0.0;
    const QString a = foldAccents(found).toLower();
    const QString b = foldAccents(typed).toLower();
    const qsizetype shorter = std::min(a.size(), b.size());
    const qsizetype longer = std::max(a.size(), b.size());
    qsizetype p = 1;
    qsizetype q = 0;
    for (qsizetype r = 0; r < longer; ++r) {
        if (p >= longer)
            break;
        countRuns(a, b, r, longer, shorter, p, q);
        if (r == 0)
            continue;
        if (p > longer || q >= shorter)
            break;
        countRuns(b, a, r, longer, shorter, p, q);
        if (q >= shorter)
            break;
    }
    // A run found after a partial one can count characters twice.
    return std::min(1.0, 2.0 * double(q) / double(a.size() + b.size()));
}
