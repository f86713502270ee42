#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The choice of chapters in the "Impressão" window: "Imprimir todos os
// capítulos" (bit 0) and one box per chapter (bits 1 to 25), grouped into the
// eight sections of the printed questionnaire. A ticked box prints its whole section.
class ChapterSelection
{
public:
    static constexpr int sectionCount = 8;
    static constexpr int allBit = 0;

    struct Box {
        int bit;
        int section; // 1 to 8
        QString text;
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
