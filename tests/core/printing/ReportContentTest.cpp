/*
 * Builds the questionnaire, receipt, error and history reports from rows held in memory and checks
 * the resulting pages by exact text, page index and rectangle, without a printer. The rows, the
 * context and the expected texts near the top form one matched set used by several tests, so a
 * changed value has to be changed in its printed form too. The workflow tests go one layer up:
 * they write a company to a temporary store, open it through TDmquestionario and let PrintWorkflow
 * deliver to an output that keeps the reports in a list. The store has to be open before a print
 * command runs.
 */
#include "DeliveryCompanies.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "TestRoots.h"
#include "core/printing/ChapterSelection.h"
#include "core/printing/ErrorReport.h"
#include "core/printing/HistoryReport.h"
#include "core/printing/PrintWorkflow.h"
#include "core/printing/QuestionnaireReport.h"
#include "core/printing/ReceiptReport.h"
#include "core/printing/ReportOutput.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "core/session/TDmquestionario.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Page of the first text equal to the given one; -1 when no page has it.
int pageOf(const PrintedReport& report, const QString& text)
{
    for (qsizetype p = 0; p < report.pages.size(); ++p)
        for (const PageText& t : report.pages[p].texts)
            if (t.text == text)
                return int(p);
    return -1;
}

// Matches a whole PageText, not a part of one. A value printed together with its label is not
// found by the value alone, and a negative check rules out only a text that is exactly equal.
bool contains(const PrintedReport& report, const QString& text)
{
    return pageOf(report, text) >= 0;
}

// One company with data in every group of the questionnaire. The printed forms are spelled out in
// the values list below: EMPRESA, SEDE and DVCNPJ come out joined as "11222333 / 0001 / 81", and
// 1234567.0 as "1.234.567".
QuestionnaireRows filledRows()
{
    QuestionnaireRows rows;
    rows.cad = {{u"EMPRESA"_s, u"11222333"_s},
                {u"SEDE"_s, u"0001"_s},
                {u"DVCNPJ"_s, u"81"_s},
                {u"RAZAO"_s, u"Comércio Teste Ltda"_s},
                {u"NMUNEMP"_s, u"Campinas"_s}};
    // V0021 and V0050 print in different sections. FlagsChooseTheSections depends on that: with
    // only the stocks section chosen, 4.321 has to appear and 1.234.567 has to stay out.
    rows.emp = {{u"V0021"_s, 1234567.0}, {u"V0050"_s, 4321.0}, {u"V0261"_s, 98765.0}};
    rows.reg = {{u"V0123"_s, 4217.0},
                {u"OBSGERAL"_s, u"Observação da empresa"_s},
                {u"SUGESTAO"_s, u"Mais prazo"_s}};
    rows.justifications = {
        {{u"CODERRO"_s, u"286"_s}, {u"JUSTERRO"_s, u"Sem consumo de energia"_s}}};
    rows.selectionCnae =
        QuestionnaireRows::SelectionCnae{u"4711"_s, u"3"_s, u"Comércio varejista"_s};
    return rows;
}

const QuestionnaireReport::Context context{u"Morvandia de Comércio 2023 - Completo"_s,
                                           u"11222333"_s, u"2023"_s};
// A selection with no box set yields the flags for the whole questionnaire. Ticking a box narrows
// it, as FlagsChooseTheSections shows.
const quint32 everything = ChapterSelection().flags();
// The order matters, because the first test picks a band by index from the section number.
const QStringList groupBands{u"I - Informações Cadastrais"_s, u"II - Informações da Empresa"_s,
                             u"III - Dados de Regionalização"_s,
                             u"Observações Gerais/Comentários e/ou Sugestões"_s,
                             u"Justificativas"_s};
// Each entry is the complete printed text of one value from filledRows(). The blank questionnaire
// is checked against the same list, so an entry must not equal a fixed label of the form.
const QStringList values{u"11222333 / 0001 / 81"_s,
                         u"Comércio Teste Ltda"_s,
                         u"Campinas"_s,
                         u"1.234.567"_s,
                         u"4.321"_s,
                         u"98.765"_s,
                         u"4.217"_s,
                         u"Observação da empresa"_s,
                         u"Mais prazo"_s,
                         u"Sem consumo de energia"_s};

} // namespace

