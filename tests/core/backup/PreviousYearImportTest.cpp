/*
 * Checks how a company's questionnaire for 2023 is started from its 2022 archive. Each test writes
 * an archive with rows of an earlier year, removes the company, runs the import with scripted
 * answers, and then reads the tables, the messages and the result. The import carries the
 * registration over, moves last year's amounts into the fields meant for previous-year values and
 * leaves this year's own amounts empty. Messages are checked by position, so the list has to be
 * empty when an import starts.
 */
#include "BackupFixture.h"
#include "StoreRows.h"
#include "TestRoots.h"

namespace
{

using Outcome = TRestore::Outcome;

const QString root = QStringLiteral("11222333");
// One year before the 2023 that the imported rows must carry.
const QString lastYear = QStringLiteral("2022");

// Adds the preparation shared by these tests: an archive of last year for a company that the store
// no longer holds.
class PreviousYearImportTest : public BackupFixture
{
protected:
    // Last year's archive of the root, the root no longer in the store.
    QString lastYearsArchive(const QString& suffix = QStringLiteral("0001"),
                             const QVariantMap& given = {})
    {
        // The order matters: the rows must exist for the backup and be gone before the import, and
        // clearing comes last so that message 0 is the import's first. The given values replace
        // the usual ones in the filled rows.
        fill(root, lastYear, suffix, given);
        const QString archive = backUp(root, lastYear);
        remove(root);
        ui.clear();
        return archive;
    }
};

TEST_F(PreviousYearImportTest, ANewCompanyStartsFromLastYearsRegistrationAndPreviousYearValues)
{
    // Sets a number, a null and an accented name, to follow each of them through the archive into
    // the new year's rows.
    const QString archive = lastYearsArchive(
        QStringLiteral("0001"), {{QStringLiteral("V0261"), 1234.5},
                                 {QStringLiteral("V0030"), QVariant()},
                                 {QStringLiteral("RAZAO"), QStringLiteral("Comércio São João")}});
    const TRestore::Result result = importPrevious(archive, {root});
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_TRUE(result.restored);
    EXPECT_TRUE(result.endedNormally);
    EXPECT_EQ(result.currentCompany, CnpjRoot::parse(root));
    EXPECT_EQ(result.companyToOpen, CnpjRoot::parse(root));
    // Introduction, success and closing notice, in that order. The count is asserted because the
    // checks below read by index.
    ASSERT_EQ(ui.messages().size(), 3) << qPrintable(ui.texts().join(u'|'));
    EXPECT_TRUE(ui.messages().at(0).text.startsWith(
        QStringLiteral("Para efetuar a importação dos dados de 2022, você "
                       "deve ter a cópia de segurança da QOV2022")));
    EXPECT_TRUE(ui.messages().at(0).text.contains(QStringLiteral("\"BkpQovCom22_*.dat\". \r")));
    EXPECT_EQ(ui.messages().at(1).text, QStringLiteral("Importação efetuada com sucesso!"));
    EXPECT_EQ(ui.messages().at(2).caption, QStringLiteral("Aviso!"));
    EXPECT_TRUE(ui.messages().at(2).text.startsWith(
        QStringLiteral("Você acaba de recuperar os dados cadastrais da pesquisa de 2022.\r")));

    const QVariantMap cad = StoreRows::first(db(), QStringLiteral("InfCadc"), root);
    EXPECT_EQ(cad.value("ANOPESQ").toString(), QStringLiteral("2023"));
    EXPECT_EQ(cad.value("RAZAO").toString(), QStringLiteral("Comércio São João"));
    EXPECT_EQ(cad.value("MARCAERRO").toString(), QStringLiteral("E"));
    EXPECT_EQ(cad.value("IND_IMPORTADO").toInt(), 0);
    // A null also converts to 0, so this check is what proves that a real 0 was stored.
    EXPECT_FALSE(cad.value("IND_IMPORTADO").isNull());
    // These flags are set to the text "0", whereas the fields in the next loop are left null.
    for (const char* medium : {"UTILCD", "UTILDISK", "UTILINTERNET", "UTILEMAIL"})
        EXPECT_EQ(cad.value(medium).toString(), QStringLiteral("0")) << medium;
    for (const char* emptied : {"BAIRROEMP", "BAIRROUC", "CODBAIRROEMP", "CODBAIRROUC", "NRESPUC",
                                "EMAILUC", "CARGORESPUC", "SITCAD", "NOMEMAQ"})
        EXPECT_TRUE(cad.value(emptied).isNull()) << emptied;
    EXPECT_EQ(cad.value("NMUNEMP").toString(), QStringLiteral("São Paulo"));

    const QVariantMap emp = StoreRows::first(db(), QStringLiteral("InfEmpc"), root);
    // Last year's V0261 becomes this year's V0260, and V0261 itself is left empty for the new
    // answer.
    EXPECT_EQ(emp.value("V0260").toDouble(), 1234.5);
    // V030A takes last year's V0030 in the same way; the null given above stays a null and does
    // not turn into 0.
    EXPECT_TRUE(emp.value("V030A").isNull());
    EXPECT_TRUE(emp.value("V0261").isNull());
    EXPECT_TRUE(emp.value("V0001").isNull());
    EXPECT_EQ(emp.value("ANOPESQ").toString(), QStringLiteral("2023"));

    const QVariantMap reg = StoreRows::first(db(), QStringLiteral("InfRegc"), root);
    EXPECT_EQ(reg.value("ANOPESQ").toString(), QStringLiteral("2023"));
    EXPECT_TRUE(reg.value("V0123").isNull());
    const QVariantMap previous = StoreRows::first(db(), QStringLiteral("InfRegc_Imp"), root);
    EXPECT_EQ(previous.value("ANOPESQ").toString(), QStringLiteral("2023"));
    // The expected amount is 1234.5 + 0.5 = 1235, which a double holds exactly, so comparing
    // without a tolerance works. Last year's regional amounts go to InfRegc_Imp, while the current
    // InfRegc row stays empty.
    EXPECT_EQ(previous.value("V0125").toDouble(), 1234.5 + 4 * 0.125);
    // Last year's justifications are not carried into the new year.
    EXPECT_EQ(StoreRows::count(db(), QStringLiteral("InfJust"), root), 0);

    // Opened at once, with the totals run in their order.
    EXPECT_TRUE(TRestore::openImported(dm, ui, cnpjRoot(root)));
    // Opening leaves the economic data ready for input and the registration positioned on the
    // imported company.
    EXPECT_TRUE(dm.QryEmp().isEditing());
    EXPECT_EQ(dm.QryCad().text(QStringLiteral("EMPRESA")), root);
}

TEST_F(PreviousYearImportTest, AHeadOfficeOtherThan0001ImportsNothing)
{
    // The suffix 0002 is the only thing that differs from a company that can be imported.
    const QString archive = lastYearsArchive(QStringLiteral("0002"));
    const TRestore::Result result = importPrevious(archive, {root});
    // Done tells that the run came to its end, not that something was imported; the restored flag
    // says that.
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_FALSE(result.restored);
    EXPECT_TRUE(result.endedNormally);
    // Nothing was imported, so there is no company to open afterwards.
    EXPECT_FALSE(result.companyToOpen);
    ASSERT_EQ(ui.messages().size(), 3) << qPrintable(ui.texts().join(u'|'));
    EXPECT_EQ(ui.messages().at(1).caption, QStringLiteral("Aviso!"));
    EXPECT_EQ(ui.messages().at(1).text,
              QStringLiteral("A Empresa 11222333 foi preenchida no ano anterior com sede diferente "
                             "de 0001. \rLogo, a "
                             "importação não será permitida, ou seja, os dados cadastrais deverão "
                             "ser digitados. Sufixo "
                             "da Sede = 0002."));
    EXPECT_EQ(ui.last().text, QStringLiteral("Importação cancelada!"));
    // Goes through every company table, so a partly written import would be noticed too.
    for (const QString& table : QuestionnaireTables::companyTables())
        EXPECT_EQ(StoreRows::count(db(), table, root), 0) << qPrintable(table);
}

TEST_F(PreviousYearImportTest, AnArchiveOfAnotherYearStopsBeforeAnythingIsWritten)
{
    // 2021 is neither the current year nor the one before it, which is the only year an import
    // accepts.
    fill(root, QStringLiteral("2021"));
    const QString archive = backUp(root, QStringLiteral("2021"));
    remove(root);
    ui.clear();
    const TRestore::Result result = importPrevious(archive, {root});
    // A wrong year ends an import as Failed, whereas an ordinary restore reports Refused.
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_FALSE(result.endedNormally);
    EXPECT_EQ(ui.last().text, QStringLiteral("Ano da pesquisa inválido. Ano = 2021"));
    EXPECT_EQ(StoreRows::count(db(), QStringLiteral("InfCadc"), root), 0);
}

TEST_F(PreviousYearImportTest, AnExistingCompanyIsReplacedOnYesAndKeptOnNo)
{
    const QString archive =
        lastYearsArchive(QStringLiteral("0001"), {{QStringLiteral("V0261"), 99.0}});
    // Filled after the archive was made, so the store holds this year's rows while the archive
    // holds last year's.
    fill(root);
    const Snapshot before = snapshot(root);

    EXPECT_EQ(importPrevious(archive, {root}, {false}).outcome, Outcome::Done);
    EXPECT_EQ(ui.last().text, QStringLiteral("Importação cancelada!"));
    EXPECT_EQ(snapshot(root), before);
    // A declined import leaves no history row, which the count of one further down depends on.
    EXPECT_EQ(StoreRows::count(db(), QuestionnaireTables::InfHist, root), 0);

    // The messages of the declined run have to go, because the question is looked up at position
    // 1, after the introduction.
    ui.clear();
    const TRestore::Result result = importPrevious(archive, {root}, {true});
    EXPECT_TRUE(result.restored);
    EXPECT_TRUE(ui.messages().at(1).text.endsWith(
        QStringLiteral("Estas informações serão apagadas caso se opte por importar a cópia de "
                       "segurança. Deseja continuar?")));
    const Snapshot after = snapshot(root);
    // Last year's V0261 of 99 arrives in V0260, as it does for a new company.
    EXPECT_EQ(after.value("InfEmpc").first().value("V0260").toDouble(), 99.0);
    EXPECT_TRUE(
        after.value("InfEmpc").first().value("V0001").isNull()); // this year's values are gone
    // A returning company keeps last year's responder.
    EXPECT_EQ(after.value("InfCadc").first().value("NRESPUC"),
              before.value("InfCadc").first().value("NRESPUC"));
    // The justifications stay as they were before the import, although the economic amounts were
    // replaced.
    EXPECT_EQ(after.value("InfJust"), before.value("InfJust"));
    // One row tells what came in, not every field.
    const auto history =
        records.history(*CnpjRoot::parse(root), CompanyRecords::HistorySpan::Everything);
    ASSERT_TRUE(history.has_value());
    // Two imports were started but only the accepted one is recorded.
    ASSERT_EQ(history->size(), 1);
    EXPECT_EQ(history->first().kind, HistoryEntry::Kind::PreviousYear);
    EXPECT_EQ(history->first().origin, QFileInfo(archive).fileName());
}

} // namespace
