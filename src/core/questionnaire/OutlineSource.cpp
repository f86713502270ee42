/*
 * Supplies the questionnaire's outline as one flat list in display order. Nesting is not stored as
 * links: a line carries its level, and a group is followed by the chapters that belong to it.
 * Three small helpers fill the columns that apply to each level, and outline() numbers the
 * finished list once, on first use. The form names of the registration chapters and of the
 * observations are the same ones fieldChapters() uses for its entries.
 */
#include "core/questionnaire/CatalogueSource.h"

#include "formats/table/QuestionnaireTables.h"

namespace CatalogueSource
{

using namespace Qt::StringLiterals;

namespace
{

// A group is a title only, so its code, printed number, form, heading and table stay empty.
OutlineLine group(const QString& text)
{
    // The 0 is a placeholder position that outline() overwrites.
    return {0, text, OutlineLevel::Group, {}, {}, {}, {}, {}};
}

// The code and the printed number are separate because they drift apart: code 013 is printed as
// 12, 19A as 18A and 021 as 20, while 03A and 03B are both printed as 03. The code is what tells
// chapters apart. All six parameters are strings, so two arguments in the wrong order still
// compile.
OutlineLine chapter(const QString& text, const QString& code, const QString& printed,
                    const QString& form, const QString& heading, const QString& table)
{
    return {0, text, OutlineLevel::Chapter, code, printed, form, heading, table};
}

// These lines open a form but have neither a chapter code nor a printed number, so they can't be
// found by code.
OutlineLine top(const QString& text, const QString& form, const QString& heading,
                const QString& table)
{
    return {0, text, OutlineLevel::Top, {}, {}, form, heading, table};
}

} // namespace

// clang-format off
const QList<OutlineLine>& outline()
{
    using namespace QuestionnaireTables;
    // Building through a lambda lets the list be changed while it is numbered and still end up
    // const. The language guarantees that this runs once, even when several threads make the first
    // call.
    static const QList<OutlineLine> lines = [] {
        // The order here is the order of the outline, so a new line must go below its own group.
        // Headings are written out in full because they are not always the upper-case form of the
        // menu text: chapter 10 adds "LÍQUIDAS". Form names mostly follow the chapter code, but
        // 19A opens TmdicEmp019A, so they are spelled out too.
        QList<OutlineLine> l{
            group(u"I - Informações Cadastrais"_s),
            chapter(u"03 - Da Sede da Empresa (Matriz)"_s, u"03A"_s, u"03"_s, u"TmdicCad03A"_s, u"03 - DADOS CADASTRAIS DA SEDE DA EMPRESA (MATRIZ)"_s, InfCadc),
            chapter(u"03 - Da Unidade de Coleta"_s, u"03B"_s, u"03"_s, u"TmdicCad03B"_s, u"03 - DADOS CADASTRAIS DA UNIDADE DE COLETA"_s, InfCadc),
            chapter(u"04 - Dados Cadastrais Complementares"_s, u"004"_s, u"04"_s, u"TmdicCad004"_s, u"04 - DADOS CADASTRAIS COMPLEMENTARES"_s, InfCadc),
            group(u"II - Informações da Empresa"_s),
            chapter(u"05 - Número de Pessoas Ocupadas"_s, u"005"_s, u"05"_s, u"TmdicEmp005"_s, u"05 - NÚMERO DE PESSOAS OCUPADAS"_s, InfEmpc),
            chapter(u"06 - Demonstrativo da Receita no Ano"_s, u"006"_s, u"06"_s, u"TmdicEmp006"_s, u"06 - DEMONSTRATIVO DA RECEITA NO ANO"_s, InfEmpc),
            chapter(u"07 - Demais Receitas no Ano"_s, u"007"_s, u"07"_s, u"TmdicEmp007"_s, u"07 - DEMAIS RECEITAS NO ANO"_s, InfEmpc),
            chapter(u"08 - Receita Líquida de Revenda no Ano, segundo Classe de Comércio"_s, u"008"_s, u"08"_s, u"TmdicEmp008"_s, u"08 - RECEITA LÍQUIDA DE REVENDA NO ANO, SEGUNDO CLASSE DE COMÉRCIO"_s, InfEmpc),
            chapter(u"09 - Destino das Vendas de Mercadorias"_s, u"009"_s, u"09"_s, u"TmdicEmp009"_s, u"09 - DESTINO DAS VENDAS DE MERCADORIAS"_s, InfEmpc),
            chapter(u"10 - Compras no Ano"_s, u"010"_s, u"10"_s, u"TmdicEmp010"_s, u"10 - COMPRAS LÍQUIDAS NO ANO"_s, InfEmpc),
            chapter(u"11 - Estoques"_s, u"011"_s, u"11"_s, u"TmdicEmp011"_s, u"11 - ESTOQUES"_s, InfEmpc),
            chapter(u"12 - Custos das Mercadorias Revendidas"_s, u"013"_s, u"12"_s, u"TmdicEmp013"_s, u"12 - CUSTO DAS MERCADORIAS REVENDIDAS"_s, InfEmpc),
            chapter(u"13 - Gastos Com Pessoal no Ano"_s, u"014"_s, u"13"_s, u"TmdicEmp014"_s, u"13 - GASTOS COM PESSOAL NO ANO"_s, InfEmpc),
            chapter(u"14 - Despesas Operacionais no Ano"_s, u"015"_s, u"14"_s, u"TmdicEmp015"_s, u"14 - DESPESAS OPERACIONAIS NO ANO"_s, InfEmpc),
            chapter(u"15 - Despesas Financeiras e de Participações no Ano"_s, u"016"_s, u"15"_s, u"TmdicEmp016"_s, u"15 - DESPESAS FINANCEIRAS E DE PARTICIPAÇÕES NO ANO"_s, InfEmpc),
            chapter(u"16 - Depreciação, Amortização, Outras Despesas e Constituição das Provisões no Ano"_s, u"017"_s, u"16"_s, u"TmdicEmp017"_s, u"16 - DEPRECIAÇÃO, AMORTIZAÇÃO, OUTRAS DESPESAS E CONSTITUIÇÃO DAS PROVISÕES NO ANO"_s, InfEmpc),
            chapter(u"17 - Resultado do Exercício após a Provisão para Imposto de Renda e Contribuição Social Sobre Lucro Líquido"_s, u"018"_s, u"17"_s, u"TmdicEmp018"_s, u"17 - RESULTADO DO EXERCÍCIO APÓS A PROVISÃO PARA IMPOSTO DE RENDA E CONTRIBUIÇÃO SOCIAL SOBRE LUCRO LÍQUIDO"_s, InfEmpc),
            chapter(u"18 - Aquisições, Produção própria e Melhorias do Ativo Imobilizado no Ano"_s, u"019"_s, u"18"_s, u"TmdicEmp019"_s, u"18 - AQUISIÇÕES, PRODUÇÃO PRÓPRIA E MELHORIAS DO ATIVO IMOBILIZADO NO ANO"_s, InfEmpc),
            chapter(u"18A - Baixas do Ativo Imobilizado no Ano"_s, u"19A"_s, u"18A"_s, u"TmdicEmp019A"_s, u"18A - BAIXAS DO ATIVO IMOBILIZADO NO ANO"_s, InfEmpc),
            chapter(u"18B - Ativo Imobilizado"_s, u"19B"_s, u"18B"_s, u"TmdicEmp019B"_s, u"18B - ATIVO IMOBILIZADO"_s, InfEmpc),
            chapter(u"19 - Forma de Realização das Vendas - Sistema de Comercialização"_s, u"020"_s, u"19"_s, u"TmdicEmp020"_s, u"19 - FORMA DE REALIZAÇÃO DAS VENDAS - SISTEMA DE COMERCIALIZAÇÃO"_s, InfEmpc),
            group(u"III - Dados de Regionalização"_s),
            chapter(u"20 - De Toda a Empresa"_s, u"021"_s, u"20"_s, u"TmdicReg021"_s, u"20 - DADOS DE REGIONALIZAÇÃO DE TODA EMPRESA"_s, InfRegc),
            chapter(u"21 - Da Atividade de Comércio"_s, u"022"_s, u"21"_s, u"TmdicReg022"_s, u"21 - DADOS DE REGIONALIZAÇÃO DA ATIVIDADE DE COMÉRCIO"_s, InfRegc),
            top(u"Observações Gerais/Comentários e/ou Sugestões"_s, u"TmdicObs"_s, u"OBSERVAÇÕES"_s, InfRegc),
            // The justification list draws its own heading.
            top(u"Justificativas"_s, u"TmdicJust"_s, {}, InfJust),
        };
        // Positions start at 1 and count groups as well: the first group is 1, chapter 03A is 2,
        // the second group is 5 and chapter 005 is 6. Inserting a line moves the position of every
        // line after it.
        for (int i = 0; i < l.size(); ++i)
            l[i].position = i + 1;
        return l;
    }();
    // The list lives until the program ends, so callers may keep the reference.
    return lines;
}

// clang-format on

} // namespace CatalogueSource
