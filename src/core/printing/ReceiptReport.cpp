/*
 * Draws the return receipt from top to bottom: title, boxes left empty, the company's
 * identification, two address blocks, the declaration and the signature boxes. Nearly all of it
 * goes through one helper that splits a row of captioned boxes by relative widths. The address
 * block is written once and serves both units, because their columns differ only in a suffix.
 * Columns missing from the company's row convert to empty text, so their boxes print blank.
 */
#include "core/printing/ReceiptReport.h"

#include "core/printing/PageComposer.h"
#include "formats/table/QuestionnaireColumns.h"

using namespace Qt::StringLiterals;

namespace ReceiptReport
{

namespace
{

// Must hold the caption and the value below it, which ends at 3.8 + 5.0 = 8.8 from the top.
constexpr double cellHeight = 9.0;

struct Cell {
    QString caption;
    QString value;
    double width; // share of the row
};

// A row of boxes, each with its caption at the top and its value below.
void cells(PageComposer& page, const QList<Cell>& row)
{
    // Widths are shares, not measures: shares of 4 and 1 get 4/5 and 1/5 of the page width, so
    // each row fills it whatever its numbers are. The shares of a row must add up to more than
    // zero.
    double total = 0.0;
    for (const Cell& cell : row)
        total += cell.width;
    const double top = page.reserve(cellHeight);
    double x = PageComposer::left;
    for (const Cell& cell : row) {
        const double width = PageComposer::width * cell.width / total;
        page.addBox(QRectF(x, top, width, cellHeight));
        // The caption takes 0.3 to 3.8 from the top and the value starts right where it ends, so
        // the two do not overlap.
        page.addText({QRectF(x + 1.0, top + 0.3, width - 2.0, 3.5), cell.caption, 5.5});
        page.addText({QRectF(x + 1.0, top + 3.8, width - 2.0, 5.0), cell.value, 8.0, false,
                      Qt::AlignLeft | Qt::AlignVCenter});
        x += width;
    }
}

// The address block of the head office ("EMP") or of the collection unit ("UC").
void address(PageComposer& page, const QVariantMap& cad, const QString& suffix)
{
    // The suffix completes the column name: "NOMLOG" with "EMP" reads NOMLOGEMP, and with "UC" it
    // reads NOMLOGUC.
    const auto value = [&cad, &suffix](const QString& field) {
        return cad.value(field + suffix).toString();
    };
    cells(page, {{u"LOGRADOURO ( Rua, Avenida, Rodovia, etc )"_s,
                  streetLine(cad.value(u"DESC_LOG_"_s + suffix).toString(), value(u"NOMLOG"_s),
                             value(u"SGLUF"_s)),
                  4},
                 {u"NÚMERO"_s, value(u"NUMLOG"_s), 1}});
    cells(page, {{u"COMPLEMENTO ( bloco, grupo, andar, sala, km, etc )"_s, value(u"COMPL"_s), 3},
                 {u"BAIRRO/DISTRITO"_s, value(u"BAIRRO"_s), 2}});
    cells(page, {{u"CEP"_s, value(u"CEP"_s), 1},
                 {u"SIGLA UF"_s, value(u"SGLUF"_s), 1},
                 {u"NOME DO MUNICÍPIO"_s, value(u"NMUN"_s), 3}});
    cells(page, {{u"DDD"_s, value(u"DDD"_s), 1},
                 {u"TELEFONE"_s, value(u"TEL"_s), 2},
                 {u"RAMAL"_s, value(u"RAMAL"_s), 1},
                 {u"E-MAIL DA EMPRESA"_s, value(u"EMAIL"_s), 4}});
}

} // namespace

QString streetLine(const QString& type, const QString& name, const QString& uf)
{
    // "Rua" and "das Flores" give "RUA DAS FLORES" for "SP", but "DAS FLORES" for "DF". The state
    // is compared exactly, in upper case.
    return (uf == u"DF"_s ? name : type + u' ' + name).toUpper();
}

PrintedReport build(const QVariantMap& cad, const Context& context)
{
    PageComposer page({context.programTitle, context.headingRoot, false});
    page.paragraph(u"RECIBO DE DEVOLUÇÃO DO QUESTIONÁRIO"_s, 12.0, true, Qt::AlignHCenter);
    // One reserved line carries three texts side by side: the year, the title starting 20.0 to its
    // right, and the model against the right margin.
    const double top = page.reserve(6.0);
    page.addText({QRectF(PageComposer::left, top, 20.0, 6.0), context.year, 10.0, true});
    page.addText(
        {QRectF(PageComposer::left + 20.0, top, 120.0, 6.0), context.programTitle, 10.0, true});
    page.addText({QRectF(PageComposer::right - 45.0, top, 45.0, 6.0), u"MODELO:  COMPLETO"_s, 9.0,
                  true, Qt::AlignRight | Qt::AlignTop});
    page.advance(2.0);
    // For the organisation's own use.
    cells(page, {{u"UF       MUNICÍPIO"_s, {}, 1},
                 {u"DISTRITO/ SUBDISTR"_s, {}, 1},
                 {u"CÓDIGO DO MUNICÍPIO DA UC"_s, {}, 1},
                 {u"CADASTRO DO TÉC.    DE PESQUISAS"_s, {}, 1}});
    page.advance(2.0);
    page.band(u"IDENTIFICAÇÃO DA EMPRESA"_s);
    // The three parts of the CNPJ are joined without separators here, as in "12345678000195".
    cells(page, {{u"CNPJ:"_s,
                  cad.value(QuestionnaireColumns::EMPRESA).toString() +
                      cad.value(QuestionnaireColumns::SEDE).toString() +
                      cad.value(QuestionnaireColumns::DVCNPJ).toString(),
                  1},
                 {u"Razão Social:"_s, cad.value(QuestionnaireColumns::RAZAO).toString(), 3}});
    page.advance(2.0);
    page.band(u"SEDE DA EMPRESA"_s);
    address(page, cad, u"EMP"_s);
    page.advance(2.0);
    page.band(u"UNIDADE DE COLETA"_s);
    address(page, cad, u"UC"_s);
    // A single cell takes the full width, whatever its share.
    cells(page,
          {{u"NOME DO RESPONSÁVEL PELO PREENCHIMENTO"_s, cad.value(u"NRESPUC"_s).toString(), 1}});
    cells(page, {{u"CARGO DO RESPONSÁVEL PELO PREENCHIMENTO"_s,
                  cad.value(u"CARGORESPUC"_s).toString(), 1}});
    page.advance(4.0);
    page.paragraph(
        u"Recebi, nesta data, o questionário com as informações da empresa acima citada, referente à "_s +
            context.programTitle +
            u", de acordo com o decreto número 73.177. Este recibo não exime a Empresa de novas consultas com relação às informações prestadas."_s,
        9.0);
    page.advance(8.0);
    // The values are empty because these boxes are completed on paper. In the second row, shares
    // of 2, 1 and 2 give 2/5, 1/5 and 2/5 of the width.
    for (const QList<Cell>& row :
         {QList<Cell>{{u"Local e Data"_s, {}, 1}, {u"Assinatura do Informante"_s, {}, 1}},
          QList<Cell>{{u"Nome do Técnico de Pesquisas:"_s, {}, 2},
                      {u"Número do Cadastro:"_s, {}, 1},
                      {u"Assinatura do Técnico de Pesquisas"_s, {}, 2}}}) {
        cells(page, row);
        page.advance(4.0);
    }
    return page.finish(u"Recibo"_s);
}

} // namespace ReceiptReport
