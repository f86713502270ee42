/*
 * Drives the import-layout command through cli() on small semicolon-separated files and judges it
 * by exit status, printed summary and standard error. Each store lives in a TempStore, and
 * writeFile puts the layout in that store's root, outside the folder passed as --db. With
 * --critique, the output goes on after the summary with the error lines of the imported companies,
 * which the second test reads from there.
 */
#include "CliProcess.h"
#include "TempStore.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

// The file object closes as it leaves scope, so the bytes are on disk before the command starts.
// The name is fixed: a second call on the same store would overwrite the first layout.
QString writeFile(const TempStore& store, const QByteArray& bytes)
{
    const QString path = store.root() + QStringLiteral("/layout.csv");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray companyLine(const QByteArray& root)
{
    // A line has 307 fields, so the join writes 306 separators. Only fields 0, 1 and 3 are filled;
    // the rest stay empty, which is why the import reports restrictions.
    QList<QByteArray> values(307);
    values[0] = root;
    values[1] = "0001";
    values[3] = "Loja Teste";
    return values.join(';');
}

const QString indent = QString(29, u' ');

} // namespace

TEST(CliImportLayout, ExitStatusSaysWhetherEveryLineWasImported)
{
    struct Case {
        QByteArray file;
        int status;
        QString summary;
    };
    // In the second case the extra line break makes an empty second line, which counts as a
    // questionnaire that failed: 1 of 2, status 1.
    const QList<Case> cases{
        {companyLine("90123456") + "\r\n", 0,
         "Todos os questionários foram importados, mas possuem restrições. Verifique nas mensagens "
         "acima."},
        {companyLine("90234567") + "\r\n\r\n", 1,
         "Importação concluída parcialmente. Questionários importados 1 do total de 2. Um ou mais "
         "questionários "
         "possuem restrições verifique nas mensagens acima."},
        {"", 1,
         "Nenhum questionário foi importado. Verifique se o arquivo está no leiaute correto."},
    };
    for (const Case& c : cases) {
        TempStore store;
        const CliRun run = cli({QStringLiteral("import-layout"), QStringLiteral("--db"),
                                store.folder(), writeFile(store, c.file)});
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        const QStringList lines = run.out.split(u'\n');
        ASSERT_GE(lines.size(), 2);
        // The output ends in a line break, so split leaves an empty last element and the summary
        // is the one before it.
        EXPECT_EQ(lines.at(lines.size() - 2), indent + c.summary);
    }
}

TEST(CliImportLayout, CritiqueOfEveryImportedCompany)
{
    TempStore store;
    const QString file =
        writeFile(store, companyLine("90123456") + "\r\n" + companyLine("90345678") + "\r\n");
    const CliRun run = cli({QStringLiteral("import-layout"), QStringLiteral("--critique"),
                            QStringLiteral("--db"), store.folder(), file});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n');
    const qsizetype summary = lines.indexOf(
        indent + QStringLiteral("Todos os questionários foram importados, mas "
                                "possuem restrições. Verifique nas mensagens acima."));
    // indexOf gives -1 when the summary is absent; 0 fails too, since the messages it refers to
    // must come above it.
    ASSERT_GT(summary, 0);
    const QStringList critique = lines.mid(summary + 1);
    ASSERT_GE(critique.size(), 3);
    EXPECT_EQ(critique.first(), QStringLiteral("90123456"));
    // Error lines as the critique command prints them: text, kind, fields.
    EXPECT_TRUE(critique.at(1).contains(
        QRegularExpression(QStringLiteral("^ \\d{3}: .*\\t(plain|confirmable|justifiable)\\t"))))
        << critique.at(1).toStdString();
    EXPECT_TRUE(critique.contains(QStringLiteral("90345678")));
}

TEST(CliImportLayout, FailuresAndUsage)
{
    TempStore store;
    const CliRun missing = cli({QStringLiteral("import-layout"), QStringLiteral("--db"),
                                store.folder(), store.root() + QStringLiteral("/nao-existe.csv")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("nao-existe.csv")))
        << missing.err.toStdString();
    EXPECT_EQ(cli({QStringLiteral("import-layout")}).status, 64);
    EXPECT_EQ(
        cli({QStringLiteral("import-layout"), QStringLiteral("--unknown"), QStringLiteral("x")})
            .status,
        64);
}
