/*
 * Prints questionnaires, blank forms, receipts and error reports with the print command and checks
 * the PDFs by reading them back through the poppler tools. The fixture first writes a company to a
 * temporary store and edits a few of its values through a session, which ends before the command
 * runs. The tests then look for those values, formatted as printed, in the text of the whole PDF
 * or of the page that should hold them. Tests that read a PDF are skipped where the reader is not
 * installed; the one on refusals needs none.
 */
#include "CliProcess.h"
#include "DeliveryCompanies.h"
#include "PdfTools.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// SetUp dereferences the parsed form of this text, so it has to remain a valid eight-digit CNPJ
// root.
const QString root = u"11222333"_s;

// The text of one page (1-based), or of all when page is 0, as a PDF reader extracts it.
QString pdfText(const QString& pdf, int page = 0)
{
    // Equal -f and -l values limit pdftotext to a single page, and the closing "-" sends the text
    // to standard output. The NFKC step that undoes ligatures folds other compatibility characters
    // too, for example "º" into "o", so expected texts must be written in their folded form.
    QStringList arguments{u"-layout"_s};
    if (page > 0)
        arguments << u"-f"_s << QString::number(page) << u"-l"_s << QString::number(page);
    // The fonts join "fi" into one glyph, which the reader gives back as a ligature.
    return popplerOutput(u"pdftotext"_s, arguments, pdf, {u"-"_s})
        .normalized(QString::NormalizationForm_KC);
}

int pageCount(const QString& pdf)
{
    // Without a "Pages:" line the count is 0, which makes pageWith search nothing and return 0 as
    // well.
    const auto match =
        QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(popplerOutput(u"pdfinfo"_s, {}, pdf));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The first page whose text holds the given one; 0 when none does.
int pageWith(const QString& pdf, const QString& text)
{
    const int pages = pageCount(pdf);
    // The reader is started once for each page until the text turns up. A text that a page header
    // repeats is therefore reported at its first appearance.
    for (int p = 1; p <= pages; ++p)
        if (pdfText(pdf, p).contains(text))
            return p;
    return 0;
}

// The set must enter edit mode before values are assigned, and posting is what brings them to the
// store. A failed ASSERT here leaves this helper but not its caller, so SetUp would go on with the
// next set.
void setValues(TDmquestionario& dm, DataSet& set, const QVariantMap& values)
{
    ASSERT_FALSE(set.isEmpty()) << set.name().toStdString();
    ASSERT_TRUE(set.edit());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        set.setValue(it.key(), it.value());
    dm.postIfEditing(set);
}

// Each test gets a fresh store and a fresh output folder. The session in SetUp is a local
// variable, so it is gone by the time a test starts the command, which opens the store by its
// folder.
struct PrintFixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        DeliveryCompanies::Company company{root};
        company.justifications = 2;
        ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), company));
        ScriptedInteraction interaction;
        TDmquestionario dm(interaction);
        dm.openStore(store.folder(), TempStore::password());
        dm.switchToCompany(*CnpjRoot::parse(root));
        // These address parts serve the receipt test: in the Federal District the street type
        // "Quadra" is to be left out and the name printed in capitals.
        setValues(dm, dm.QryCad(),
                  {{u"SGLUFEMP"_s, u"DF"_s},
                   {u"DESC_LOG_EMP"_s, u"Quadra"_s},
                   {u"NOMLOGEMP"_s, u"sqs 308 bloco c"_s}});
        // Both numbers are recognizable in print through their grouping: 1234567 becomes 1.234.567
        // and 4217 becomes 4.217.
        setValues(dm, dm.QryEmp(), {{u"V0021"_s, 1234567}});
        setValues(dm, dm.QryReg(),
                  {{u"V0123"_s, 4217}, {u"OBSGERAL"_s, u"Observação da empresa"_s}});
        // Any message would mean that opening, switching or posting complained, and the printed
        // values could not be relied on.
        EXPECT_TRUE(interaction.messages().isEmpty());
    }

    CliRun print(const QStringList& arguments) const
    {
        return cli(QStringList{u"print"_s, u"--db"_s, store.folder()} + arguments);
    }
    QString out(const QString& name) const { return output.filePath(name); }

    TempStore store;
    QTemporaryDir output;
};