TEST(QuestionnaireReport, EverySectionOnItsOwnPagesWithTheCompanysValues)
{
    const PrintedReport report = QuestionnaireReport::build(filledRows(), everything, context);
    EXPECT_EQ(report.title, u"Impressão de Questionário"_s);
    // Sections in order, each starting a page: the group band opens the page's body.
    int previous = -1;
    // The search for each section starts on the page after the previous section's. Sections 2 to 5
    // share one band text, so the loop has to find that text on four different, increasing pages;
    // one page holding them all would fail.
    for (const ChapterSelection::Section& section : ChapterSelection::sections()) {
        // Section numbers up to 1 use band 0, 2 to 5 use band 1, and 6 uses band 2. Later ones
        // subtract 4: section 7 gives index 3, the observations, and section 8 gives index 4, the
        // justifications. A section 9 would run past the end of the list.
        const QString heading = section.number <= 1   ? groupBands[0]
                                : section.number <= 5 ? groupBands[1]
                                : section.number == 6 ? groupBands[2]
                                                      : groupBands[section.number - 4];
        int page = -1;
        for (qsizetype p = previous + 1; p < report.pages.size() && page < 0; ++p)
            for (const PageText& t : report.pages[p].texts)
                if (t.text == heading)
                    page = int(p);
        // Stops the test when the band is missing. Going on would set previous back to -1 and let
        // the next section match from the first page again.
        ASSERT_GT(page, previous) << "section " << section.number;
        previous = page;
    }
    for (const QString& value : values)
        EXPECT_TRUE(contains(report, value)) << value.toStdString();
    // Values sit on the pages of their chapters.
    EXPECT_EQ(pageOf(report, u"1.234.567"_s),
              pageOf(report, u"06 - DEMONSTRATIVO DA RECEITA NO ANO"_s));
    // Two missing texts would both give -1 and compare equal. The loop over values above closes
    // that gap by requiring the number itself to be printed.
    EXPECT_EQ(pageOf(report, u"4.217"_s),
              pageOf(report, u"20 - DADOS DE REGIONALIZAÇÃO DE TODA EMPRESA"_s));
    for (
        const QString& text :
        {u"CNAE de Seleção: 4711-3 Comércio varejista"_s, u"Situação Cadastral em 31-12-2023"_s,
         u"EM 31-12-2022"_s, u"EM 31-12-2023"_s, u"2022"_s, u"31/12/2023"_s, u"OBSERVAÇÕES"_s,
         u"COMENTÁRIOS E/OU SUGESTÕES"_s,
         u"Que comentários sobre a pesquisa e sugestões de melhorias o(a) senhor(a) teria a fazer?"_s,
         u"CNPJ Raiz : 11222333/0001-81"_s, u"Razão Social : Comércio Teste Ltda"_s,
         u"Justificativa 286"_s})
        EXPECT_TRUE(contains(report, text)) << text.toStdString();
    // The heading band on every page.
    for (const PrintedPage& page : report.pages) {
        // Collected page by page because the three texts must stand on each page. contains() would
        // be satisfied by a single page of the report.
        QStringList texts;
        for (const PageText& t : page.texts)
            texts << t.text;
        EXPECT_TRUE(texts.contains(u"MODELO: COMPLETO"_s));
        EXPECT_TRUE(texts.contains(context.programTitle));
        EXPECT_TRUE(texts.contains(u"CNPJ Raiz: 11222333"_s));
    }
}

TEST(QuestionnaireReport, BlankQuestionnaireHasTheSamePagesWithoutValues)
{
    const PrintedReport filled = QuestionnaireReport::build(filledRows(), everything, context);
    // Empty rows together with an empty CNPJ root make the blank form. The title and the year are
    // still given, so the dates derived from the year keep printing.
    const PrintedReport blank =
        QuestionnaireReport::build({}, everything, {context.programTitle, {}, u"2023"_s});
    for (const QString& value : values)
        EXPECT_FALSE(contains(blank, value)) << value.toStdString();
    EXPECT_FALSE(contains(blank, u"CNAE de Seleção: 4711-3 Comércio varejista"_s));
    EXPECT_TRUE(contains(blank, u"Situação Cadastral em 31-12-2023"_s));
    // Only the justification entries differ in length.
    QuestionnaireRows withoutJustifications = filledRows();
    // With the justifications removed, the filled report must have exactly as many pages as the
    // blank one, which shows that the other values do not move the page breaks.
    withoutJustifications.justifications.clear();
    EXPECT_EQ(blank.pages.size(),
              QuestionnaireReport::build(withoutJustifications, everything, context).pages.size());
    // Justification entries may add pages but need not, since a short one can fit on a page that
    // is there anyway. Hence "at least" and not "more".
    EXPECT_GE(filled.pages.size(), blank.pages.size());
}

