/*
 * Keeps the catalogue as a list plus a hash from code to list position; both must change together.
 */
#include "core/critique/RErro.h"

void TArrRecErro::add(const RErro& entry)
{
    remove(entry.code);
    // The size before the append is the index the new entry will have.
    m_positions.insert(entry.code, m_entries.size());
    m_entries.append(entry);
}

void TArrRecErro::remove(qint32 code)
{
    const auto it = m_positions.constFind(code);
    if (it == m_positions.constEnd())
        return;
    const qsizetype position = *it;
    m_entries.remove(position);
    m_positions.erase(it);
    // The entries after the gap move up by one.
    for (auto p = m_positions.begin(); p != m_positions.end(); ++p) {
        // Removing position 2 of five turns positions 3 and 4 into 2 and 3.
        if (*p > position)
            --*p;
    }
}

const RErro* TArrRecErro::find(qint32 code) const
{
    const auto it = m_positions.constFind(code);
    return it == m_positions.constEnd() ? nullptr : &m_entries[*it];
}
