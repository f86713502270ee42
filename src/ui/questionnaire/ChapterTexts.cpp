/*
 * Supplies the fixed Portuguese texts of the questionnaire: a sectioned instructions panel, an
 * information box picked by chapter code, and the paragraphs of the sales notice. The two list
 * functions build their data on the first call and hand out a reference to that one copy, while
 * helpBox returns a string by value. Line breaks and spacing are part of the literals.
 */
#include "ui/questionnaire/ChapterTexts.h"

namespace ChapterTexts
{

using namespace Qt::StringLiterals;

const QList<Section>& instructions()
{
    // Each comma-separated literal is one line, broken by hand: the first section has six lines
    // for its four numbered points, because points 1 and 3 run over two. The static list is built
    // once and lives until the program ends, so the returned reference stays valid between calls.
    static const QList<Section> sections{
        {u"Instruções de Preenchimento"_s,
         {u"1. Selecione, seqüencialmente, cada bloco para preenchimento"_s,
          u"do questionário da QOV."_s, u"2. Preencha todos os dados relativos a empresa"_s,
          u"3. Certifique-se de que não houve erros ou omissões de preenchimento"_s,
          u"nos blocos."_s,
          u"4. Caso haja dúvidas no preenchimento de cada capítulo, pressione  F1."_s}},
        {u"Observações"_s,
         {u"1. Todos os dados são gravados automaticamente quando você"_s, u"fecha a janela."_s}},
        {u"Impressão do Formulário"_s,
         {u"1. Para a impressão do Formulário, selecione no menu as opções:"_s,
          u"Arquivo / Imprimir / Questionário ..."_s}},
        {u"Dicas de Utilização"_s,
         {u"1. Para ajustar o tamanho das janelas, altere-as na barra"_s,
          u"divisória do título com mouse."_s}},
    };
    return sections;
}

// The code is compared as an exact string including its leading zero, so "21" finds nothing where
// "021" does.
QString helpBox(const QString& chapterCode)
{
    const QString crlf = u"\r\n"_s;
    if (chapterCode == u"021"_s) {
        // Each paragraph carries its own two-space indent, and CR LF stands only between
        // paragraphs, not after the last.
        return u"  Este capítulo deverá ser preenchido com os totais de Pessoal Ocupado e Salários "
               u"distribuídos pelas Unidades da Federação em que a empresa atua."_s +
               crlf +
               u"  Os dados devem representar os totais da empresa, ou seja, da matriz e de suas filiais."_s;
    }
    // The codes run one ahead of the chapter numbers in the wording: the text for code 022 speaks
    // of chapter 21 and refers to the staff and salaries of code 021 as chapter 20.
    if (chapterCode == u"022"_s) {
        // Adjacent literals fuse into one before the _s suffix applies, so every piece that ends
        // inside a paragraph needs its own trailing space. The + operator joins only finished
        // paragraphs and line breaks.
        return u"  O capítulo 21 deverá ser preenchido com os totais de Unidades Locais e de "
               u"Receita "
               u"Bruta Comercial por Unidade da Federação, onde ocorreu o fato gerador da receita. "_s +
               crlf +
               u"  Como Unidades Locais de Comércio, considere todos os endereços cujas unidades "
               u"geraram "
               u"receitas provenientes  das atividades de comércio. "_s +
               crlf +
               u"  Nos endereços da empresa, onde foram exercidas, exclusivamente, atividades de "
               u"apoio "
               u"(depósitos, almoxarifados, escritórios contábeis, etc.),  informar somente "
               u"Pessoal "
               u"Ocupado e Salários - Capítulo 20. "_s +
               crlf +
               u"  Se o número de Pessoas Ocupadas (cód. 150) for MENOR do que o número de "
               u"Unidades "
               u"Locais (cód. 206), por favor, esclarecer em observações. "_s +
               crlf +
               u"  Os dados devem representar os totais da empresa, ou seja, da matriz e de suas filiais."_s;
    }
    return {};
}

const QStringList& salesNoticeParagraphs()
{
    // A comma here ends a paragraph, and neighbouring literals without one fuse. The list holds
    // six paragraphs, the last being the long run of examples; a comma added between its pieces
    // would split it into separate paragraphs.
    static const QStringList paragraphs{
        u"Não preencha o capitulo 20 se a sua atividade for apenas de representação comercial."_s,
        u"O código 121 só deve ser preenchido se a sua forma de realização das vendas não estiver "
        u"contemplada nas descrições contidas nos códigos 115 a 120."_s,
        u"A especificação informada deve possibilitar a identificação mais precisa da forma como a "
        u"empresa realiza suas vendas."_s,
        u"As especificações  listadas  abaixo   não se  caracterizam  como  outras formas de "
        u"comercilização, e algumas estão contempladas nos códigos 115 a 120."_s,
        u"Evite especificações como por exemplo:"_s,
        u"Ao público em geral, anúncio, apenas na empresa, após contratos de prestação de "
        u"serviços, "
        u"vendas por meio de licitação, associado com  lojas,  atacado, atendimento  nas lojas, "
        u"através "
        u"de contrato e  pedido, balcão,  bar, boleto, box, cartão, carteira  de  clientes,  sede "
        u"comercial, cobrança  comercial,  comercialização em  lugar  fixo, concorrência, "
        u"consultor de "
        u"vendas, dentro  de embarcações, diretamente  na  empresa,  direto  ao  consumidor, "
        u"direto no "
        u"balcão, direto  no estabelecimento, em seu ponto  comercial,  empresas contratantes,  "
        u"encomenda via fone,  em  lojas, exclusivamente  em  lojas, indicação de clientes, "
        u"interno no "
        u"próprio  estabelecimento, local fixo, local  próprio, lojas  por  atacado  e  varejo, no "
        u" "
        u"balcão  da  empresa, pedidos  de   empresas, ponto de vendas, público em geral, sala "
        u"comercial, sede da empresa, só  comercializa com  a loja, somente na loja, venda "
        u"externa, "
        u"venda no varejo, etc."_s,
    };
    return paragraphs;
}

} // namespace ChapterTexts
