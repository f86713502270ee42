#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The choice of chapters in the "Impressão" window: "Imprimir todos os
// capítulos" (bit 0) and one box per outline line of the printed
// questionnaire (bits from 1, in outline order), grouped into the eight
// sections of the printout. A ticked box prints its whole section.
class ChapterSelection
{
public:
    static constexpr int sectionCount = 8;
    static constexpr int allBit = 0;

    // A section of the printed questionnaire and the outline lines it prints.
    struct Section {
        int number;        // 1 to 8, the order on paper
        int groupPosition; // the outline line whose text heads the section
        QList<int> positions;
    };
    static const QList<Section>& sections();

    // The box names its line as the outline does.
    struct Box {
        int bit;
        int section;  // 1 to 8
        int position; // the outline line it stands for
    };
    // The chapter boxes in bit order.
    static const QList<Box>& boxes();
    // Every bit of the section's boxes.
    static quint32 sectionFlags(int section);
    // True when the flags print the section.
    static bool printsSection(quint32 flags, int section);

    // At opening: everything, no chapter box.
    bool allTicked() const { return m_all; }
    bool isTicked(int bit) const { return m_ticked.contains(bit); }

    // Ticking "Imprimir todos os capítulos" unticks every chapter box.
    void setAll(bool ticked);
    // A chapter box clicked: "all" is ticked exactly when no chapter box is left.
    void setBox(int bit, bool ticked);

    // The flags OK prints: all bits when "all" is ticked or when nothing is,
    // otherwise every bit of each section with a ticked box.
    quint32 flags() const;

private:
    bool m_all = true;
    QSet<int> m_ticked;
};
