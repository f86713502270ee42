/*
 * Checks the critique command on a store prepared in-process through TDmquestionario. One helper
 * registers an empty company with two justifications, and another reads back which justifications
 * remain. Between the two the program runs as a separate process, so the tests see both what it
 * prints and what it changes in the store. The second test covers the exit statuses for an unknown
 * company, an unusable store and wrong usage.
 */
#include "CliProcess.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/store/TDmquestionario.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

// Registers an empty company with two stored justifications: one for an error
// the empty questionnaire raises (286, no electricity expense) and one for an
// error it cannot raise (175, too many local units).
void registerCompany(const TempStore& store, const QString& root)
{
    // Declared before dm, which is given it by reference, so that it is destroyed after dm.
    ScriptedInteraction interaction;
    TDmquestionario dm(interaction);
    dm.openStore(store.folder(), TempStore::password());
    // The company parameter is set before the query is opened. A new row takes its values between
    // append and post, and post stores it.
    for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
        set->setParam(QStringLiteral("pEmpresa"), root);
        ASSERT_TRUE(set->open());
        ASSERT_TRUE(set->append());
        set->setValue(QStringLiteral("ANOPESQ"), QStringLiteral("2023"));
        set->setValue(QStringLiteral("EMPRESA"), root);
        ASSERT_TRUE(set->post());
    }
    DataSet& just = dm.QryJust();
    just.setParam(QStringLiteral("pEmpresa"), root);
    ASSERT_TRUE(just.open());
    // Both rows hang on the same year and company and differ only in CODERRO.
    for (const char* code : {"286", "175"}) {
        ASSERT_TRUE(just.append());
        just.setValue(QStringLiteral("ANOPESQ"), QStringLiteral("2023"));
        just.setValue(QStringLiteral("EMPRESA"), root);
        just.setValue(QStringLiteral("CODERRO"), QString::fromLatin1(code));
        just.setValue(QStringLiteral("JUSTERRO"), QStringLiteral("Motivo"));
        ASSERT_TRUE(just.post());
    }
}

// Opens the store afresh, so the codes come from what is stored and not from the state of an
// earlier data module. The order by makes the list comparable as a whole.
QStringList justifiedCodes(const TempStore& store)
{
    ScriptedInteraction interaction;
    TDmquestionario dm(interaction);
    dm.openStore(store.folder(), TempStore::password());
    SqlStatement codes =
        dm.dbQovCom().prepare(QStringLiteral("select CODERRO from InfJust order by CODERRO"));
    QStringList result;
    while (codes.step() == SqlStatement::Step::Row)
        result << codes.value(0).toString();
    return result;
}

} // namespace

TEST(CliCritique, ListsTheLinesOfARegisteredCompany)
{
    TempStore store;
    // The helper's data module is gone when this returns, before the program opens the same store.
    registerCompany(store, QStringLiteral("11222333"));
    const CliRun run = cli({QStringLiteral("critique"), QStringLiteral("--db"), store.folder(),
                            QStringLiteral("11222333")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // A company registered and left empty is full of errors, in list order.
    ASSERT_GT(lines.size(), 10);
    // A line holds a space, the three-digit code, a colon and the text, then a tab, the kind of
    // error, a tab, and the fields concerned joined by semicolons.
    EXPECT_EQ(
        lines.first(),
        QStringLiteral(" 002: CNPJ da Empresa inválido. Campo menor que 14 caracteres.\tplain\t"
                       "dbC03ASede;dbC03ADvCnpj"));
    // Captures the code for the order check. The fields must be a single run without spaces, and
    // there must be at least one.
    static const QRegularExpression line(
        QStringLiteral("^ (\\d{3}): .*\\.\\t(plain|confirmable|justifiable)\\t\\S+$"));
    int previousCode = 0;
    for (const QString& text : lines) {
        const auto match = line.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        // Equal codes may follow each other, since one error can be listed more than once; a lower
        // code after a higher one fails.
        EXPECT_GE(match.captured(1).toInt(), previousCode);
        previousCode = match.captured(1).toInt();
    }
    // A stored justification silences its error; one no longer needed is deleted, as in the
    // program.
    EXPECT_FALSE(run.out.contains(QStringLiteral(" 286: ")));
    // The run itself removed 175, which the empty questionnaire does not raise, and kept 286,
    // which still applies.
    EXPECT_EQ(justifiedCodes(store), QStringList{"286"});
}

TEST(CliCritique, ExitStatusTellsWhatWentWrong)
{
    TempStore store;
    struct Case {
        QStringList arguments;
        int status;
    };
    // An unregistered company gives 1, a store folder that does not exist 2, and a root such as
    // 11'222 gives 64.
    const Case cases[] = {
        {{QStringLiteral("critique"), QStringLiteral("--db"), store.folder(),
          QStringLiteral("99999999")},
         1},
        {{QStringLiteral("critique"), QStringLiteral("--db"),
          store.root() + QStringLiteral("/nada"), QStringLiteral("11222333")},
         2},
        {{QStringLiteral("critique"), QStringLiteral("11'222")}, 64},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(u' ').toStdString();
        // Whatever the status, the explanation goes to standard error and standard output stays
        // empty.
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_TRUE(run.out.isEmpty());
    }
    // A damaged registration table is a store failure, not an unknown company.
    QFile damaged(store.file(QStringLiteral("InfCadc.dat")));
    // ReadWrite does not truncate the file: the first 4096 bytes are overwritten and anything
    // after them stays.
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    // The company is not registered in this store either, so with a sound table the status would
    // be 1; 2 shows that the damage was noticed first.
    EXPECT_EQ(cli({QStringLiteral("critique"), QStringLiteral("--db"), store.folder(),
                   QStringLiteral("11222333")})
                  .status,
              2);
}
