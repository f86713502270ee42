/*
 * Checks how ticked chapter boxes become the bit flags that say which sections to print. Bit 0
 * stands for everything and bits 1 to 24 for the boxes, grouped into eight sections. Clicks change
 * a ChapterSelection, whose flags() widens each ticked box to its whole section, and
 * printsSection() reads such flags again. The box list itself is compared with the outline in
 * VariableCatalogue.
 */
#include "core/printing/ChapterSelection.h"
#include "core/questionnaire/VariableCatalogue.h"

#include <gtest/gtest.h>

namespace
{

quint32 sections(std::initializer_list<int> numbers)
{
    quint32 flags = 0;
    for (int n : numbers)
        flags |= ChapterSelection::sectionFlags(n);
    return flags;
}

// Bits 0 to 24 all set: the flag for everything together with the bits of the eight sections.
const quint32 everything = 1u | sections({1, 2, 3, 4, 5, 6, 7, 8});

} // namespace

TEST(ChapterSelection, OneBoxPerOutlineLineOfTheSectionsInBitOrder)
{
    // Entry n - 1 belongs to section n. The spans follow each other without gaps: section 3 is
    // bits 7 to 12, section 4 bit 13 alone.
    const QList<int> firstBits{1, 4, 7, 13, 14, 21, 23, 24};
    const QList<int> lastBits{3, 6, 12, 13, 20, 22, 23, 24};
    ASSERT_EQ(ChapterSelection::boxes().size(), 24);
    for (int section = 1; section <= ChapterSelection::sectionCount; ++section) {
        quint32 expected = 0;
        for (int bit = firstBits[section - 1]; bit <= lastBits[section - 1]; ++bit)
            expected |= 1u << bit;
        EXPECT_EQ(ChapterSelection::sectionFlags(section), expected) << "section " << section;
    }
    // The boxes stand for the outline's chapters, in its order.
    int previous = 0;
    for (const ChapterSelection::Box& box : ChapterSelection::boxes()) {
        const OutlineLine* line = VariableCatalogue::outlineLine(box.position);
        // ASSERT, because the next lines read through the pointer.
        ASSERT_NE(line, nullptr) << box.bit;
        EXPECT_NE(line->level, OutlineLevel::Group) << box.bit;
        EXPECT_GT(box.position, previous) << box.bit;
        previous = box.position;
    }
    struct Named {
        int bit;
        const char* text;
    };
    // Boxes are stored from index 0 while bits start at 1, so bit 10 is boxes()[9].
    for (const Named& n :
         {Named{10, "11 - Estoques"}, Named{11, "12 - Custos das Mercadorias Revendidas"},
          Named{17, "18 - Aquisições, Produção própria e Melhorias do Ativo Imobilizado no Ano"},
          Named{21, "20 - De Toda a Empresa"}, Named{24, "Justificativas"}})
        EXPECT_EQ(
            VariableCatalogue::outlineLine(ChapterSelection::boxes()[n.bit - 1].position)->text,
            QString::fromUtf8(n.text))
            << n.bit;
}

// Each step: tick (true) or untick (false) a box, 0 being "Imprimir todos os capítulos".
TEST(ChapterSelection, TickingRulesAndFlags)
{
    // The clicks run in order on a fresh selection. all and ticked are the expected state of the
    // boxes; flags is what gets printed, so box 10 alone expects bits 7 to 12.
    struct Case {
        const char* name;
        QList<std::pair<int, bool>> clicks;
        bool all;
        QList<int> ticked;
        quint32 flags;
    };
    const QList<Case> cases{
        {"at opening everything", {}, true, {}, everything},
        {"one chapter box unticks all and prints its whole section",
         {{10, true}},
         false,
         {10},
         sections({3})},
        {"boxes of different sections",
         {{2, true}, {21, true}, {24, true}},
         false,
         {2, 21, 24},
         sections({1, 6, 8})},
        {"two boxes of one section", {{15, true}, {20, true}}, false, {15, 20}, sections({5})},
        {"unticking the last box ticks all again", {{14, true}, {14, false}}, true, {}, everything},
        {"unticking one of two keeps all off",
         {{4, true}, {23, true}, {4, false}},
         false,
         {23},
         sections({7})},
        {"ticking all unticks the boxes", {{4, true}, {24, true}, {0, true}}, true, {}, everything},
        {"nothing ticked at all prints everything", {{0, false}}, false, {}, everything},
    };
    for (const Case& c : cases) {
        ChapterSelection selection;
        for (const auto& [bit, ticked] : c.clicks) {
            if (bit == 0)
                selection.setAll(ticked);
            else
                selection.setBox(bit, ticked);
        }
        EXPECT_EQ(selection.allTicked(), c.all) << c.name;
        for (const ChapterSelection::Box& box : ChapterSelection::boxes())
            EXPECT_EQ(selection.isTicked(box.bit), c.ticked.contains(box.bit))
                << c.name << " box " << box.bit;
        // With no box ticked and all unticked, the selection still yields the full flags, so
        // nothing ticked does not mean an empty print.
        EXPECT_EQ(selection.flags(), c.flags) << c.name;
    }
}

TEST(ChapterSelection, SectionsPrintedByFlags)
{
    EXPECT_TRUE(ChapterSelection::printsSection(1u, 8));
    EXPECT_TRUE(ChapterSelection::printsSection(1u << 10, 3));
    EXPECT_FALSE(ChapterSelection::printsSection(1u << 10, 2));
    // Zero flags do not print section 1: it is flags() that turns an empty selection into
    // everything, not printsSection().
    EXPECT_FALSE(ChapterSelection::printsSection(0u, 1));
}
