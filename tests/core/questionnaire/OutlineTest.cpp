/*
 * Checks the outline of the questionnaire, a list of lines counted from 1 that links chapter codes
 * to titles, printed numbers, forms, headings and tables. The first two tests go from position to
 * code and back, with position 0 standing for a code that is not found. The other two look at the
 * lines themselves, first in samples of each level and then by a rule that holds for the chapters
 * as a whole.
 */
#include "QtPrinters.h"
#include "core/questionnaire/VariableCatalogue.h"

#include <gtest/gtest.h>

using namespace VariableCatalogue;

TEST(Outline, HasTheChapterCodesInOutlineOrder)
{
    // Lines that are not chapters have an empty code but still take up a position, so codes and
    // positions drift apart: 005 is at position 6.
    const QStringList codes{"",    "03A", "03B", "004", "",    "005", "006", "007", "008",
                            "009", "010", "011", "013", "014", "015", "016", "017", "018",
                            "019", "19A", "19B", "020", "",    "021", "022", "",    ""};
    // Ends the test on a wrong size, since the loop below relies on there being a line for every
    // position up to outlineSize.
    ASSERT_EQ(outline().size(), outlineSize);
    for (int position = 1; position <= outlineSize; ++position) {
        // Positions count from 1 and the list from 0, so position 27 is compared with codes[26].
        EXPECT_EQ(chapterCodeAt(position), codes[position - 1]) << position;
        EXPECT_EQ(outlineLine(position)->position, position);
    }
    // Positions just outside 1 to 27 must give an empty code or a null pointer instead of reading
    // past the list.
    EXPECT_EQ(chapterCodeAt(0), QString());
    EXPECT_EQ(outlineLine(0), nullptr);
    EXPECT_EQ(outlineLine(28), nullptr);
}

// The whole code has to match: neither the beginning 03 nor the longer 0222 finds a line. An empty
// code gives 0 even though several lines have one.
TEST(Outline, ChapterCodeLooksUpItsPositionIgnoringCase)
{
    const struct {
        const char* code;
        int position;
    } cases[] = {
        {"03A", 2},
        {"03b", 3},
        {"013", 13},
        {"19a", 20},
        {"19B", 21},
        {"022", 25},
        // No chapter 012; 18A is a printed number, not a code; group lines hold no code.
        {"012", 0},
        {"18A", 0},
        {"", 0},
        {"03", 0},
        {"0222", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outlinePositionOf(QString::fromLatin1(c.code)), c.position) << c.code;
}

TEST(Outline, LinesCarryTextNumberFormHeadingAndTable)
{
    const struct {
        int position;
        OutlineLevel level;
        const char* text;
        // The printed number is not the code: position 13 has code 013 and form TmdicEmp013 but
        // prints 12, and position 20 has code 19A but prints 18A.
        const char* printed;
        const char* form;
        const char* heading;
        const char* table;
    } cases[] = {
        {1, OutlineLevel::Group, "I - Informações Cadastrais", "", "", "", ""},
        {2, OutlineLevel::Chapter, "03 - Da Sede da Empresa (Matriz)", "03", "TmdicCad03A",
         "03 - DADOS CADASTRAIS DA SEDE DA EMPRESA (MATRIZ)", "InfCadc"},
        {11, OutlineLevel::Chapter, "10 - Compras no Ano", "10", "TmdicEmp010",
         "10 - COMPRAS LÍQUIDAS NO ANO", "InfEmpc"},
        {13, OutlineLevel::Chapter, "12 - Custos das Mercadorias Revendidas", "12", "TmdicEmp013",
         "12 - CUSTO DAS MERCADORIAS REVENDIDAS", "InfEmpc"},
        {20, OutlineLevel::Chapter, "18A - Baixas do Ativo Imobilizado no Ano", "18A",
         "TmdicEmp019A", "18A - BAIXAS DO ATIVO IMOBILIZADO NO ANO", "InfEmpc"},
        {23, OutlineLevel::Group, "III - Dados de Regionalização", "", "", "", ""},
        {24, OutlineLevel::Chapter, "20 - De Toda a Empresa", "20", "TmdicReg021",
         "20 - DADOS DE REGIONALIZAÇÃO DE TODA EMPRESA", "InfRegc"},
        {26, OutlineLevel::Top, "Observações Gerais/Comentários e/ou Sugestões", "", "TmdicObs",
         "OBSERVAÇÕES", "InfRegc"},
        {27, OutlineLevel::Top, "Justificativas", "", "TmdicJust", "", "InfJust"},
    };
    for (const auto& c : cases) {
        // The pointer is used unchecked, so rows added to the table must keep to valid positions.
        const OutlineLine& line = *outlineLine(c.position);
        EXPECT_EQ(line.level, c.level) << c.position;
        EXPECT_EQ(line.text, QString::fromUtf8(c.text));
        EXPECT_EQ(line.printedNumber, QString::fromUtf8(c.printed));
        EXPECT_EQ(line.form, QString::fromUtf8(c.form));
        EXPECT_EQ(line.heading, QString::fromUtf8(c.heading));
        EXPECT_EQ(line.table, QString::fromUtf8(c.table));
    }
}

TEST(Outline, EveryChapterShowsItsPrintedNumberInTextAndHeading)
{
    int chapters = 0;
    for (const OutlineLine& line : outline()) {
        if (line.level != OutlineLevel::Chapter)
            continue;
        ++chapters;
        // The separator is part of the prefix, so a line numbered 18 could not pass with a title
        // that begins with 18A.
        const QString prefix = line.printedNumber + QStringLiteral(" - ");
        EXPECT_TRUE(line.text.startsWith(prefix)) << line.position;
        EXPECT_TRUE(line.heading.startsWith(prefix)) << line.position;
    }
    // Of the 27 lines, five have no code, which leaves 22. The count also keeps the loop from
    // passing because no line was taken for a chapter.
    EXPECT_EQ(chapters, 22);
}
