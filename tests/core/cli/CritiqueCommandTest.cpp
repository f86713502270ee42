/*
 * Checks the critique command by preparing a store through TDmquestionario in the test's own
 * process, running the program on it and reading its output or the store afterwards. The tests
 * cover the form and order of the error lines, the figures --explain adds, the exit status and the
 * mark that --mark stores. Sessions opened here are local to a function or block, so they are
 * closed before the program opens the same store.
 */
#include "CliProcess.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"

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
    ScriptedInteraction interaction;
    TDmquestionario dm(interaction);
    dm.openStore(store.folder(), TempStore::password());
    // Registration takes one row in each of these three sets. The company parameter is set before
    // open(), as the query needs its value by then.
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
    // Only 286 matches an error of the empty questionnaire, so after a critique it should be the
    // one justification left.
    for (const char* code : {"286", "175"}) {
        ASSERT_TRUE(just.append());
        just.setValue(QStringLiteral("ANOPESQ"), QStringLiteral("2023"));
        just.setValue(QStringLiteral("EMPRESA"), root);
        just.setValue(QStringLiteral("CODERRO"), QString::fromLatin1(code));
        just.setValue(QStringLiteral("JUSTERRO"), QStringLiteral("Motivo"));
        ASSERT_TRUE(just.post());
    }
}

// Opens a new session, so it reads what the program left in the store and not rows held since
// registration.
QStringList justifiedCodes(const TempStore& store)
{
    ScriptedInteraction interaction;
    TDmquestionario dm(interaction);
    dm.openStore(store.folder(), TempStore::password());
    // The order by makes the result comparable with a fixed list.
    SqlStatement codes = dm.companyRecords().connection().prepare(
        QStringLiteral("select CODERRO from InfJust order by CODERRO"));
    QStringList result;
    while (codes.step() == SqlStatement::Step::Row)
        result << codes.value(0).toString();
    return result;
}

} // namespace