TEST(QuestionnaireReport, CompanyWithoutJustificationsPrintsNoEntries)
{
    QuestionnaireRows rows = filledRows();
    rows.justifications.clear();
    // Section 8 alone holds the justifications, so the only thing that could print an entry is the
    // emptied list.
    const PrintedReport report =
        QuestionnaireReport::build(rows, ChapterSelection::sectionFlags(8), context);
    EXPECT_TRUE(contains(report, u"CNPJ Raiz : 11222333/0001-81"_s));
    // The space at the end of the prefix matters: it matches an entry such as "Justificativa 286"
    // but not the band "Justificativas", which still prints.
    for (const QString& text : report.texts())
        EXPECT_FALSE(text.startsWith(u"Justificativa "_s)) << text.toStdString();
}

TEST(QuestionnaireReport, FlagsChooseTheSections)
{
    // Box 10 belongs to chapter 11, so the box index is one less than the chapter number here.
    // Flags work on whole sections: ticking this one box also brings in chapters 08 and 13, while
    // 05 and 14 stay out.
    ChapterSelection stocks;
    stocks.setBox(10, true); // "11 - Estoques"
    const PrintedReport report = QuestionnaireReport::build(filledRows(), stocks.flags(), context);
    for (const QString& chapter :
         {u"08 - RECEITA LÍQUIDA DE REVENDA NO ANO, SEGUNDO CLASSE DE COMÉRCIO"_s,
          u"11 - ESTOQUES"_s, u"13 - GASTOS COM PESSOAL NO ANO"_s})
        EXPECT_TRUE(contains(report, chapter)) << chapter.toStdString();
    for (const QString& other :
         {u"I - Informações Cadastrais"_s, u"05 - NÚMERO DE PESSOAS OCUPADAS"_s,
          u"14 - DESPESAS OPERACIONAIS NO ANO"_s, u"Justificativas"_s})
        EXPECT_FALSE(contains(report, other)) << other.toStdString();
    EXPECT_TRUE(contains(report, u"4.321"_s));
    EXPECT_FALSE(contains(report, u"1.234.567"_s));
}

TEST(QuestionnaireReport, CodedAnswersPrintWithTheirOptionsText)
{
    QuestionnaireRows rows = filledRows();
    // Inserting a map adds its keys to the existing ones, so the company's identification stays.
    // Codes are texts and keep their leading zero: "01" has to find "01 - Em operação", while "2"
    // finds "2 - Não".
    rows.cad.insert({{u"MUDRAZAOEMP"_s, u"2"_s}, {u"SITCAD"_s, u"01"_s}, {u"SIMPLES"_s, u"3"_s}});
    const PrintedReport report =
        QuestionnaireReport::build(rows, ChapterSelection::sectionFlags(1), context);
    for (const QString& text : {u"2 - Não"_s, u"01 - Em operação"_s, u"3 - Simples Nacional"_s})
        EXPECT_TRUE(contains(report, text)) << text.toStdString();
    // An answered question does not list its other options.
    for (const QString& text : {u"03 - Paralisada com informação"_s,
                                u"04 - Extinta com informação"_s, u"1 - Lucro Real"_s})
        EXPECT_FALSE(contains(report, text)) << text.toStdString();
}

