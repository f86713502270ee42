#include "printing/ChapterSelection.h"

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

const quint32 everything = 1u | sections({1, 2, 3, 4, 5, 6, 7, 8});

} // namespace

TEST(ChapterSelection, BoxesCoverBitsOneToTwentyFiveBySection)
{
    const QList<int> firstBits{1, 4, 7, 14, 15, 22, 24, 25};
    const QList<int> lastBits{3, 6, 13, 14, 21, 23, 24, 25};
    ASSERT_EQ(ChapterSelection::boxes().size(), 25);
    for (int section = 1; section <= ChapterSelection::sectionCount; ++section) {
        quint32 expected = 0;
        for (int bit = firstBits[section - 1]; bit <= lastBits[section - 1]; ++bit)
            expected |= 1u << bit;
        EXPECT_EQ(ChapterSelection::sectionFlags(section), expected) << "section " << section;
    }
    EXPECT_EQ(ChapterSelection::boxes()[9].text, QStringLiteral("11 - Estoques"));
    EXPECT_EQ(ChapterSelection::boxes()[9].section, 3);
}

// Each step: tick (true) or untick (false) a box, 0 being "Imprimir todos os capítulos".
TEST(ChapterSelection, TickingRulesAndFlags)
{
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
         {{2, true}, {22, true}, {25, true}},
         false,
         {2, 22, 25},
         sections({1, 6, 8})},
        {"two boxes of one section", {{15, true}, {21, true}}, false, {15, 21}, sections({5})},
        {"unticking the last box ticks all again", {{14, true}, {14, false}}, true, {}, everything},
        {"unticking one of two keeps all off",
         {{4, true}, {24, true}, {4, false}},
         false,
         {24},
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
        EXPECT_EQ(selection.flags(), c.flags) << c.name;
    }
}

TEST(ChapterSelection, SectionsPrintedByFlags)
{
    EXPECT_TRUE(ChapterSelection::printsSection(1u, 8));
    EXPECT_TRUE(ChapterSelection::printsSection(1u << 10, 3));
    EXPECT_FALSE(ChapterSelection::printsSection(1u << 10, 2));
    EXPECT_FALSE(ChapterSelection::printsSection(0u, 1));
}
