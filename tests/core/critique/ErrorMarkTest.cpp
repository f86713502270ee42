/*
 * Writes the result of a critique run as the error mark and checks it both in the table and in the
 * open registration row. A helper opens a store, adds a company's three rows marked "E" and makes
 * it the current company; tests then pass made-up or real run results to ErrorMark::write. A clean
 * result stores null, while errors or an abandoned run store "E". Saving an edited value brings
 * the "E" back as well.
 */
#include "core/critique/ErrorMark.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{

struct OpenCompany {
    explicit OpenCompany(const TempStore& store) : dm(interaction)
    {
        dm.openStore(store.folder(), TempStore::password());
        for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
            // The company parameter must be set before the set is opened, as the query uses it.
            set->setParam(QStringLiteral("pEmpresa"), root);
            set->open();
            set->append();
            set->setValue(QStringLiteral("ANOPESQ"), QStringLiteral("2023"));
            set->setValue(QStringLiteral("EMPRESA"), root);
            set->setValue(QStringLiteral("MARCAERRO"), QStringLiteral("E"));
            set->post();
        }
        // The switch comes after the three rows are posted, so that the company it looks for
        // exists.
        dm.switchToCompany(*CnpjRoot::parse(root));
    }
    QString storedMark()
    {
        // Reading through SQL shows the stored value, whatever the open row says. A null gets a
        // text of its own so that it cannot be confused with an empty mark.
        SqlStatement q = dm.companyRecords().connection().prepare(
            QStringLiteral("select MARCAERRO from InfCadc where EMPRESA = :e"));
        q.bind(QStringLiteral("e"), root);
        q.step();
        return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
    }

    const QString root = QStringLiteral("11222333");
    // The session is built with this object, so it must stay declared before dm: members are
    // constructed in that order and destroyed in reverse.
    ScriptedInteraction interaction;
    TDmquestionario dm;
};

} // namespace

TEST(ErrorMark, FollowsTheRunAndIsSaved)
{
    TempStore store;
    OpenCompany company(store);
    // A default result has no lines and is not abandoned, which counts as clean. The mark goes
    // from the initial "E" to null, then to "E", null and "E" again.
    CritiqueRun::Result clean;
    EXPECT_TRUE(ErrorMark::write(company.dm, clean));
    EXPECT_EQ(company.storedMark(), QStringLiteral("<null>"));

    // A run that could not check everything leaves the questionnaire unchecked.
    CritiqueRun::Result abandoned;
    abandoned.abandoned = true;
    EXPECT_TRUE(ErrorMark::write(company.dm, abandoned));
    EXPECT_EQ(company.storedMark(), QStringLiteral("E"));

    // The mark is set back to null so that the final "E" can come only from the error line.
    EXPECT_TRUE(ErrorMark::write(company.dm, clean));
    CritiqueRun::Result withErrors;
    withErrors.lines.append(
        {QStringLiteral(" 002: CNPJ da Empresa inválido."), ErrorKind::Plain, 0, {}});
    EXPECT_TRUE(ErrorMark::write(company.dm, withErrors));
    EXPECT_EQ(company.storedMark(), QStringLiteral("E"));
}

TEST(ErrorMark, ARunThroughTheStoreMarksAnEmptyQuestionnaire)
{
    TempStore store;
    OpenCompany company(store);
    // This time the result comes from the real rules, which find errors in a questionnaire with
    // nothing filled in.
    const CritiqueRun::Result run =
        CritiqueRun(company.dm, company.interaction, QStringLiteral("2023")).run();
    EXPECT_FALSE(run.abandoned);
    EXPECT_TRUE(run.foundErrors());
    EXPECT_TRUE(ErrorMark::write(company.dm, run));
    EXPECT_EQ(company.storedMark(), QStringLiteral("E"));
}

TEST(ErrorMark, AMissingLookUpTableAbandonsTheRun)
{
    TempStore store;
    // Without the reference tables the postal-code and CNAE look-ups cannot run.
    ASSERT_TRUE(QFile::remove(store.file(QStringLiteral("Referencia.dat"))));
    // The file is removed before the store is opened, since Windows would not remove it
    // afterwards.
    OpenCompany company(store);
    DataSet& cad = company.dm.QryCad();
    cad.edit();
    // A filled CNAE gives the look-up a code to search for.
    cad.setValue(QStringLiteral("CNAE"), QStringLiteral("4781"));
    company.dm.savePending(cad);
    // Messages from opening the incomplete store are dropped, so the last one belongs to the run.
    company.interaction.clear();
    const CritiqueRun::Result run =
        CritiqueRun(company.dm, company.interaction, QStringLiteral("2023")).run();
    EXPECT_TRUE(run.abandoned);
    ASSERT_FALSE(company.interaction.messages().isEmpty());
    EXPECT_EQ(company.interaction.last().caption, QStringLiteral("Erro!"));
    // Either table may be reported last, so both texts are accepted.
    EXPECT_TRUE(
        company.interaction.last().text == QStringLiteral("Erro na Abertura da tabela CNAE") ||
        company.interaction.last().text == QStringLiteral("Erro na Abertura da tabela de CEP"));
    EXPECT_TRUE(ErrorMark::write(company.dm, run));
    EXPECT_EQ(company.storedMark(), QStringLiteral("E"));
}

TEST(ErrorMark, TheOpenRowTakesTheMarkAsSaved)
{
    TempStore store;
    OpenCompany company(store);
    DataSet& cad = company.dm.QryCad();
    ASSERT_TRUE(ErrorMark::write(company.dm, CritiqueRun::Result{}));
    EXPECT_TRUE(cad.isNull(QStringLiteral("MARCAERRO")));
    // The row takes over the new mark without counting as edited; otherwise a later save would
    // treat it as a pending change.
    EXPECT_FALSE(cad.isModified());

    // An edited value marks the questionnaire again, in the table and in the row.
    DataSet& emp = company.dm.QryEmp();
    // The edit is made in another set than the one holding the mark, yet saving it must update the
    // registration row too.
    ASSERT_TRUE(emp.edit());
    emp.setValue(QStringLiteral("V0001"), 7);
    ASSERT_TRUE(company.dm.savePending(emp));
    EXPECT_EQ(company.storedMark(), QStringLiteral("E"));
    EXPECT_EQ(cad.text(QStringLiteral("MARCAERRO")), QStringLiteral("E"));
    EXPECT_FALSE(cad.isModified());
}

TEST(ErrorMark, AnEditedRegistrationNeverLooksChecked)
{
    TempStore store;
    OpenCompany company(store);
    DataSet& cad = company.dm.QryCad();
    // The row's own mark cleared by hand goes to the table with its values,
    // and the mark the edit calls for follows it.
    ASSERT_TRUE(cad.edit());
    // An empty QVariant stores null, the same value a clean run would leave, so the save must put
    // "E" back after writing it.
    cad.setValue(QStringLiteral("MARCAERRO"), QVariant());
    cad.setValue(QStringLiteral("RAZAO"), QStringLiteral("Loja Nova"));
    ASSERT_TRUE(company.dm.savePending(cad));
    EXPECT_EQ(company.storedMark(), QStringLiteral("E"));
    EXPECT_EQ(cad.text(QStringLiteral("MARCAERRO")), QStringLiteral("E"));
    EXPECT_FALSE(cad.isModified());
}
