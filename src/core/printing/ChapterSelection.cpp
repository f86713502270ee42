/*
 * Turns the ticked boxes into the bit flags a printout carries, and tells from such flags which
 * sections print. Everything rests on one table of sections: the boxes are numbered by walking it,
 * a section's flags are gathered from those boxes, and both the selection and the print test build
 * on them. Both tables are made once, on first use.
 */
#include "core/printing/ChapterSelection.h"

const QList<ChapterSelection::Section>& ChapterSelection::sections()
{
    static const QList<Section> list{
        {1, 1, {2, 3, 4}},
        {2, 5, {6, 7, 8}},
        {3, 5, {9, 10, 11, 12, 13, 14}},
        {4, 5, {15}},
        {5, 5, {16, 17, 18, 19, 20, 21, 22}},
        {6, 23, {24, 25}},
        {7, 26, {26}},
        {8, 27, {27}},
    };
    return list;
}

const QList<ChapterSelection::Box>& ChapterSelection::boxes()
{
    // One per outline line of the sections, so the window, the outline and
    // the printed headings always name a chapter alike. Only numbers here:
    // flags may be worked out before the catalogue's texts exist.
    static const QList<Box> list = [] {
        QList<Box> l;
        // Bits run on across sections and start at 1, as 0 means "all": section 1 gets 1 to 3,
        // section 2 gets 4 to 6, and the last is 24, within the 32 bits.
        for (const Section& section : sections())
            for (int position : section.positions)
                l.append({int(l.size()) + 1, section.number, position});
        return l;
    }();
    return list;
}

quint32 ChapterSelection::sectionFlags(int section)
{
    quint32 flags = 0;
    for (const Box& box : boxes())
        if (box.section == section)
            flags |= 1u << box.bit;
    return flags;
}

bool ChapterSelection::printsSection(quint32 flags, int section)
{
    return (flags & (1u << allBit)) != 0 || (flags & sectionFlags(section)) != 0;
}

void ChapterSelection::setAll(bool ticked)
{
    m_all = ticked;
    if (ticked)
        m_ticked.clear();
}

void ChapterSelection::setBox(int bit, bool ticked)
{
    if (ticked)
        m_ticked.insert(bit);
    else
        m_ticked.remove(bit);
    m_all = m_ticked.isEmpty();
}

quint32 ChapterSelection::flags() const
{
    quint32 flags = 0;
    if (m_all || m_ticked.isEmpty()) {
        flags = 1u << allBit;
        for (int section = 1; section <= sectionCount; ++section)
            flags |= sectionFlags(section);
        return flags;
    }
    // Ticking bit 5 alone, in section 2, gives bits 4 to 6, or 0x70.
    for (const Box& box : boxes())
        if (m_ticked.contains(box.bit))
            flags |= sectionFlags(box.section);
    return flags;
}
