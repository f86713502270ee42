#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One entry of the error catalogue.
struct RErro {
    qint32 code = 0;
    QString title;
    QString help;
    quint8 flag = 0; // always 0; kept for the record layout
};

// The catalogue, in insertion order. A code occurs at most once: registering
// it again moves it to the end with the new texts.
class TArrRecErro
{
public:
    TArrRecErro()
    {
        // Room for this edition's catalogue, built for every run.
        m_entries.reserve(200);
        m_positions.reserve(200);
    }

    void add(const RErro& entry);
    void remove(qint32 code);
    const RErro* find(qint32 code) const;
    int size() const { return int(m_entries.size()); }
    const QList<RErro>& entries() const { return m_entries; }

private:
    QList<RErro> m_entries;
    QHash<qint32, qsizetype> m_positions; // every rule asks for its code: keep that cheap
};
