/*
 * Checks the export command, from a registered company to the package file written in a temporary
 * folder. The fixture starts with an empty store, and the tests add companies with the error mark
 * they need, run the program and compare its output, its status and the files left behind. A
 * written package is also handed to verify-package, and critique --mark is run before an export to
 * show that the stored mark decides whether the export is refused.
 */
#include "CliProcess.h"
#include "DeliveryCompanies.h"
#include "TempStore.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/TableFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

const QString root = QStringLiteral("11222333");
const QString settingsFile = QStringLiteral(QOV_SOURCE_DIR "/data/qovcom.ini");

class CliExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        ASSERT_TRUE(out.isValid());
    }

    // The mark ends up in MARCAERRO, the column storedMark() reads back.
    void add(const QString& companyRoot, const QString& mark = QString())
    {
        DeliveryCompanies::Company company{companyRoot};
        company.errorMark = mark;
        ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), company));
    }

    // The flags go between the options and the two positional arguments, the company's root and
    // the folder.
    CliRun exportTo(const QString& folder, const QString& companyRoot = root,
                    const QStringList& flags = {})
    {
        return cli(QStringList{QStringLiteral("export"), QStringLiteral("--db"), store.folder(),
                               QStringLiteral("--settings"), settingsFile} +
                   flags + QStringList{companyRoot, folder});
    }

    // The package is named after the company's full CNPJ, not its root, so the root is first
    // turned into one the same way the test data does.
    QString packagePath(const QString& companyRoot = root) const
    {
        return out.filePath(QStringLiteral("SPQOVXX2300-") + DeliveryCompanies::cnpj(companyRoot) +
                            QStringLiteral(".pck"));
    }

    QString storedMark(const QString& companyRoot)
    {
        SqlDatabase db;
        EXPECT_TRUE(db.open(TableFiles::dataFile(store.folder(), QStringLiteral("InfCadc")),
                            TempStore::password()));
        SqlStatement q =
            db.prepare(QStringLiteral("select MARCAERRO from InfCadc where EMPRESA = :p"));
        q.bind(QStringLiteral("p"), companyRoot);
        return q.step() == SqlStatement::Step::Row ? q.value(0).toString()
                                                   : QStringLiteral("<none>");
    }

    TempStore store;
    QTemporaryDir out;
};

TEST_F(CliExport, WritesAPackageThatVerifyPackageAccepts)
{
    add(root);
    const CliRun run = exportTo(out.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Whole kilobytes plus one, not a rounding up: 5000 bytes give 4 + 1 = 5, but exactly 2048
    // bytes give 3.
    const qint64 kb = QFileInfo(packagePath()).size() / 1024 + 1;
    EXPECT_EQ(run.out,
              QStringLiteral("%1\t%2 KB\n").arg(QDir::toNativeSeparators(packagePath())).arg(kb));
    // The check takes only the settings and the package, with no store.
    const CliRun verify = cli({QStringLiteral("verify-package"), QStringLiteral("--settings"),
                               settingsFile, packagePath()});
    EXPECT_EQ(verify.status, 0) << verify.out.toStdString();
    EXPECT_TRUE(verify.out.startsWith(QStringLiteral("0 ")));
}

TEST_F(CliExport, RefusalsExitOneWithTheReason)
{
    add(root, QStringLiteral("E"));
    add(QStringLiteral("44555666"));
    // Puts a file under the very name the export would choose, so this company is refused for the
    // file alone.
    QFile existing(packagePath(QStringLiteral("44555666")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("older");
    existing.close();

    struct Case {
        const char* name;
        QString root;
        QString reason;
    };
    // The three reasons are an unknown company, the mark "E" and a package already there. Each
    // needs its own company, so that one reason does not hide another.
    const QList<Case> cases{
        {"not registered", QStringLiteral("99888777"),
         QStringLiteral("a empresa 99888777 não está cadastrada")},
        {"error mark", root, QStringLiteral("Há pendências para o Cnpj selecionado: 11222333.")},
        {"existing package", QStringLiteral("44555666"),
         QStringLiteral("Já existe um arquivo gravado com o nome: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = exportTo(out.path(), c.root);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
    }
    // The one file is the one written above, so the refused runs left nothing in the folder.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 1);

    const CliRun replaced =
        exportTo(out.path(), QStringLiteral("44555666"), {QStringLiteral("--overwrite")});
    EXPECT_EQ(replaced.status, 0) << replaced.err.toStdString();
    // The old file held the five bytes "older", so a size above 100 shows that it was replaced.
    EXPECT_GT(QFileInfo(packagePath(QStringLiteral("44555666"))).size(), 100);
}

TEST_F(CliExport, FailuresExitTwoAndMisuseShowsTheUsage)
{
    add(root);
    // The folder inside the temporary one was not created, so the company passes and the writing
    // fails.
    const CliRun missing = exportTo(out.filePath(QStringLiteral("nowhere")));
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Unidade ou diretório não disponível.")));
    EXPECT_TRUE(missing.err.contains(
        QStringLiteral("Não foi possível efetuar a gravação do questionário do CNPJ 11222333")));

    // The folder is missing, then a flag is unknown, then the root has four digits instead of
    // eight. These call the program directly because exportTo() would supply the missing parts.
    for (const QStringList& arguments :
         QList<QStringList>{{QStringLiteral("export"), root},
                            {QStringLiteral("export"), QStringLiteral("--force"), root, out.path()},
                            {QStringLiteral("export"), QStringLiteral("1122"), out.path()}})
        EXPECT_EQ(cli(arguments).status, 64) << arguments.join(u' ').toStdString();
}

TEST_F(CliExport, CritiqueMarkStoresTheOutcomeThenExportRefuses)
{
    // A company left empty is full of errors.
    add(root, QStringLiteral("X"));
    const QStringList critique{QStringLiteral("critique"), QStringLiteral("--db"), store.folder(),
                               root};
    EXPECT_EQ(cli(critique).status, 0);
    EXPECT_EQ(storedMark(root), QStringLiteral("X"));

    const CliRun marked = cli(QStringList{QStringLiteral("critique"), QStringLiteral("--mark"),
                                          QStringLiteral("--db"), store.folder(), root});
    EXPECT_EQ(marked.status, 0) << marked.err.toStdString();
    EXPECT_EQ(storedMark(root), QStringLiteral("E"));
    // The folder is empty here, so the refusal does not come from an existing package.
    EXPECT_EQ(exportTo(out.path()).status, 1);
}

} // namespace
