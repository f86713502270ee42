/*
 * Holds the fixed texts shown around a chapter's fields and hands them out by chapter code.
 * writtenNotes builds the whole table once, on the first call of chapterNotes, with regionCaptions
 * working out the region captions of the two chapters listed by federative unit. Later calls only
 * look up the finished table, which is never changed.
 */
#include "core/questionnaire/ChapterNotes.h"

#include "core/questionnaire/CatalogueSource.h"

using namespace Qt::StringLiterals;

namespace
{

// Regions over the first unit of each, in the federative units' order.
QHash<QString, QString> regionCaptions(int firstVariable)
{
    // Each number is the offset of a region's first unit: Norte covers offsets 0 to 6, so Nordeste
    // starts at 7. This holds only while the units have consecutive variable numbers in that
    // order.
    const std::pair<int, QString> regions[] = {
        {0, u"Região Norte"_s}, {7, u"Região Nordeste"_s},      {16, u"Região Sudeste"_s},
        {20, u"Região Sul"_s},  {23, u"Região Centro-Oeste"_s},
    };
    QHash<QString, QString> captions;
    // For firstVariable 123 the captions go to V0123, V0130, V0139, V0143 and V0146.
    for (const auto& [offset, caption] : regions)
        captions.insert(CatalogueSource::numberedVariable(firstVariable + offset), caption);
    return captions;
}

const QString onlyWithResale = u"(Preencher somente se o Código 021 estiver preenchido)"_s;

// clang-format off
QHash<QString, ChapterNotes> writtenNotes()
{
    // The inner braces fill ChapterNotes by position: heading notes, value column, suffix, column
    // subheadings, captions before, notes after. An empty pair skips a member, so reordering the
    // struct's members means reordering these entries. Keys must be in upper case, as chapterNotes
    // upper-cases the code it looks up.
    return {
        {u"006"_s, {{u"(Não preencher os valores com centavos)"_s, u"Valores em Reais"_s}, {}, {}, {},
                    {{u"V0021"_s, u"Receita Bruta (se códs. 022 a 025 > 021 + 021A, discrimine a atividade correspondente em OBSERVAÇÕES)"_s},
                     {u"V0026"_s, u"Deduções(-)"_s}},
                    {{u"V030A"_s, u"Este campo é preenchido, de forma automática pelo sistema, somente para quem optou em recuperar dados do questionário do ano anterior gravado em seu computador"_s}}}},
        {u"007"_s, {{u"Outras Receitas"_s}}},
        {u"008"_s, {{onlyWithResale}}},
        {u"009"_s, {{onlyWithResale}, u"Percentual"_s, u"%"_s}},
        {u"010"_s, {{u"(Compras deduzidas dos impostos recuperáveis - ICMS e IPI.  Preencher somente se o Código 021 estiver preenchido)"_s}}},
        {u"013"_s, {{u"(Somente se o Cód.021 estiver preenchido)"_s}, u"Valor em Reais"_s, {}, {}, {},
                    {{u"V0060"_s, u"(Código 046 + 050 - 055)"_s}}}},
        {u"014"_s, {{u"Total pago ou devido"_s}}},
        {u"015"_s, {{u"(Não inclua salários, retiradas e outras remunerações, despesas financeiras e de participações)"_s}, {}, {}, {},
                    {{u"V0076"_s, u"Serviços prestados por empresas (pessoas jurídicas)"_s}}}},
        {u"018"_s, {{u"Preencher se for optante do Lucro Real, Presumido ou Arbitrado"_s}}},
        {u"020"_s, {{u"(Forma  através da qual a empresa realiza suas vendas. Preencher somente se o Código 021 estiver preenchido) "_s},
                    u"Percentual (em relação a Receita Bruta - Cód. 021)"_s, u"%"_s}},
        {u"021"_s, {{u"Os códigos 150 e 178 devem corresponder aos códigos 020 e (061 + 062 + 063), respectivamente"_s}, {}, {},
                    {u"Nº de Pessoas"_s, u"Valores em Reais"_s}, regionCaptions(123)}},
        {u"022"_s, {{u"O código 234 deve corresponder ao código 021 + 021A"_s}, {}, {},
                    {u"Nº de Unidades Locais"_s, u"Valores em Reais"_s}, regionCaptions(179)}},
        // The observations: the question goes with the comments' box.
        {QString(), {{}, {}, {}, {},
                     {{u"SUGESTAO"_s, u"Que comentários sobre a pesquisa e sugestões de melhorias o(a) senhor(a) teria a fazer?"_s}}}},
    };
}
// clang-format on

} // namespace

const ChapterNotes& chapterNotes(const QString& chapterCode)
{
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid and callers need no copy.
    static const QHash<QString, ChapterNotes> notes = writtenNotes();
    // Shared by all unknown codes, which lets callers read the result without a check for null.
    static const ChapterNotes none;
    const auto found = notes.constFind(chapterCode.toUpper());
    return found == notes.constEnd() ? none : found.value();
}