// Every option of an unanswered coded question, each with a box to tick at its left.
TEST(QuestionnaireReport, BlankQuestionnaireListsTheOptionsToTick)
{
    // Without rows no coded question has an answer, so each one has to print its full list of
    // options.
    const PrintedReport blank = QuestionnaireReport::build({}, ChapterSelection::sectionFlags(1),
                                                           {context.programTitle, {}, u"2023"_s});
    const QStringList options{
        u"1 - Sim"_s,
        u"2 - Não"_s,
        u"3 - Empresa NOVA na Pesquisa"_s,
        u"04 - Extinta com informação"_s,
        u"06 - Alteração de CNPJ por outros motivos (esclareça em \"OBSERVAÇÕES\")"_s,
        u"00 - Não há outras formas de ligação entre empresas"_s,
        u"4 - Imune ou Isenta"_s};
    for (const QString& option : options) {
        const int page = pageOf(blank, option);
        // pageOf() gives -1 for a missing option, and that must not be used as an index into the
        // pages on the next line.
        ASSERT_GE(page, 0) << option.toStdString();
        const PrintedPage& onPage = blank.pages[page];
        // The same option text can occur several times on a page, as "2 - Não" does under
        // different questions. Each occurrence has to have a box of its own, so the loop does not
        // stop at the first.
        for (const PageText& text : onPage.texts) {
            if (text.text != option)
                continue;
            // Becomes true once a box is found beside the text. It says nothing about a mark
            // inside the box.
            bool ticked = false;
            // The box must be under 5 units in both directions, end to the left of the text and
            // lie within its height. The size limit keeps the larger frames of the form from
            // counting, and the height check keeps out the box of a neighbouring line.
            for (const PageBox& box : onPage.boxes)
                ticked = ticked || (box.rect.width() < 5.0 && box.rect.height() < 5.0 &&
                                    box.rect.right() < text.rect.left() &&
                                    box.rect.top() >= text.rect.top() &&
                                    box.rect.bottom() <= text.rect.bottom());
            EXPECT_TRUE(ticked) << option.toStdString();
        }
    }
    // "Sim" and "Não" stand under each of the three yes-or-no questions.
    int yes = 0;
    // Adds 1 for each equal text, since the comparison yields a bool.
    for (const QString& text : blank.texts())
        yes += text == u"1 - Sim"_s;
    EXPECT_EQ(yes, 3);
}

// A page's body always opens with a band: a section's, a chapter's, or the
// heading of the chapter it goes on with.
TEST(QuestionnaireReport, AChapterGoingOnOverAPageRepeatsItsHeading)
{
    // Collects each text that may open a page or be continued on the next one, taken from the
    // outline itself so that a new chapter needs no change here.
    QSet<QString> headings;
    for (const OutlineLine& line : VariableCatalogue::outline())
        headings << line.text << line.heading;
    // Outline lines without a text or heading put an empty string into the set. Left there, a page
    // opening with an empty text would pass as a known heading.
    headings.remove(QString());
    const QString continued = u" (continuação)"_s;
    for (const PrintedReport& report :
         {QuestionnaireReport::build({}, everything, {context.programTitle, {}, u"2023"_s}),
          QuestionnaireReport::build(filledRows(), everything, context)}) {
        int continuations = 0;
        QString lastHeading;
        for (qsizetype p = 0; p < report.pages.size(); ++p) {
            const PrintedPage& page = report.pages[p];
            QString opening;
            // Starts below any expected position. A page without bold text in its body keeps 1000
            // and fails the limit of 36 further down.
            double openingTop = 1000.0;
            // Finds the topmost bold text below 30, which leaves out the heading band at the top
            // of the page. With bold texts at 31 and 50, the one at 31 is the opening.
            for (const PageText& text : page.texts)
                if (text.rect.top() > 30.0 && text.rect.top() < openingTop && text.bold) {
                    openingTop = text.rect.top();
                    opening = text.text;
                }
            ASSERT_LT(openingTop, 36.0) << "page " << p + 1;
            if (opening.endsWith(continued)) {
                ++continuations;
                // Cuts the suffix off before comparing, so "X (continuação)" has to follow a page
                // whose last heading was X.
                EXPECT_EQ(opening.chopped(continued.size()), lastHeading) << "page " << p + 1;
            } else {
                EXPECT_TRUE(headings.contains(opening)) << opening.toStdString();
            }
            // Runs after the check above, so that lastHeading still describes the earlier pages
            // when this page's opening is compared. A continued heading is not in the set because
            // of its suffix, so a chapter running over three pages keeps its original heading as
            // lastHeading.
            for (const PageText& text : page.texts)
                if (text.bold && headings.contains(text.text))
                    lastHeading = text.text;
        }
        // Without at least one continued chapter the comparison above would never run and the test
        // would prove nothing.
        EXPECT_GT(continuations, 0);
    }
}

TEST(ReceiptReport, StreetLineDropsTheTypeInTheFederalDistrict)
{
    struct Case {
        QString type, name, uf, line;
    };
    // The result is in capitals, with type and name joined by a space. "DF" drops the type and
    // that space. The third case shows that the state is compared exactly: lower-case "df" takes
    // the ordinary path, and its empty type leaves the space in front of the name.
    for (const Case& c : {Case{u"Rua"_s, u"das Flores"_s, u"SP"_s, u"RUA DAS FLORES"_s},
                          Case{u"Quadra"_s, u"sqs 308 bloco c"_s, u"DF"_s, u"SQS 308 BLOCO C"_s},
                          Case{{}, u"Avenida Central"_s, u"df"_s, u" AVENIDA CENTRAL"_s}})
        EXPECT_EQ(ReceiptReport::streetLine(c.type, c.name, c.uf), c.line);
}

