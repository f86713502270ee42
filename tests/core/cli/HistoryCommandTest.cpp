/*
 * Checks the history command against a company whose past is built beforehand in the test's own
 * process: a value saved, a package recorded and the value corrected. The program then has to
 * print these newest first, or with --since-package only what came after the package. The order of
 * the steps in the preparation is therefore what the tests depend on.
 */
#include "CliProcess.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"

#include <gtest/gtest.h>

namespace
{

const QString root = QStringLiteral("11222333");

// A registered company with a value typed, a package written and a correction after it.
void registerWithHistory(const TempStore& store)
{
    ScriptedInteraction interaction;
    TDmquestionario dm(interaction);
    dm.openStore(store.folder(), TempStore::password());
    // The rows are inserted by SQL, and the history expected later holds no line for them.
    for (const char* table : {"InfCadc", "InfEmpc", "InfRegc"}) {
        SqlStatement registration = dm.companyRecords().connection().prepare(
            QStringLiteral("insert into %1 (ANOPESQ, EMPRESA) values ('2023', :pEmpresa)")
                .arg(QLatin1StringView(table)));
        registration.bind(QStringLiteral("pEmpresa"), root);
        ASSERT_TRUE(registration.run());
    }
    // The company is selected only after its rows exist, as the edit below needs a row to work on.
    dm.switchToCompany(*CnpjRoot::parse(root));
    ASSERT_TRUE(dm.QryEmp().edit());
    dm.QryEmp().setValue(QStringLiteral("V0001"), 1500);
    ASSERT_TRUE(dm.saveEditedRows());
    // The event is recorded between the two saves, so exactly one change is newer than the
    // package.
    ASSERT_TRUE(dm.companyRecords().recordEvent(*CnpjRoot::parse(root), HistoryEntry::Kind::Package,
                                                QStringLiteral("SP.pck")));
    dm.QryEmp().setValue(QStringLiteral("V0001"), 2000);
    ASSERT_TRUE(dm.saveEditedRows());
}

TEST(CliHistory, PrintsTheChangesNewestFirstAndSinceThePackage)
{
    TempStore store;
    registerWithHistory(store);
    const CliRun all =
        cli({QStringLiteral("history"), QStringLiteral("--db"), store.folder(), root});
    EXPECT_EQ(all.status, 0) << all.err.toStdString();
    const QStringList lines = all.out.split(u'\n', Qt::SkipEmptyParts);
    // First value, package and correction, one line each.
    ASSERT_EQ(lines.size(), 3) << all.out.toStdString();
    const QStringList newest = lines.first().split(u'\t');
    // Six columns parted by tabs. In the newest line, the second is the code, the fourth the old
    // value 1.500 and the fifth the new value 2.000.
    ASSERT_EQ(newest.size(), 6);
    EXPECT_EQ(newest.at(1), QStringLiteral("005"));
    EXPECT_EQ(newest.at(3), QStringLiteral("1.500"));
    EXPECT_EQ(newest.at(4), QStringLiteral("2.000"));
    EXPECT_EQ(lines.at(1).split(u'\t').at(2), QStringLiteral("Gravação do pacote SP.pck"));

    const CliRun since = cli({QStringLiteral("history"), QStringLiteral("--since-package"),
                              QStringLiteral("--db"), store.folder(), root});
    EXPECT_EQ(since.status, 0) << since.err.toStdString();
    // The package's own line is left out too, so only the correction from 1500 to 2000 remains.
    EXPECT_EQ(since.out, lines.first() + u'\n');
}

TEST(CliHistory, ExitStatusTellsWhatWentWrong)
{
    TempStore store;
    // An unknown company gives 1 and a store folder that does not exist gives 2. "--since" is not
    // accepted as a short form of --since-package and gives 64.
    const struct {
        QStringList arguments;
        int status;
    } cases[] = {
        {{QStringLiteral("history"), QStringLiteral("--db"), store.folder(),
          QStringLiteral("99999999")},
         1},
        {{QStringLiteral("history"), QStringLiteral("--db"), store.root() + QStringLiteral("/nada"),
          root},
         2},
        {{QStringLiteral("history"), QStringLiteral("--since"), root}, 64},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_TRUE(run.out.isEmpty());
    }
}

} // namespace