// The order is that of the pages, which the filled questionnaire test depends on. The first seven
// entries are headings found on a blank form too; the last one carries the company's name, so new
// headings belong before it and the count passed to mid() must follow.
const QStringList sectionTexts{
    u"03 - DADOS CADASTRAIS DA SEDE DA EMPRESA (MATRIZ)"_s,
    u"05 - NÚMERO DE PESSOAS OCUPADAS"_s,
    u"11 - ESTOQUES"_s,
    u"14 - DESPESAS OPERACIONAIS NO ANO"_s,
    u"18B - ATIVO IMOBILIZADO"_s,
    u"20 - DADOS DE REGIONALIZAÇÃO DE TODA EMPRESA"_s,
    u"COMENTÁRIOS E/OU SUGESTÕES"_s,
    u"Razão Social : Comércio de Peças São João Ltda"_s,
};

} // namespace

TEST_F(PrintFixture, FilledQuestionnaireHasEverySectionAndTheCompanysValuesOnA4Portrait)
{
    SKIP_WITHOUT_PDF_READER();
    const QString pdf = out(u"q.pdf"_s);
    const CliRun r = print({u"--what"_s, u"questionnaire"_s, root, pdf});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(popplerOutput(u"pdfinfo"_s, {}, pdf).contains(u"595 x 842 pts (A4)"_s));
    // Each section starts a page of its own, in order.
    int previous = 0;
    for (const QString& text : sectionTexts) {
        const int page = pageWith(pdf, text);
        // The comparison is strict and starts from 0, so it fails for a missing text (page 0) as
        // well as for two sections sharing a page.
        EXPECT_GT(page, previous) << text.toStdString();
        previous = page;
    }
    // pageWith gives the first match, so the value must not show up on a page before its own
    // chapter.
    EXPECT_EQ(pageWith(pdf, u"1.234.567"_s),
              pageWith(pdf, u"06 - DEMONSTRATIVO DA RECEITA NO ANO"_s));
    EXPECT_EQ(pageWith(pdf, u"4.217"_s),
              pageWith(pdf, u"20 - DADOS DE REGIONALIZAÇÃO DE TODA EMPRESA"_s));
    const QString text = pdfText(pdf);
    for (const QString& expected :
         {u"MODELO: COMPLETO"_s, u"CNPJ Raiz: 11222333"_s, u"Observação da empresa"_s,
          u"Justificativa 100"_s, u"Justificativa 1 da empresa"_s,
          u"Situação Cadastral em 31-12-2023"_s, u"EM 31-12-2022"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

TEST_F(PrintFixture, BlankQuestionnaireHasNoValues)
{
    SKIP_WITHOUT_PDF_READER();
    const QString pdf = out(u"blank.pdf"_s);
    // No company root is passed for a blank form, although the store holds a filled questionnaire
    // whose values could leak into it.
    const CliRun r = print({u"--what"_s, u"blank"_s, pdf});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString text = pdfText(pdf);
    for (const QString& heading : sectionTexts.mid(0, 7))
        EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
    for (const QString& value : {u"1.234.567"_s, u"4.217"_s, u"Observação da empresa"_s,
                                 u"Comércio de Peças"_s, u"Justificativa 1"_s})
        EXPECT_FALSE(text.contains(value)) << value.toStdString();
}

TEST_F(PrintFixture, JustificationsOnlyAndNoneStored)
{
    SKIP_WITHOUT_PDF_READER();
    DeliveryCompanies::Company other{u"44555666"_s};
    // A second company without justifications is needed because the one from SetUp has two.
    other.justifications = 0;
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), other));
    const QString pdf = out(u"j.pdf"_s);
    const CliRun r =
        print({u"--what"_s, u"questionnaire"_s, u"--chapters"_s, u"24"_s, u"44555666"_s, pdf});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(pageCount(pdf), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(u"CNPJ Raiz : 44555666/0001"_s));
    // The digit in the pattern lets the word appear in a heading and rejects numbered entries
    // only.
    EXPECT_FALSE(QRegularExpression(u"Justificativa \\d"_s).match(text).hasMatch())
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"03 - DADOS CADASTRAIS"_s));
}