TEST(ReceiptReport, EveryTextOfTheReceipt)
{
    QVariantMap cad = filledRows().cad;
    // The company's address lies in DF and the collection unit's in SP, so one receipt goes
    // through both forms of the street line: "SQS 308" without its type and "RUA DAS FLORES" with
    // it.
    cad.insert({{u"DESC_LOG_EMP"_s, u"Quadra"_s},
                {u"NOMLOGEMP"_s, u"sqs 308"_s},
                {u"SGLUFEMP"_s, u"DF"_s},
                {u"DESC_LOG_UC"_s, u"Rua"_s},
                {u"NOMLOGUC"_s, u"das Flores"_s},
                {u"SGLUFUC"_s, u"SP"_s},
                {u"NRESPUC"_s, u"Maria"_s},
                {u"EMAILUC"_s, u"maria@empresa.com"_s}});
    const PrintedReport report =
        ReceiptReport::build(cad, {context.programTitle, u"11222333"_s, u"2023"_s});
    ASSERT_EQ(report.pages.size(), 1);
    // Spacing counts, because whole texts are compared: the receipt has two spaces after
    // "MODELO:", the questionnaire one. The CNPJ stands without separators here, 11222333 + 0001 +
    // 81 giving "11222333000181".
    for (const QString& text :
         {u"RECIBO DE DEVOLUÇÃO DO QUESTIONÁRIO"_s,
          u"2023"_s,
          context.programTitle,
          u"MODELO:  COMPLETO"_s,
          u"UF       MUNICÍPIO"_s,
          u"DISTRITO/ SUBDISTR"_s,
          u"CÓDIGO DO MUNICÍPIO DA UC"_s,
          u"CADASTRO DO TÉC.    DE PESQUISAS"_s,
          u"IDENTIFICAÇÃO DA EMPRESA"_s,
          u"CNPJ:"_s,
          u"Razão Social:"_s,
          u"SEDE DA EMPRESA"_s,
          u"UNIDADE DE COLETA"_s,
          u"LOGRADOURO ( Rua, Avenida, Rodovia, etc )"_s,
          u"NÚMERO"_s,
          u"COMPLEMENTO ( bloco, grupo, andar, sala, km, etc )"_s,
          u"BAIRRO/DISTRITO"_s,
          u"CEP"_s,
          u"SIGLA UF"_s,
          u"NOME DO MUNICÍPIO"_s,
          u"E-MAIL DA EMPRESA"_s,
          u"NOME DO RESPONSÁVEL PELO PREENCHIMENTO"_s,
          u"CARGO DO RESPONSÁVEL PELO PREENCHIMENTO"_s,
          u"Local e Data"_s,
          u"Assinatura do Informante"_s,
          u"Nome do Técnico de Pesquisas:"_s,
          u"Número do Cadastro:"_s,
          u"Assinatura do Técnico de Pesquisas"_s,
          u"Recebi, nesta data, o questionário com as informações da empresa acima citada, "
          u"referente à "
          "Morvandia de Comércio 2023 - Completo, de acordo com o decreto número 73.177. Este "
          "recibo não exime a "
          "Empresa de novas consultas com relação às informações prestadas."_s,
          u"SQS 308"_s,
          u"RUA DAS FLORES"_s,
          u"11222333000181"_s,
          u"Maria"_s,
          u"maria@empresa.com"_s})
        EXPECT_TRUE(contains(report, text)) << text.toStdString();
}