TEST(CliCritique, ListsTheLinesOfARegisteredCompany)
{
    TempStore store;
    registerCompany(store, QStringLiteral("11222333"));
    const CliRun run = cli({QStringLiteral("critique"), QStringLiteral("--db"), store.folder(),
                            QStringLiteral("11222333")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The output ends with a line break, which would otherwise give an empty last entry.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // A company registered and left empty is full of errors, in list order.
    ASSERT_GT(lines.size(), 10);
    EXPECT_EQ(
        lines.first(),
        QStringLiteral(" 002: CNPJ da Empresa inválido. Campo menor que 14 caracteres.\tplain\t"
                       "dbC03ASede;dbC03ADvCnpj"));
    // A line is a space, a three-digit code, a colon, a text ending in a full stop, then the kind
    // and the field names, parted by tabs. The names must hold no white space:
    // "dbC03ASede;dbC03ADvCnpj" passes.
    static const QRegularExpression line(
        QStringLiteral("^ (\\d{3}): .*\\.\\t(plain|confirmable|justifiable)\\t\\S+$"));
    // Starts below any code. The comparison allows equal neighbours, so one code may appear on
    // several lines.
    int previousCode = 0;
    for (const QString& text : lines) {
        const auto match = line.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        EXPECT_GE(match.captured(1).toInt(), previousCode);
        previousCode = match.captured(1).toInt();
    }
    // A stored justification silences its error; one no longer needed is deleted, as in the
    // program.
    EXPECT_FALSE(run.out.contains(QStringLiteral(" 286: ")));
    EXPECT_EQ(justifiedCodes(store), QStringList{"286"});
}

TEST(CliCritique, ExitStatusTellsWhatWentWrong)
{
    TempStore store;
    struct Case {
        QStringList arguments;
        int status;
    };
    // In order: a company not in the store gives 1, a store folder that does not exist gives 2,
    // and a root that is not eight digits gives 64.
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
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_TRUE(run.out.isEmpty());
    }
    // A damaged registration table is a store failure, not an unknown company.
    QFile damaged(store.file(QStringLiteral("InfCadc.dat")));
    // ReadWrite does not truncate, so the write replaces the first 4096 bytes and leaves whatever
    // follows them.
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    // This root is not registered either, so a readable table would give 1; the 2 comes from the
    // damage.
    EXPECT_EQ(cli({QStringLiteral("critique"), QStringLiteral("--db"), store.folder(),
                   QStringLiteral("11222333")})
                  .status,
              2);
}

// Gives the company figures that break one known sum, then checks the block of lines printed below
// error 099. The block is one line for each of the four fields, followed by the comparison.
TEST(CliCritique, ExplainFollowsEachLineWithItsFieldsAndTheComparedFigures)
{
    TempStore store;
    const QString root = QStringLiteral("11222333");
    registerCompany(store, root);
    {
        // The block ends this session before the program is started on the same store.
        ScriptedInteraction interaction;
        TDmquestionario dm(interaction);
        dm.openStore(store.folder(), TempStore::password());
        dm.switchToCompany(*CnpjRoot::parse(root));
        // V0061 and V0062 add up to 2.100.000 while V0178 is 2.000.000, a difference of 100.000.
        // V0063 is left unset: it prints as blank and adds nothing to the sum.
        for (const auto& [set, field, value] :
             {std::tuple{&dm.QryEmp(), "V0061", 2000000}, std::tuple{&dm.QryEmp(), "V0062", 100000},
              std::tuple{&dm.QryReg(), "V0178", 2000000}}) {
            ASSERT_TRUE(set->edit());
            set->setValue(QString::fromLatin1(field), value);
            ASSERT_TRUE(set->post());
        }
    }
    const CliRun run = cli({QStringLiteral("critique"), QStringLiteral("--explain"),
                            QStringLiteral("--db"), store.folder(), root});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // indexOf with a regular expression matches whole strings, hence the closing ".*".
    const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral(" 099: .*")));
    ASSERT_GE(at, 0) << run.out.toStdString();
    // Guards the indexes up to at + 5 used below.
    ASSERT_GT(lines.size(), at + 5);
    EXPECT_TRUE(lines[at + 1].startsWith(QStringLiteral("\tCódigo 061 - ")));
    EXPECT_TRUE(lines[at + 1].endsWith(QStringLiteral("(capítulo 13): 2.000.000")));
    EXPECT_TRUE(lines[at + 2].endsWith(QStringLiteral("(capítulo 13): 100.000")));
    EXPECT_TRUE(lines[at + 3].endsWith(QStringLiteral("(capítulo 13): "))); // never typed
    EXPECT_TRUE(lines[at + 4].startsWith(QStringLiteral("\tCódigo 178 - ")));
    EXPECT_EQ(lines[at + 5], QStringLiteral("\tSoma dos códigos 061 + 062 + 063: 2.100.000 | "
                                            "Código 178: 2.000.000 | Diferença: 100.000"));
    // Every explanation line belongs to the error line above it.
    EXPECT_FALSE(lines.first().startsWith(u'\t'));
    // The error line, its four field lines and the sum line take six places, so the next error
    // starts at at + 6.
    const qsizetype next = at + 6;
    ASSERT_LT(next, lines.size());
    EXPECT_FALSE(lines[next].startsWith(u'\t'));
}

TEST(CliCritique, MarkStoresTheOutcomeOnlyWhenAskedTo)
{
    TempStore store;
    registerCompany(store, QStringLiteral("11222333"));
    // Opens a new session on each call, so it sees the mark as the program left it. A null is
    // returned as "<null>" to tell it from an empty text.
    const auto storedMark = [&store] {
        ScriptedInteraction interaction;
        TDmquestionario dm(interaction);
        dm.openStore(store.folder(), TempStore::password());
        SqlStatement mark = dm.companyRecords().connection().prepare(
            QStringLiteral("select MARCAERRO from InfCadc where EMPRESA = '11222333'"));
        EXPECT_EQ(mark.step(), SqlStatement::Step::Row);
        return mark.value(0).isNull() ? QStringLiteral("<null>") : mark.value(0).toString();
    };
    const QStringList critique{QStringLiteral("critique"), QStringLiteral("--db"), store.folder()};
    // Without --mark the critique finds the same errors but leaves the column null, so the later
    // "E" can only come from --mark.
    EXPECT_EQ(cli(critique + QStringList{QStringLiteral("11222333")}).status, 0);
    EXPECT_EQ(storedMark(), QStringLiteral("<null>"));
    // The empty questionnaire has errors: it stays marked as unchecked.
    const CliRun marked =
        cli(critique + QStringList{QStringLiteral("--mark"), QStringLiteral("11222333")});
    EXPECT_EQ(marked.status, 0) << marked.err.toStdString();
    EXPECT_EQ(storedMark(), QStringLiteral("E"));
}
