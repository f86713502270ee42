/*
 * Writes down the economic chapters that have a single column of values, as one constant list
 * built at the first call of listChapters() and shared afterwards. Each chapter names its form and
 * the kind of its values, followed by its entries in typing order; an entry pairs a printed code
 * with a field name and a label. The list holds no values and computes nothing: a mark tells
 * whether a field is typed, is a store total or is only shown. Each field marked as a total is the
 * target of a rule in AutomaticTotals::economicRules(), so the two must be changed together.
 */
#include "core/questionnaire/CatalogueSource.h"

namespace CatalogueSource
{

using namespace Qt::StringLiterals;

// The single-column economic chapters, each line: printed code, variable, label.
// clang-format off
const QList<ListChapter>& listChapters()
{
    // The lambda runs once, at the first call, and C++ makes concurrent first callers wait until
    // the list is finished. The position of an entry carries meaning: V0121A1 is the seventh entry
    // of TmdicEmp020 and V0121 the eighth, so the description comes before its percentage. In
    // TmdicEmp015 the pairs from V0090A1 and V0090B1 to V0090A3 and V0090B3 fill positions 24 to
    // 29, after V0090 and before the total. Sorting the entries by name would put the three
    // descriptions together and separate each from its value.
    static const QList<ListChapter> chapters = [] {
        // One label serves the six entries V0090A1 to V0090B3, which print no code of their own,
        // so neither label nor item can serve as a key and the variable name alone tells them
        // apart. The 30% is wording for the person filling in the form; nothing here tests it.
        // With V0091 at 1000, a V0090 of 350 is 35% and the lines apply, while 250 is 25% and they
        // do not. The six fields itemize an amount already counted in V0090, so the rule of V0091
        // leaves them out; adding the values would count it twice.
        const QString itemized =
            u"Discrimine os principais valores do Código 090 quando ultrapassar 30% do total - Código 091"_s;
        // Shared by V0121A1 and V0121, which also share the printed code 121, so a search by code
        // finds two entries. The first holds the description and the second the percentage, yet an
        // entry has no kind of its own: both stand in a chapter of kind Percentage, and nothing in
        // the entry marks V0121A1 as a text. The same goes for V0090A1, V0090A2 and V0090A3 in a
        // Money chapter. The rule of V0122 sums V0115 to V0121 and takes in the percentage but not
        // the description: six shares of 15 and a V0121 of 10 give 100.
        const QString other = u"Outros (ex.: licitação, contratos, etc.) - especificar:"_s;
        // Entries are filled by position: item, variable, label, mark, width. Left out, the last
        // two become Typed and -1, the width of the chapter's kind; a width can be given only
        // after a mark, as V0091 does with 0 for no limit. Field names have to be copied, not
        // derived from the printed code: 021A is V021A and 110A is V110A, but 068A is V0068A and
        // 070A is V0070A. For survey year 2020 the placeholder in the label of V030A makes it read
        // "Ano de 2019". That field is Shown and not Total, since no economic rule has it as
        // target.
        return QList<ListChapter>{
            {u"TmdicEmp006"_s, VariableKind::Money, {
                {u"021"_s, u"V0021"_s, u"Revenda de mercadorias (no caso de cooperativa, inclua as vendas a cooperados e de mercadorias de cooperados)"_s},
                {u"021A"_s, u"V021A"_s, u"Comissões sobre vendas de representação comercial e agentes de comércio"_s},
                {u"022"_s, u"V0022"_s, u"Venda de produtos de fabricação própria"_s},
                {u"023"_s, u"V0023"_s, u"Serviços de manutenção e reparação (veículos, eletrodomésticos, computadores, telefones, relógios, etc.)"_s},
                {u"024"_s, u"V0024"_s, u"Royalties de franquias"_s},
                {u"025"_s, u"V0025"_s, u"Outras atividades (lanchonetes, restaurantes, armazenagem, transporte, exploração de estacionamento, instalação e manutenção elétrica ou hidráulica, agropecuária, etc.)"_s},
                {u"026"_s, u"V0026"_s, u"Vendas canceladas, abatimentos e descontos incondicionais (-)"_s},
                {u"027"_s, u"V0027"_s, u"ICMS sobre vendas (-)"_s},
                {u"028"_s, u"V0028"_s, u"PIS/PASEP(-)"_s},
                {u"029"_s, u"V0029"_s, u"Outros impostos e contribuições sobre vendas (IPI, ISS, SIMPLES NACIONAL, COFINS) (-)"_s},
                {u"030"_s, u"V0030"_s, u"Receita Líquida (021 + 021A + 022 + 023 + 024 + 025 - 026 - 027 - 028 -029)"_s, Mark::Total},
                // Filled only by the previous-year import.
                {u"030A"_s, u"V030A"_s, u"Ano de {ano-1}"_s, Mark::Shown},
            }},
            {u"TmdicEmp007"_s, VariableKind::Money, {
                {u"031"_s, u"V0031"_s, u"Aluguel de imóveis, máquinas e equipamentos"_s},
                {u"032"_s, u"V0032"_s, u"Receitas financeiras (juros, descontos obtidos, etc.)"_s},
                {u"033"_s, u"V0033"_s, u"Variações monetárias ativas (variação cambial ativa e correção monetária ativa, etc)"_s},
                {u"034"_s, u"V0034"_s, u"Resultado positivo em participações societárias e em sociedades em conta de participação"_s},
                {u"035"_s, u"V0035"_s, u"Demais receitas operacionais (recuperação de despesas, etc.)"_s},
                {u"036"_s, u"V0036"_s, u"Outras receitas - lucro na alienação de bens do ativo imobilizado, lucro na alienação de participação societária, reversão de provisões, constituição de ativo fiscal de IRPJ e CSLL, etc"_s},
                {u"037"_s, u"V0037"_s, u"Total (031 + 032 + 033 + 034 + 035 + 036)"_s, Mark::Total},
            }},
            {u"TmdicEmp008"_s, VariableKind::Money, {
                {u"038"_s, u"V0038"_s, u"Varejo (vendas ao público em geral)"_s},
                {u"039"_s, u"V0039"_s, u"Atacado (exportações, vendas a instituições públicas, comerciais, indústrias, profissionais liberais, autônomos, agricultores, prestadores de serviços - restaurantes, bares, oficinas, etc.)"_s},
                {u"040"_s, u"V0040"_s, u"Total"_s, Mark::Total},
            }},
            {u"TmdicEmp009"_s, VariableKind::Percentage, {
                {u"041"_s, u"V0041"_s, u"Exportação direta - verificar correspondência com o Cód. 039 (atacado)"_s},
                {u"042"_s, u"V0042"_s, u"Vendas a outras empresas - verificar correspondência com o Cód. 039 (atacado)"_s},
                {u"043"_s, u"V0043"_s, u"Vendas para órgãos, empresas e instituições públicas - verificar correspondência com o Cód. 039 (atacado)"_s},
                {u"044"_s, u"V0044"_s, u"Vendas ao público em geral - verificar correspondência com o Cód. 038 (varejo)"_s},
                {u"045"_s, u"V0045"_s, u"Total"_s, Mark::Total},
            }},
            {u"TmdicEmp010"_s, VariableKind::Money, {
                {u"046"_s, u"V0046"_s, u"Mercadorias para revenda (inclusive mercadorias de cooperados. Inclua os fretes e seguros sobre as compras e não inclua as devoluções e os impostos recuperáveis)"_s},
                {u"047"_s, u"V0047"_s, u"Matérias-primas para fabricação própria (deve preencher o Cód. 022)"_s},
                {u"048"_s, u"V0048"_s, u"Material de embalagem e outros materiais (de reposição, peças, etc.)"_s},
                {u"049"_s, u"V0049"_s, u"Total"_s, Mark::Total},
            }},
            {u"TmdicEmp013"_s, VariableKind::Money, {
                {u"060"_s, u"V0060"_s, u"Custo das mercadorias revendidas (valor contábil apurado e levado à DRE)"_s},
            }},
            {u"TmdicEmp014"_s, VariableKind::Money, {
                {u"061"_s, u"V0061"_s, u"Salários e outras remunerações (inclusive 13º salário, férias, horas extras, etc.) - não incluir bolsa paga a estagiários (Cód. 090)"_s},
                {u"062"_s, u"V0062"_s, u"Participação nos lucros (somente a parte distribuída aos empregados) e honorários da diretoria"_s},
                {u"063"_s, u"V0063"_s, u"Retiradas pró-labore do proprietário ou sócios com atividade na empresa (vide instrução)"_s},
                {u"064"_s, u"V0064"_s, u"Contribuições para a Previdência Social (parte da empresa, ou seja, não inclua a parte descontada dos salários dos empregados, nem os recolhimentos relativos aos autônomos)"_s},
                {u"065"_s, u"V0065"_s, u"FGTS (se tiver empregados e não preencher, justificar em OBSERVAÇÕES) não incluir os 50% do FGTS pagos por motivos de dispensa (cód. 067)"_s},
                {u"066"_s, u"V0066"_s, u"Contribuições para a previdência privada (parte da empresa, ou seja, não incluir a parte descontada dos salários dos empregados)"_s},
                {u"067"_s, u"V0067"_s, u"Indenizações trabalhistas, rescisões contratuais e por dispensa incentivada - inclusive os 50% do FGTS"_s},
                {u"068"_s, u"V0068"_s, u"Benefícios concedidos aos empregados (transporte, alimentação, auxílio-educação, planos de saúde, auxílio-doença, seguro de vida em grupo, treinamento, etc.)"_s},
                {u"068A"_s, u"V0068A"_s, u"PIS sobre folha de pagamento (somente se for contribuinte nesta modalidade)"_s},
                {u"069"_s, u"V0069"_s, u"Total"_s, Mark::Total},
            }},
            {u"TmdicEmp015"_s, VariableKind::Money, {
                {u"070"_s, u"V0070"_s, u"Aluguéis de imóveis"_s},
                {u"070A"_s, u"V0070A"_s, u"Aluguéis de máquinas, equipamentos e veículos"_s},
                {u"071"_s, u"V0071"_s, u"Condomínios - inclusive taxas de Administração de shopping, galerias, etc."_s},
                {u"072"_s, u"V0072"_s, u"Comissões pagas a representantes comerciais e outros intermediários"_s},
                {u"073"_s, u"V0073"_s, u"Publicidade e propaganda (feiras, eventos, lançamento de produtos, promoções de vendas, material promocional e marketing)"_s},
                {u"074"_s, u"V0074"_s, u"Combustíveis, peças e acessórios consumidos nos meios de transporte próprios - inclusive o consumo de forma geral (veículos, geradores, empilhadeiras, atividade administrativa, etc.)"_s},
                {u"075"_s, u"V0075"_s, u"Serviços prestados por profissionais liberais ou autônomos (pessoas físicas) - inclusive os carreteiros, despachantes, etc."_s},
                {u"076"_s, u"V0076"_s, u"Serviços técnico-profissionais (serviços jurídicos, contabilidade, auditoria, consultoria, informática, pesquisa de mercado, serviços de arquitetura e engenharia, etc.)"_s},
                {u"077"_s, u"V0077"_s, u"Vigilância, segurança e transporte de valores"_s},
                {u"078"_s, u"V0078"_s, u"Fretes e carretos (não inclua os fretes sobre as compras - Cód. 046)"_s},
                {u"079"_s, u"V0079"_s, u"Mão de obra contratada temporariamente junto a empresas locadoras de mão de obra (vide instrução)"_s},
                {u"080"_s, u"V0080"_s, u"Manutenção e reparação de imóveis, instalações, máquinas, veículos e equipamentos"_s},
                {u"081"_s, u"V0081"_s, u"Outros serviços prestados por empresas (limpeza, zeladoria, portaria, dedetização, cobranças, organização de feiras e congressos, etc.)"_s},
                {u"082"_s, u"V0082"_s, u"Serviços de comunicação (correio, telefone e internet)"_s},
                {u"083"_s, u"V0083"_s, u"Energia elétrica, gás, água e esgoto"_s},
                {u"084"_s, u"V0084"_s, u"Armazenagem, despesas portuárias, aeroportuárias e despesas com importação e exportação"_s},
                {u"085"_s, u"V0085"_s, u"Prêmios de seguros (imóveis, veículos, mercadorias, etc.)"_s},
                {u"086"_s, u"V0086"_s, u"Impostos e taxas (IPTU, IPVA, IOF, alvarás, etc) não incluir ICMS, ISS, COFINS, PIS, IPI, SIMPLES NACIONAL, etc."_s},
                {u"087"_s, u"V0087"_s, u"Viagens e representações (inclusive diárias e estadias)"_s},
                {u"088"_s, u"V0088"_s, u"Material de expediente, de uso, de consumo, de escritório e de limpeza"_s},
                {u"089"_s, u"V0089"_s, u"Royalties pelo uso de marcas, patentes e franquias"_s},
                {u"089B"_s, u"V0089B"_s, u"PIS/ COFINS sobre demais receitas (Códs. 031 a 036)"_s},
                {u"090"_s, u"V0090"_s, u"Demais despesas operacionais - não inclua despesas financeiras (Cód.093/094), variação cambial passiva (Cód. 094), depreciação (Cód. 098); provisão para IRPJ e CSLL (Cód.100); pagamento de IRPJ e CSLL (Cód.100) e constituição das demais provisões (Cód.101)"_s},
                // Three lines of description and value, each description typed before its value.
                {{}, u"V0090A1"_s, itemized},
                {{}, u"V0090B1"_s, itemized},
                {{}, u"V0090A2"_s, itemized},
                {{}, u"V0090B2"_s, itemized},
                {{}, u"V0090A3"_s, itemized},
                {{}, u"V0090B3"_s, itemized},
                // The only total without an entry width.
                {u"091"_s, u"V0091"_s, u"Total"_s, Mark::Total, 0},
            }},
            {u"TmdicEmp016"_s, VariableKind::Money, {
                {u"092"_s, u"V0092"_s, u"Despesas com arrendamento mercantil financeiro (leasing financeiro) de máquinas, equipamentos e veículos (inclua também os juros do arrendamento mercantil operacional e não inclua o valor do bem registrado no ativo)"_s},
                {u"093"_s, u"V0093"_s, u"Despesas financeiras - inclusive factoring, taxa de juros de longo prazo e despesas bancárias"_s},
                {u"094"_s, u"V0094"_s, u"Variações monetárias passivas (variação cambial passiva e correção monetária passiva, etc)"_s},
                {u"095"_s, u"V0095"_s, u"Comissões pagas a administradoras de cartão de crédito"_s},
                {u"096"_s, u"V0096"_s, u"Resultado negativo em participações societárias e em sociedades em conta de participação"_s},
                {u"097"_s, u"V0097"_s, u"Total"_s, Mark::Total},
            }},
            {u"TmdicEmp017"_s, VariableKind::Money, {
                {u"098"_s, u"V0098"_s, u"Depreciação e amortização (valores relativos ao ano - não inclua depreciação e amortização acumulada em nenhum código. Incluir parcelas de amortização de arrendamento mercantil operacional (leasing operacional))"_s},
                {u"099"_s, u"V0099"_s, u"Outras despesas (impairrment, prejuízo na alienação de bens do ativo imobilizado, perdas no recebimento de crédito, perdas de estoque, etc.)"_s},
                {u"100"_s, u"V0100"_s, u"Provisão para IRPJ e CSLL (não inclua constituição de ativo fiscal de IRPJ e CSLL - Cód. 036)"_s},
                {u"101"_s, u"V0101"_s, u"Outras provisões constituídas (provisão para contingências, provisão para créditos de liquidação duvidosa, provisão para perdas com estoque, etc.- As reversões de provisões devem ser informadas no Cód. 036)"_s},
                {u"102"_s, u"V0102"_s, u"Total"_s, Mark::Total},
            }},
            {u"TmdicEmp018"_s, VariableKind::Money, {
                {u"103"_s, u"V0103"_s, u"Lucro (030 + 037) > [ (049 + 054 - 059) + (069 + 091 + 097 + 102) ]"_s},
                {u"104"_s, u"V0104"_s, u"Prejuízo (030 + 037) < [ (049 + 054 - 059) + (069 + 091 + 097 + 102) ]"_s},
            }},
            {u"TmdicEmp019A"_s, VariableKind::Money, {
                {u"110"_s, u"V0110"_s, u"Terrenos"_s},
                {u"110A"_s, u"V110A"_s, u"Edificações"_s},
                {u"111"_s, u"V0111"_s, u"Máquinas, equipamentos e instalações - exclusive processamento de dados"_s},
                {u"111A"_s, u"V111A"_s, u"Microcomputadores e equipamentos de telecomunicações"_s},
                {u"112"_s, u"V0112"_s, u"Meios de transporte"_s},
                {u"113"_s, u"V0113"_s, u"Outros (móveis, utensílios, etc.)"_s},
                {u"114"_s, u"V0114"_s, u"Total"_s, Mark::Total},
            }},
            {u"TmdicEmp020"_s, VariableKind::Percentage, {
                {u"115"_s, u"V0115"_s, u"Lojas (vendas no balcão), estabelecimentos, postos de combustíveis, boxes em mercados, depósitos, galpões, armazéns e salas"_s},
                {u"116"_s, u"V0116"_s, u"Quiosques, trailers e outros estabelecimentos situados em local fixo fora da loja em estradas, praças, rodoviárias, corredores de Shopping Centers, etc."_s},
                {u"117"_s, u"V0117"_s, u"Correio (ex.: mala direta, catálogo etc)"_s},
                {u"118"_s, u"V0118"_s, u"Porta a porta (domicílio), postos móveis, por ambulantes ou em feiras"_s},
                {u"119"_s, u"V0119"_s, u"Internet (site, aplicativo, mídia social, aplicativo de mensagem instantânea)"_s},
                {u"120"_s, u"V0120"_s, u"Televendas"_s},
                // The description is typed before the percentage.
                {u"121"_s, u"V0121A1"_s, other},
                {u"121"_s, u"V0121"_s, other},
                {u"122"_s, u"V0122"_s, u"Total"_s, Mark::Total},
            }},
        };
    }();
    // The reference stays valid until the program ends. The list does not name every total:
    // economicRules() also has targets such as V0054, V0059 and V0109, which have no entry here.
    // Where a label spells out its formula, as for V0030 and V0037, a change to the rule has to be
    // made in the label too. V0103 and V0104 show a formula but are typed and have no rule: with
    // 030 + 037 at 110, 049 + 054 - 059 at 50 and 069 + 091 + 097 + 102 at 40, 110 exceeds 90 and
    // the label of V0103 applies.
    return chapters;
}

// clang-format on

} // namespace CatalogueSource
