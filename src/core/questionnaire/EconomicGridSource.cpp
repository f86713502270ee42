/*
 * Describes the economic chapters laid out as grids: each has its form name, entry order, typed
 * columns, and rows whose cells name the variables they hold. Four chapters are written out cell
 * by cell, while the two regional ones are computed by regionalization() from the first variable
 * number of each column. Both ways give the same structure, so a reader of gridChapters() need not
 * tell them apart. Throughout, a cell belongs to the column at the same position, so the order of
 * cells and columns must change together.
 */
#include "core/questionnaire/CatalogueSource.h"

namespace CatalogueSource
{

using namespace Qt::StringLiterals;

namespace
{

// The federative units in the order of the regionalization blocks.
const QStringList& federativeUnitNames()
{
    // The position of a name is its offset within each block of variables. Moving or inserting a
    // name would attach the values to another unit without any error, and a different count would
    // also shift the total row off its variable.
    static const QStringList names{
        u"Rondônia"_s,
        u"Acre"_s,
        u"Amazonas"_s,
        u"Roraima"_s,
        u"Pará"_s,
        u"Amapá"_s,
        u"Tocantins"_s,
        u"Maranhão"_s,
        u"Piauí"_s,
        u"Ceará"_s,
        u"Rio Grande do Norte"_s,
        u"Paraíba"_s,
        u"Pernambuco"_s,
        u"Alagoas"_s,
        u"Sergipe"_s,
        u"Bahia"_s,
        u"Minas Gerais"_s,
        u"Espírito Santo"_s,
        u"Rio de Janeiro"_s,
        u"São Paulo"_s,
        u"Paraná"_s,
        u"Santa Catarina"_s,
        u"Rio Grande do Sul"_s,
        u"Mato Grosso do Sul"_s,
        u"Mato Grosso"_s,
        u"Goiás"_s,
        u"Distrito Federal"_s,
    };
    return names;
}

// One row per federative unit, then the totals; each column is a block of 27
// consecutive variables whose total is the variable right after the block.
GridChapter regionalization(const QString& form, const QList<GridColumn>& columns,
                            const QList<int>& firsts)
{
    // The rows start empty and are added below. Nothing compares the two lists, so firsts must
    // have one entry per column, in the same order as columns.
    GridChapter grid{form, GridOrder::AcrossRows, false, columns, {}};
    const QStringList& units = federativeUnitNames();
    // The bound is inclusive: k from 0 to 26 gives the 27 units and k = 27 the total row. For a
    // column starting at 123, Rondônia gets 123, Distrito Federal 149 and the total 150, which is
    // why the next column can start at 151.
    for (int k = 0; k <= units.size(); ++k) {
        GridRow row{k < units.size() ? units[k] : u"Total"_s,
                    {},
                    k < units.size() ? Mark::Typed : Mark::Total};
        // One cell per column, all at the same offset: with firsts 123 and 151, Pará (k = 4) gets
        // variables 127 and 155.
        for (int first : firsts)
            row.cells << numberedVariable(first + k);
        grid.rows << row;
    }
    return grid;
}

} // namespace

// clang-format off
const QList<GridChapter>& gridChapters()
{
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid. In TmdicEmp019 an empty cell stands where a row has no variable in the second column,
    // as for "Terrenos"; removing it would move V0253 from the third column into the second.
    // Variable names there follow no single step (V0105, V105A, V0106), so they are written out.
    // The {ano} and {ano-1} marks stay in the headings as plain text, and whoever shows them has
    // to put the year in.
    static const QList<GridChapter> chapters{
        {u"TmdicEmp005"_s,
         GridOrder::AcrossRows,
         false,
         {{u"Em 31-03"_s, VariableKind::Persons},
          {u"Em 30-06"_s, VariableKind::Persons},
          {u"Em 30-09"_s, VariableKind::Persons},
          {u"Em 31-12"_s, VariableKind::Persons}},
         {
             {u"Pessoal Assalariado — Ligado à atividade comercial ou de representação (gerentes de vendas, supervisores, vendedores, balconistas, caixas, representante comercial, empacotadores, frentistas, etc.)"_s, {u"V0001"_s, u"V0006"_s, u"V0011"_s, u"V0016"_s}},
             {u"Pessoal Assalariado — Não ligado à atividade comercial (presidente, diretores, pessoal administrativo, pessoal ligado à atividade industrial e outras atividades, etc.)"_s, {u"V0002"_s, u"V0007"_s, u"V0012"_s, u"V0017"_s}},
             {u"Pessoal Não-Assalariado — Proprietário / sócios com atividade na empresa"_s, {u"V0003"_s, u"V0008"_s, u"V0013"_s, u"V0018"_s}},
             {u"Membros da família sem remuneração"_s, {u"V0004"_s, u"V0009"_s, u"V0014"_s, u"V0019"_s}},
             {u"Total"_s, {u"V0005"_s, u"V0010"_s, u"V0015"_s, u"V0020"_s}, Mark::Total},
         }},
        {u"TmdicEmp011"_s,
         GridOrder::DownColumns,
         true,
         {{u"Em 31/12/{ano-1}"_s, VariableKind::Money}, {u"Em 31/12/{ano}"_s, VariableKind::Money}},
         {
             {u"Mercadorias para revenda (inclusive mercadorias de cooperados)"_s, {u"V0050"_s, u"V0055"_s}},
             {u"Produtos acabados e em elaboração (ver Cód. 022)"_s, {u"V0051"_s, u"V0056"_s}},
             {u"Matérias-primas para fabricação própria (ver Cód. 022)"_s, {u"V0052"_s, u"V0057"_s}},
             {u"Material de embalagem e outros materiais (de reposição, peças, etc.)"_s, {u"V0053"_s, u"V0058"_s}},
             {u"Total"_s, {u"V0054"_s, u"V0059"_s}, Mark::Total},
         }},
        {u"TmdicEmp019"_s,
         GridOrder::DownColumns,
         true,
         {{u"Aquisições de Terceiros"_s, VariableKind::Money},
          {u"Produção Própria realizada no Ativo Imobilizado"_s, VariableKind::Money},
          {u"Melhorias"_s, VariableKind::Money}},
         {
             {u"Terrenos"_s, {u"V0105"_s, {}, u"V0253"_s}},
             {u"Edificações"_s, {u"V105A"_s, u"V0248"_s, u"V0254"_s}},
             {u"Máquinas, equipamentos e instalações - exclusive processamento de dados"_s, {u"V0106"_s, u"V0249"_s, u"V0255"_s}},
             {u"Microcomputadores e equipamentos de telecomunicações"_s, {u"V106A"_s, u"V0250"_s, u"V0256"_s}},
             {u"Meios de transporte"_s, {u"V0107"_s, {}, u"V0257"_s}},
             {u"Outros (móveis, utensílios, etc.)"_s, {u"V0108"_s, u"V0251"_s, u"V0258"_s}},
             {u"Total"_s, {u"V0109"_s, u"V0252"_s, u"V0259"_s}, Mark::Total},
         }},
        {u"TmdicEmp019B"_s,
         GridOrder::AcrossRows,
         true,
         {{u"Valor em Reais \n\r{ano-1}"_s, VariableKind::Money}, {u"Valor em Reais \n\r{ano}"_s, VariableKind::Money}},
         {
             {u"Total do Ativo Imobilizado"_s, {u"V0260"_s, u"V0261"_s}},
         }},
        regionalization(u"TmdicReg021"_s,
                        {{u"Pessoal Ocupado em 31/12/{ano}"_s, VariableKind::RegionalCount},
                         {u"Salários, Retiradas e Outras Remunerações no ano"_s, VariableKind::RegionalMoney}},
                        {123, 151}),
        regionalization(u"TmdicReg022"_s,
                        {{u"Unidades Locais com Receita de Revenda ou de Repres. Comercial"_s, VariableKind::RegionalCount},
                         {u"Receita Bruta de Revenda ou de Representação Comercial no Ano"_s, VariableKind::RegionalMoney}},
                        {179, 207}),
    };
    return chapters;
}

// clang-format on

} // namespace CatalogueSource
