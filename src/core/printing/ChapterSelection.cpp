#include "ChapterSelection.h"

using namespace Qt::StringLiterals;

const QList<ChapterSelection::Box>& ChapterSelection::boxes()
{
    // clang-format off
    static const QList<Box> list{
        {1, 1, u"03 - Da Sede da Empresa (Matriz)"_s},
        {2, 1, u"03 - Da Unidade de Coleta"_s},
        {3, 1, u"04 - Dados Cadastrais Complementares"_s},
        {4, 2, u"05 - Número de Pessoas Ocupadas"_s},
        {5, 2, u"06 - Demonstrativo da Receita no Ano"_s},
        {6, 2, u"07 - Outras Receitas no Ano"_s},
        {7, 3, u"08 - Receita Líquida de Revenda no Ano, segundo Classe de Comércio"_s},
        {8, 3, u"09 - Destino das Vendas de Mercadorias"_s},
        {9, 3, u"10 - Compras no Ano"_s},
        {10, 3, u"11 - Estoques"_s},
        {11, 3, u"12 - Método de Valoração dos Estoques"_s},
        {12, 3, u"13 - Custos das Mercadorias Revendidas"_s},
        {13, 3, u"14 - Gastos Com Pessoal no Ano"_s},
        {14, 4, u"15 - Despesas Operacionais no Ano"_s},
        {15, 5, u"16 - Despesas Financeiras e de Participações no Ano"_s},
        {16, 5, u"17 - Depreciação, Amortização, Despesas Não Operacionais e Constituição das Provisões no Ano"_s},
        {17, 5, u"18 - Resultado do Exercício após a Provisão para Imposto de Renda e Contribuição Social Sobre Lucro Líquido"_s},
        {18, 5, u"19 - Aquisições (exceto leasing), Produção Própria e Melhorias do Ativo Imobilizado no Ano"_s},
        {19, 5, u"19A - Baixas do Ativo Imobilizado no Ano"_s},
        {20, 5, u"19B - Ativo Imobilizado"_s},
        {21, 5, u"20 - Sistema de Comercialização"_s},
        {22, 6, u"21 - De Toda a Empresa"_s},
        {23, 6, u"22 - Da Atividade de Comércio"_s},
        {24, 7, u"Observações Gerais"_s},
        {25, 8, u"Justificativas"_s},
    };
    // clang-format on
    return list;
}

quint32 ChapterSelection::sectionFlags(int section)
{
    quint32 flags = 0;
    for (const Box& box : boxes())
        if (box.section == section)
            flags |= 1u << box.bit;
    return flags;
}

bool ChapterSelection::printsSection(quint32 flags, int section)
{
    return (flags & (1u << allBit)) != 0 || (flags & sectionFlags(section)) != 0;
}

void ChapterSelection::setAll(bool ticked)
{
    m_all = ticked;
    if (ticked)
        m_ticked.clear();
}

void ChapterSelection::setBox(int bit, bool ticked)
{
    if (ticked)
        m_ticked.insert(bit);
    else
        m_ticked.remove(bit);
    m_all = m_ticked.isEmpty();
}

quint32 ChapterSelection::flags() const
{
    quint32 flags = 0;
    if (m_all || m_ticked.isEmpty()) {
        flags = 1u << allBit;
        for (int section = 1; section <= sectionCount; ++section)
            flags |= sectionFlags(section);
        return flags;
    }
    for (const Box& box : boxes())
        if (m_ticked.contains(box.bit))
            flags |= sectionFlags(box.section);
    return flags;
}
