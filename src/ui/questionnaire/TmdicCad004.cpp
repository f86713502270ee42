/*
 * Builds the page of chapter 004 in one pass: everything happens in the constructor, which stacks
 * choice groups and grids of line fields from top to bottom. The helpers inherited from
 * RegistrationChapter make each control from its field name, so that name is what ties a question
 * to its data. Groups that the chapter's texts cite by number get their title from the variable
 * catalogue. The linked CNPJ parts and the first goods field are also chained, so that typing runs
 * on from one to the next. The class adds no signal handlers of its own.
 */
#include "ui/questionnaire/TmdicCad004.h"

#include "core/questionnaire/VariableCatalogue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

using Options = QList<ChoiceGroup::Option>;

// The blank first entry lets the month stay unanswered, as the date concerns only two of the
// registration situations. Code and text are the same two-character string, so 1 becomes "01" and
// 12 stays "12", which gives 13 entries in all.
Options monthOptions()
{
    Options months{{QString(), QString()}};
    for (int month = 1; month <= 12; ++month) {
        const QString text = QString::number(month).rightJustified(2, u'0');
        months.append({text, text});
    }
    return months;
}

} // namespace

TmdicCad004::TmdicCad004(const OutlineLine& line, const ChapterContext& context, QWidget* parent)
    : RegistrationChapter(line, context, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel(line.heading));
    // The chapter's texts refer to these questions by their item numbers.
    const auto numbered = [](ChoiceGroup* group, const QString& field) {
        // The field has to be a name known to the catalogue, because its entry is read at once. An
        // entry with item 02 and label X gives the title " 02. X ", replacing the caption set by
        // choiceGroup.
        const CatalogueVariable* variable = VariableCatalogue::variable(field);
        group->setTitle(QStringLiteral(" %1. %2 ").arg(variable->item, variable->label));
        return group;
    };

    // The caption carries the survey year from the catalogue.
    layout->addWidget(
        choiceGroup(QStringLiteral("SITCAD"),
                    {{QStringLiteral("01"), QStringLiteral("01 - Em operação")},
                     {QStringLiteral("03"), QStringLiteral("03 - Paralisada com informação")},
                     {QStringLiteral("04"), QStringLiteral("04 - Extinta com informação")}},
                    Qt::Vertical));
    auto* grid = new QGridLayout;
    // Month and year are separate fields, DATMES and DATANO, in one row. The row is laid out
    // whatever the situation chosen above; only its label ties it to codes 03 and 04.
    QComboBox* month = choiceList(QStringLiteral("DATMES"), monthOptions());
    keepFromWheel(month);
    addRow(grid, QStringLiteral("01A"),
           QStringLiteral(
               "Data da Ocorrência para as situações cadastrais 03 e 04: 01 - Mês, 02 - Ano"),
           {month, lineField(QStringLiteral("DATANO"))});
    layout->addLayout(grid);

    // An option is known by its code, not by its place in the list: 06 follows 03 here and 00, no
    // change, comes last. Reordering the lines is harmless, but altering a code changes what is
    // stored.
    layout->addWidget(numbered(
        choiceGroup(
            QStringLiteral("MUDESTR"),
            {{QStringLiteral("01"), QStringLiteral("01 - Fusão ou cisão total")},
             {QStringLiteral("02"), QStringLiteral("02 - Cisão parcial")},
             {QStringLiteral("03"),
              QStringLiteral("03 -  Incorporação de/ por outra(s) empresa(s)")},
             {QStringLiteral("06"),
              QStringLiteral(
                  "06 - Alteração de CNPJ por outros motivos (esclareça em \"OBSERVAÇÕES\")")},
             {QStringLiteral("00"), QStringLiteral("00 - Não houve mudanças")}},
            Qt::Vertical),
        QStringLiteral("MUDESTR")));
    layout->addWidget(numbered(
        choiceGroup(
            QStringLiteral("OUTFORMASLIG"),
            {{QStringLiteral("01"), QStringLiteral("01 - A empresa fornece mão de obra que atua na "
                                                   "atividade-fim de outra(s) empresa(s)")},
             {QStringLiteral("02"), QStringLiteral("02 - A empresa contrata mão de obra "
                                                   "terceirizada que atua em sua atividade-fim")},
             {QStringLiteral("03"),
              QStringLiteral("03 - A empresa recebe/envia valores a título de compartilhamento ou "
                             "concentração de custos e despesas")},
             {QStringLiteral("00"),
              QStringLiteral("00 - Não há outras formas de ligação entre empresas")}},
            Qt::Vertical),
        QStringLiteral("OUTFORMASLIG")));

    // One row for each linked company, under a note that takes row 0. The note cites items 02 and
    // 02A in fixed text, so it has to be kept in step with the item numbers the catalogue gives to
    // the two groups above.
    auto* linked = new QGridLayout;
    auto* note = new QLabel(
        QStringLiteral(
            "Se a empresa passou por alguma mudança estrutural (conforme item 02) ou se apresenta "
            "outras formas de "
            "ligação com outra(s) empresa(s) (item 02A), preencha o(s) CNPJ(s) da(s) empresa(s) "
            "Sucessora/Antecessora/Ligada"),
        this);
    note->setObjectName(QStringLiteral("lblCnpjLigacao"));
    note->setWordWrap(true);
    linked->addWidget(note, 0, 1, 1, 2);
    // Each complete part of a linked CNPJ moves on to the next part.
    const QStringList suffixes{QString(), QStringLiteral("1"), QStringLiteral("2")};
    // Collects the field names in typing order while the rows are made; the loop that sets up the
    // automatic moves relies on the strict root, suffix, check digits sequence.
    QStringList order;
    // The first company's fields have no number: RAIZLIG, then RAIZLIG1 and RAIZLIG2. Only that
    // first row shows the item number 03.
    for (const QString& n : suffixes) {
        QLineEdit* root = lineField(QStringLiteral("RAIZLIG") + n);
        QLineEdit* suffix = lineField(QStringLiteral("SUFLIG") + n);
        QLineEdit* digits = lineField(QStringLiteral("DVLIG") + n);
        addRow(linked, n.isEmpty() ? QStringLiteral("03") : QString(),
               QStringLiteral("Sucessora/Antecessora  Empresa ligada"), {root, suffix, digits});
        order << QStringLiteral("RAIZLIG") + n << QStringLiteral("SUFLIG") + n
              << QStringLiteral("DVLIG") + n;
    }
    // The last CNPJ part needs somewhere to go, so the chain ends at the first goods field. It is
    // only a target and gets no move of its own here.
    order << QStringLiteral("MERCADO1");
    layout->addLayout(linked);

    auto* goods = new QGridLayout;
    for (int n = 1; n <= 3; ++n)
        addRow(goods, n == 1 ? QStringLiteral("04") : QString(),
               n == 1
                   ? QStringLiteral(
                         "Principais Mercadorias Revendidas por Ordem de Predominância na Receita, "
                         "inclusive por Representação Comercial")
                   : QString(),
               {lineField(QStringLiteral("MERCADO%1").arg(n), Casing::Upper)});
    layout->addLayout(goods);
    const int lengths[] = {8, 4, 2};
    // Ten names give nine moves, and i % 3 picks the length of the part being left. At i = 2 DVLIG
    // moves on to RAIZLIG1 after 2 characters; at i = 8 DVLIG2 moves on to MERCADO1. This runs
    // after the goods rows are made, so the last target already exists.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        addAutoMove(order[i], lengths[i % 3], order[i + 1], false);

    layout->addWidget(numbered(
        choiceGroup(QStringLiteral("SIMPLES"),
                    {{QStringLiteral("1"), QStringLiteral("1 - Lucro Real")},
                     {QStringLiteral("2"), QStringLiteral("2 - Lucro Presumido ou Arbitrado")},
                     {QStringLiteral("3"), QStringLiteral("3 - Simples Nacional")},
                     {QStringLiteral("4"), QStringLiteral("4 - Imune ou Isenta")}},
                    Qt::Vertical),
        QStringLiteral("SIMPLES")));
    // Takes up the spare height, so the groups stay together at the top of a tall window.
    layout->addStretch(1);
}