TEST_F(PrintFixture, ReceiptShowsTheFederalDistrictStreetWithoutItsType)
{
    SKIP_WITHOUT_PDF_READER();
    const QString pdf = out(u"r.pdf"_s);
    const CliRun r = print({u"--what"_s, u"receipt"_s, root, pdf});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(pageCount(pdf), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(u"RECIBO DE DEVOLUÇÃO DO QUESTIONÁRIO"_s));
    EXPECT_TRUE(text.contains(u"SQS 308 BLOCO C"_s));
    // The search is case-sensitive and uses the capitals in which the street is printed.
    EXPECT_FALSE(text.contains(u"QUADRA"_s));
}

TEST_F(PrintFixture, ErrorReportHoldsTheCritiqueLinesAndTheirValues)
{
    SKIP_WITHOUT_PDF_READER();
    const QString pdf = out(u"e.pdf"_s);
    const CliRun r = print({u"--what"_s, u"errors"_s, root, pdf});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Collapsing white space joins lines that the page layout wrapped, so a message can be found
    // across a line break.
    const QString text = pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(u"RELATÓRIO DE ERROS"_s));
    EXPECT_TRUE(text.contains(u"Descrição dos Erros"_s));
    // Each line with its explanation under it, as "critique --explain" gives them.
    const QStringList lines = cli({u"critique"_s, u"--explain"_s, u"--db"_s, store.folder(), root})
                                  .out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        // A line starting with a tab is an explanation and loses just that tab; other lines keep
        // the part before their first tab. Only the first 40 characters are then compared.
        const QString printed = line.startsWith(u'\t') ? line.mid(1) : line.section(u'\t', 0, 0);
        EXPECT_TRUE(text.contains(printed.left(40).simplified())) << line.toStdString();
    }
    EXPECT_TRUE(
        text.contains(u"1.234.567"_s)); // the revenue the rules read, as chapter 06 shows it
}

TEST_F(PrintFixture, RefusalsAndFailures)
{
    struct Case {
        const char* name;
        QStringList arguments;
        int status;
    };
    const QString pdf = out(u"x.pdf"_s);
    // Status 64 stands for a wrong command line, 1 for a company the store does not know and 2 for
    // output that cannot be written. Chapter 24 is accepted in an earlier test, so 25 lies just
    // past the end.
    const QList<Case> cases{
        {"no --what", {root, pdf}, 64},
        {"unknown --what", {u"--what"_s, u"cover"_s, root, pdf}, 64},
        {"no root for a company's printout", {u"--what"_s, u"receipt"_s, pdf}, 64},
        {"chapter number out of range",
         {u"--what"_s, u"questionnaire"_s, u"--chapters"_s, u"25"_s, root, pdf},
         64},
        {"chapters for the receipt",
         {u"--what"_s, u"receipt"_s, u"--chapters"_s, u"1"_s, root, pdf},
         64},
        {"unregistered company", {u"--what"_s, u"questionnaire"_s, u"99888777"_s, pdf}, 1},
        {"output folder missing", {u"--what"_s, u"receipt"_s, root, out(u"missing/x.pdf"_s)}, 2},
    };
    for (const Case& c : cases) {
        const CliRun r = print(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err.toStdString();
        // The cases share this path and none may create it, otherwise the check would fail for
        // those that follow.
        EXPECT_FALSE(QFile::exists(pdf)) << c.name;
    }
    const CliRun failed = print({u"--what"_s, u"receipt"_s, root, out(u"missing/x.pdf"_s)});
    EXPECT_TRUE(failed.err.contains(u"Não foi possível imprimir/visualizar."_s))
        << failed.err.toStdString();
}
