#include "RErro.h"

void TArrRecErro::add(const RErro& entry)
{
    remove(entry.code);
    m_entries.append(entry);
}

void TArrRecErro::remove(qint32 code)
{
    m_entries.removeIf([code](const RErro& e) { return e.code == code; });
}

const RErro* TArrRecErro::find(qint32 code) const
{
    for (const RErro& e : m_entries) {
        if (e.code == code)
            return &e;
    }
    return nullptr;
}