TEST(ErrorReport, CompanyDateAndLinesAsTheListShowsThemWithTheirNumbers)
{
    // The first entry has no explanation and the second has two. Each explanation is expected as a
    // text of its own, indented by four spaces under its line.
    const QList<ErrorReport::Entry> lines{
        {u" 002: CNPJ da Empresa inválido."_s, {}},
        {u" 099: Salários incompatíveis."_s,
         {u"Código 061 - Salários (capítulo 14): 2.000.000"_s,
          u"Soma dos códigos 061 + 062 + 063: 2.100.000 | Código 178: 2.000.000 | "
          u"Diferença: 100.000"_s}}};
    const PrintedReport report = ErrorReport::build(
        filledRows().cad, lines,
        {context.programTitle, u"11222333"_s, QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))});
    for (const QString& text :
         {u"RELATÓRIO DE ERROS"_s, u"CNPJ Raiz: 11222333/0001-81"_s,
          u"Razão Social: Comércio Teste Ltda"_s, u"14/12/2026 09:05:07"_s,
          u"Descrição dos Erros"_s, lines[0].line, lines[1].line,
          u"    "_s + lines[1].explanation[0], u"    "_s + lines[1].explanation[1]})
        EXPECT_TRUE(contains(report, text)) << text.toStdString();
    // The error report does not carry the model line that heads the questionnaire's pages.
    EXPECT_FALSE(contains(report, u"MODELO: COMPLETO"_s));
}

TEST(HistoryReport, CompanyDateAndChangesAsTheHistoryWindowShowsThem)
{
    // A typed change and a restore take different forms: the first prints chapter, item and both
    // values, the second only the name of the backup it came from.
    HistoryEntry typed;
    typed.time = QDateTime(QDate(2026, 12, 14), QTime(9, 0, 1));
    typed.table = u"InfEmpc"_s;
    typed.field = u"V0001"_s;
    typed.before = u"1500"_s;
    // The decimal part is not printed: 2000.4 has to appear as "2.000", just as 1500 appears as
    // "1.500".
    typed.after = u"2000.4"_s;
    typed.machine = u"10.0.0.1 (pc) - ana"_s;
    HistoryEntry restored;
    restored.time = typed.time;
    restored.kind = HistoryEntry::Kind::Restore;
    restored.origin = u"BkpQovCom23_11222333.dat"_s;
    restored.machine = typed.machine;
    const QList<HistoryLines::Line> lines{HistoryLines::describe(typed),
                                          HistoryLines::describe(restored)};
    const PrintedReport report = HistoryReport::build(
        filledRows().cad, lines,
        {context.programTitle, u"11222333"_s, QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))});
    // Taken from the described line and not spelled out, so the test checks how the parts are put
    // together and does not depend on the wording of the item.
    const QString item = lines[0].item;
    for (const QString& text :
         {u"HISTÓRICO DE ALTERAÇÕES"_s, u"CNPJ Raiz: 11222333/0001-81"_s, u"14/12/2026 09:05:07"_s,
          u"14/12/2026 09:00:01  Cap. 005  "_s + item +
              u"  de \"1.500\" para \"2.000\"  10.0.0.1 (pc) - ana"_s,
          u"14/12/2026 09:00:01  Restauração da cópia de segurança BkpQovCom23_11222333.dat  "
          "10.0.0.1 (pc) - ana"_s})
        EXPECT_TRUE(contains(report, text)) << text.toStdString();
}

namespace
{

// Keeps what it is given; fails from the given copy on.
class RecordingOutput : public ReportOutput
{
public:
    // Stores the report before deciding on failure, so a failed copy is counted too. With failFrom
    // at 2 the first copy succeeds, and the second is kept but returns the error text. An empty
    // optional means success.
    std::optional<QString> deliver(const PrintedReport& report) override
    {
        reports << report;
        if (failFrom > 0 && reports.size() >= failFrom)
            return u"disco cheio"_s;
        return std::nullopt;
    }
    QList<PrintedReport> reports;
    // Zero never fails. Other values are compared with the size of reports, so clearing that list
    // also restarts the count.
    qsizetype failFrom = 0;
};

struct WorkflowFixture {
    // The members are built before this body runs, so the workflow receives dm.companyRecords()
    // while no store is open yet. EXPECT is used because GoogleTest's ASSERT macros cannot return
    // from a constructor.
    WorkflowFixture()
    {
        DeliveryCompanies::Company company{u"11222333"_s};
        company.state = u"DF"_s;
        EXPECT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), company));
        dm.openStore(store.folder(), TempStore::password());
    }
    // The order of declaration is needed: dm takes interaction, and workflow takes dm, interaction
    // and output. Each must be built before its user and is destroyed after it.
    TempStore store;
    ScriptedInteraction interaction;
    TDmquestionario dm{interaction};
    RecordingOutput output;
    PrintWorkflow workflow{dm.companyRecords(),
                           interaction,
                           output,
                           {context.programTitle, cnpjRoot("11222333"), u"2023"_s}};
};

} // namespace

