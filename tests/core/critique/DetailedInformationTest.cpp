/*
 * Checks the help text that detailedInformation() returns for an error code. Codes that exist once
 * per state form families: one text is kept under the family's first code and filled in for the
 * state that the requested code stands for. Other catalogue codes return their own help unchanged,
 * and codes outside the known ranges give an empty string. Texts are compared whole, so double
 * spaces and line breaks in the wording count.
 */
#include "core/critique/DetailedInformation.h"
#include "MemoryCritiqueEnvironment.h"
#include "QtPrinters.h"
#include "core/critique/TCriticaCQOVINF.h"

#include <gtest/gtest.h>

namespace
{

// Closing paragraph of five of the family texts below. It starts with its own line break, so the
// sentence before it is joined on without one.
const QString C1 = QStringLiteral(
    "\r\nCaso as informações estejam corretas, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá "
    "um campo específico para que seja feita a justificativa.");

class DetailedInformation : public ::testing::Test
{
protected:
    // Declared before critique, which takes it in its constructor: members are initialized in the
    // order of their declaration.
    MemoryCritiqueEnvironment environment;
    // The year has to fit the expected texts, which speak of 2023 and, for the year before, of
    // 2022.
    TCriticaCQOVINF critique{environment, QStringLiteral("2023")};
};

} // namespace

TEST_F(DetailedInformation, PerStateCodesFillTheirFamilysHelpForTheirUnit)
{
    // The distance from the family's first code gives both the state and the question codes. RO
    // comes first at 121, with 123 and 151. 133 lies 12 further on, which gives PE with 123 + 12 =
    // 135 and 151 + 12 = 163; 147 lies 26 further on, which gives DF with 149 and 177.
    const QList<QPair<int, QString>> cases{
        {133, "Há registro de pessoal ocupado em PE (capítulo 20 código 135) sem registro de "
              "salários, retiradas e outras remunerações em PE (capítulo 20 código 163)." +
                  C1},
        {121, "Há registro de pessoal ocupado em RO (capítulo 20 código 123) sem registro de "
              "salários, retiradas e outras remunerações em RO (capítulo 20 código 151)." +
                  C1},
        {147, "Há registro de pessoal ocupado em DF (capítulo 20 código 149) sem registro de "
              "salários, retiradas e outras remunerações em DF (capítulo 20 código 177)." +
                  C1},
        {160, "Empresa com UL´s  em PE (código 191) sem registro de receita bruta de revenda no "
              "ano em PE (código 219) ou empresa com receita de revenda em PE (código 219)  sem UL "
              "em PE (código 191). \r\nRetifique as informações registradas."},
        {188, "Empresa com Sede na Unidade da Federação PE (capítulo 03 item 12) sem registro nos "
              "dados de regionalização em PE (capítulos 20 e 21 códigos 135, 163, 191 e 219)." +
                  C1},
        {215, "Há registro de Estabelecimentos/Receita Bruta em PE (capítulo 21 códigos 191 e 219) "
              "sem registro de Pessoal Ocupado/Salários em PE (capítulo 20 códigos 135 e 163)." +
                  C1},
        {270, "Há informações para dados de  regionalização de PE no ano  de referência da  "
              "pesquisa (códigos 135, 163, 191 e 219) sem informação no ano anterior (135 A, 163 "
              "A, 191 A e 219 A)  ou vice-versa. \r\nSe a empresa deixou de regionalizar os dados "
              "do ano anterior, clique no botão \"JUSTIFIQUE\" e O sistema abrirá um campo "
              "específico para que sejam informados os dados de PessoalOcupado, Salários, Número "
              "de Estabelecimentos e Receita do ano anterior ou, neste mesmo campo, faça  a "
              "justificativa para a ausência de informações no ano anterior ou no ano de "
              "referência."},
        {284, "Há informações para dados de  regionalização de DF no ano  de referência da  "
              "pesquisa (códigos 149, 177, 205 e 233) sem informação no ano anterior (149 A, 177 "
              "A, 205 A e 233 A)  ou vice-versa. \r\nSe a empresa deixou de regionalizar os dados "
              "do ano anterior, clique no botão \"JUSTIFIQUE\" e O sistema abrirá um campo "
              "específico para que sejam informados os dados de PessoalOcupado, Salários, Número "
              "de Estabelecimentos e Receita do ano anterior ou, neste mesmo campo, faça  a "
              "justificativa para a ausência de informações no ano anterior ou no ano de "
              "referência."},
    };
    for (const auto& [code, help] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(detailedInformation(critique, code), help);
    }
}

TEST_F(DetailedInformation, OtherCatalogueCodesShowTheirOwnHelp)
{
    EXPECT_EQ(detailedInformation(critique, 77),
              QStringLiteral("O registro de total de Pessoas Ocupadas em 31-12-23 (capítulo 05 "
                             "código 020) tem que ser igual ao total de Pessoal Ocupado em "
                             "31-12-2023 (capítulo 20 código 150)\r\nRetifique as informações "
                             "registradas."));
    EXPECT_EQ(
        detailedInformation(critique, 255),
        QStringLiteral("A soma das receitas informadas nos códigos 021 a 025 é maior ou igual "
                       "a  R$ 78.000.000,00 o saldo do Ativo Imobilizado de 2023 é maior que "
                       "o de 2022,  e não foi informado no capítulo 18, os valores relativos "
                       "as Aquisições de Ativo Imobilizado no ano (aquisições, produção "
                       "própria e melhorias).\r\nRever os valores informados nos capitulos "
                       "19 e 19B, se  estiverem corretos, clicar no botão \"JUSTIFIQUE\", e "
                       "o sistema abrirá um campo específico para que seja feita a "
                       "justificativa."));
    // Worded almost like C1, but in the singular and without the leading line break, so the
    // constant does not fit.
    EXPECT_EQ(detailedInformation(critique, 330),
              QStringLiteral("Caso a informação esteja correta, clicar no botão \"JUSTIFIQUE\", e "
                             "o sistema abrirá um campo específico para que seja feita a "
                             "justificativa."));
    // 175 lies between two families: with PE 12 places in, as above, the one of 160 runs from 148
    // to 174 and the one of 188 starts at 176.
    for (int code : {52, 98, 175, 246, 336}) {
        SCOPED_TRACE(code);
        // Checked first, because two empty texts would also be equal.
        EXPECT_FALSE(critique.AjudaErro(code).isEmpty());
        EXPECT_EQ(detailedInformation(critique, code), critique.AjudaErro(code));
    }
}

TEST_F(DetailedInformation, NothingOutsideTheCatalogueRanges)
{
    // -133 is a family code with its sign turned and must not be taken for 133.
    for (int code : {0, -133, 501, 999})
        EXPECT_EQ(detailedInformation(critique, code), QString()) << code;
}

TEST_F(DetailedInformation, FamilyWithoutItsBaseCodeHasNoHelp)
{
    // 121 holds the text that 133 borrows, so without it there is nothing to fill in.
    critique.RemoveErro(121);
    EXPECT_EQ(detailedInformation(critique, 133), QString());
}