TEST(PrintWorkflow, OneReportPerCopyFromTheStoredRows)
{
    WorkflowFixture f;
    EXPECT_TRUE(f.workflow.printReceipt(cnpjRoot("11222333"), 2));
    // Two copies mean two deliveries of a report. The assertion also guards the access to the
    // second element below.
    ASSERT_EQ(f.output.reports.size(), 2);
    EXPECT_TRUE(contains(f.output.reports[1], u"Comércio de Peças São João Ltda"_s));

    // Cleared between commands so that sizes and indexes refer to the latest one only.
    f.output.reports.clear();
    EXPECT_TRUE(
        f.workflow.printQuestionnaire(cnpjRoot("11222333"), ChapterSelection::sectionFlags(8), 1));
    ASSERT_EQ(f.output.reports.size(), 1);
    EXPECT_TRUE(contains(f.output.reports[0], u"Justificativa 100"_s));
    EXPECT_TRUE(contains(f.output.reports[0], u"Justificativa 0 da empresa"_s));

    f.output.reports.clear();
    EXPECT_TRUE(f.workflow.printErrors(cnpjRoot("11222333"), {{u" 002: linha."_s, {}}}, 1));
    EXPECT_TRUE(contains(f.output.reports[0], u" 002: linha."_s));
    EXPECT_TRUE(f.interaction.messages().isEmpty());
}

TEST(PrintWorkflow, FailureShowsItsBoxAndEndsTheCommand)
{
    WorkflowFixture f;
    // Three copies are requested and the first one fails. One recorded report and one message show
    // that the other two are not tried and that the user is not told again for each copy.
    f.output.failFrom = 1;
    EXPECT_FALSE(f.workflow.printErrors(cnpjRoot("11222333"), {{u" 002: linha."_s, {}}}, 3));
    EXPECT_EQ(f.output.reports.size(), 1);
    ASSERT_EQ(f.interaction.messages().size(), 1);
    EXPECT_EQ(f.interaction.last().caption, u"Não foi possível imprimir/visualizar."_s);
    EXPECT_EQ(f.interaction.last().icon, u"error"_s);
    EXPECT_EQ(f.interaction.last().text,
              u"Ocorreu um erro durante a impressão/visualização do questionário.\r"
              "Verifique com o administrador.\r\rERRO: \rdisco cheio"_s);

    // A table that cannot be read fails the same way, before anything is shown.
    f.output.failFrom = 0;
    f.output.reports.clear();
    f.interaction.clear();
    // The receipt needs the registration rows, so without this table the command has to return
    // false, deliver nothing and name the table in its message.
    ASSERT_TRUE(f.dm.store().detachTable(u"InfCadc"_s));
    EXPECT_FALSE(f.workflow.printReceipt(cnpjRoot("11222333"), 1));
    EXPECT_TRUE(f.output.reports.isEmpty());
    ASSERT_EQ(f.interaction.messages().size(), 1);
    EXPECT_EQ(f.interaction.last().caption, u"Não foi possível imprimir/visualizar."_s);
    EXPECT_TRUE(f.interaction.last().text.contains(u"InfCadc"_s, Qt::CaseInsensitive))
        << f.interaction.last().text.toStdString();
}

// Beside its item's code a label prints as the form shows it: without the
// code a second time, with the note the form shows under the field.
TEST(QuestionnaireReport, LabelsDoNotRepeatTheirItemCodeAndKeepTheFieldsNote)
{
    const PrintedReport report = QuestionnaireReport::build(filledRows(), everything, context);
    const QStringList texts = report.texts();
    EXPECT_TRUE(texts.contains(u"Situação Cadastral em 31/12/23"_s));
    for (const QString& text : texts)
        EXPECT_FALSE(text.trimmed().startsWith(u"01. Situação"_s)) << text.toStdString();
    // Label and note form one text with a line break between them, so the count finds them only
    // when both are joined exactly like this.
    const QString cost =
        u"Custo das mercadorias revendidas (valor contábil apurado e levado à DRE)\n"
        "(Código 046 + 050 - 055)"_s;
    EXPECT_EQ(texts.count(cost), 1);
    // Looks inside each text, where the exact count above cannot see a note that was appended
    // twice.
    for (const QString& text : texts)
        EXPECT_LE(text.count(u"(Código 046 + 050 - 055)"_s), 1) << text.toStdString();
}
