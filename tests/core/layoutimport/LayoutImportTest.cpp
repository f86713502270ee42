/*
 * Runs layout files through LayoutImport against a temporary store and checks the result counters,
 * the exact log text and the rows left in the tables. The fixture opens the store, writes the
 * bytes under test to a file, runs the import on the data module's records and gathers log lines
 * and progress through callbacks. The input is built from one sample company and the expected
 * totals are worked out from its figures, so a changed figure there changes the expectations too.
 * A separate test without a store pins down how text is decoded and split.
 */
#include "core/layoutimport/LayoutImport.h"
#include "ScriptedInteraction.h"
#include "StoreRows.h"
#include "TempStore.h"
#include "TestRoots.h"
#include "core/session/TDmquestionario.h"
#include "formats/common/Windows1252.h"
#include "formats/layout/LayoutFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{

const QString indent = QString(29, u' ');

QByteArray windows1252File(const QStringList& lines)
{
    return Windows1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A line of the layout: the given positions, every other one empty.
QString line(const QList<std::pair<int, QString>>& values)
{
    // Positions count from 1 and indexes from 0, so {4, "Mercado Teste"} lands at index 3. A
    // position must lie between 1 and positionCount; one given twice keeps its later value.
    QStringList all(LayoutFile::positionCount);
    for (const auto& [position, value] : values)
        all[position - 1] = value;
    return all.join(u';');
}

// A head office in São Paulo with a few figures.
QList<std::pair<int, QString>> company(const QString& root)
{
    // Tests alter entries by their index in this list, not by position: index 2 is position 4,
    // index 4 is position 8, index 7 is position 12 and index 9 is position 66. An entry inserted
    // before those shifts what the tests change.
    return {{1, root},      {2, "0001"},      {4, "Mercado Teste"},
            {7, "SP"},      {8, "São Paulo"}, {9, "Sé"},
            {11, "Rua Um"}, {12, "12"},       {14, "Sé"},
            {66, "1"},      {67, "2"},        {68, "3"},
            {69, "4"},      {82, "100"},      {83, "10"},
            {88, "5"},      {127, "1"},       {128, "2"},
            {129, "3"},     {135, "7"},       {148, "8"},
            {149, "9"},     {199, "11"},      {225, "12"}};
}

// GoogleTest builds a new fixture for each test, so stores, logs and progress are not shared. The
// order of the members matters: dm is built from interaction and opened on store, so it comes
// after both and is destroyed before them.
class LayoutImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        ASSERT_TRUE(dm.openStore(store.folder(), TempStore::password()).connected);
    }

    // The local QFile closes in its destructor, so the bytes are flushed before the caller hands
    // the path to the import. A second call overwrites the same file, and its name is what the
    // history row is expected to hold.
    QString write(const QByteArray& bytes)
    {
        const QString path = store.root() + QStringLiteral("/import.csv");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // Empties the log but leaves progress as it is, so after two imports in one test progress
    // holds the steps of both. The callbacks write into the fixture's members while run() works.
    LayoutImport::Result import(const QString& path,
                                const QString& machine = QStringLiteral("10.0.0.1 (pc) - ana"))
    {
        log.clear();
        LayoutImport run(dm.companyRecords(), interaction, machine,
                         {[this](const ImportLogLines& lines) {
                              for (const ImportLogLine& line : lines)
                                  log << line.text();
                          },
                          [this](int done, int total) {
                              progress << std::pair{done, total};
                          }});
        return run.run(path);
    }

    // A failing statement makes ASSERT leave just this helper: the test is marked as failed, but
    // its body goes on.
    void exec(const QString& sql)
    {
        ASSERT_TRUE(dm.companyRecords().connection().exec(sql))
            << dm.companyRecords().connection().lastError().toStdString();
    }

    QVariantMap row(const QString& table, const QString& root)
    {
        return StoreRows::first(dm.companyRecords().connection(), table, root);
    }

    TempStore store;
    ScriptedInteraction interaction;
    TDmquestionario dm{interaction};
    QStringList log;
    QList<std::pair<int, int>> progress;
};

// Six lines with different fates share one file: complete and imported, already stored, short but
// imported, blank, stopped by a bad number, and stopped by a failing insert. Hence six lines read,
// two imported, and a log block for each in file order.
TEST_F(LayoutImportTest, EachLineIsImportedWholeOrNotAtAll)
{
    // An existing company; a stray economic row that makes the insert fail after
    // the registration row went in; a layout whose position 66 is no longer checked.
    exec(QStringLiteral(
        "INSERT INTO InfCadc (ANOPESQ, EMPRESA, RAZAO) VALUES ('2023', '11222333', 'ANTIGA')"));
    // Root 12345678 returns as the last line of the file. Its InfCadc row goes in first, then the
    // InfEmpc insert meets this row and fails; the count of 0 in InfCadc further down shows that
    // the first insert was undone.
    exec(QStringLiteral("INSERT INTO InfEmpc (ANOPESQ, EMPRESA) VALUES ('2023', '12345678')"));
    exec(QStringLiteral("UPDATE T_DEF_INF SET TIPO = 'X' WHERE POSICAO = 66"));
    // Text positions whose validation fails store a missing value, not the word "null".
    exec(QStringLiteral("UPDATE T_DEF_INF SET IND_VALIDACAO = 'SITCAD' WHERE POSICAO IN (5, 6)"));
    QList<std::pair<int, QString>> badNumber = company(QStringLiteral("90234567"));
    badNumber[9].second = QStringLiteral("1.234");
    const QStringList lines{line(company(QStringLiteral("90123456"))),
                            line({{1, "11222333"}}),
                            QStringLiteral("90345678;0001"),
                            QString(),
                            line(badNumber),
                            line(company(QStringLiteral("12345678")))};
    const LayoutImport::Result result = import(write(windows1252File(lines)));

    EXPECT_EQ(result.linesRead, 6);
    EXPECT_EQ(result.imported, 2);
    EXPECT_TRUE(result.restrictions);
    EXPECT_EQ(rootTexts(result.importedRoots), QStringList({"90123456", "90345678"}));
    EXPECT_EQ(progress.last(), std::pair(6, 6));

    // Cuts out the log lines of one company: from after its heading to the next rule of 73 dashes,
    // or to the end of the log, so the last block also holds the closing summary. With the heading
    // at index 1 and the next rule at 312, it returns the 310 lines from 2 to 311. The heading
    // must be present, because the rule before it is read at first - 1.
    const auto block = [this](int number) {
        const QString start =
            QStringLiteral("-----------Inicializando a importação da empresa: %1").arg(number);
        const qsizetype first = log.indexOf(start);
        const qsizetype next = log.indexOf(QString(73, u'-'), first + 1);
        EXPECT_EQ(log.at(first - 1), QString(73, u'-'));
        return log.mid(first + 1, (next < 0 ? log.size() : next) - first - 1);
    };
    const QStringList imported = block(1);
    EXPECT_EQ(imported.size(), 307 + 3);
    EXPECT_EQ(imported.first(),
              QStringLiteral("   Posição: 1 - Variável: EMPRESA - Valor: 90123456"));
    EXPECT_EQ(imported.mid(307),
              QStringList({"", indent + "Dados gravados para a empresa: 90123456", ""}));
    // An existing root ends the line after position 1, before the other positions are logged.
    EXPECT_EQ(
        block(2),
        QStringList(
            {"   Posição: 1 - Variável: EMPRESA - Valor: 11222333", "",
             "   A Empresa 11222333 ) já possui questionário cadastrado. Caso deseje importar "
             "os dadaso da empresa exclua o questionário e tente novamente."}));
    EXPECT_EQ(block(3).size(), 307 + 3); // the short line reads its missing positions as empty
    // A blank line is not skipped: it takes a number and a block of its own, and is turned down
    // because its empty root does not have 8 characters.
    EXPECT_EQ(
        block(4),
        QStringList(
            {"   Posição: 1 - Variável: EMPRESA - Valor: ", "",
             "   A Raiz do CNPJ da Empresa deve ter 8 posições. A empresa() não foi importada!"}));
    const auto failure = [](const QString& root, const QString& message) {
        return QStringList{
            "",
            indent +
                "Ocorreu um erro na importação e não foram gravados os dados para a empresa: " +
                root,
            indent + "Por favor, verifique se o layout do arquivo está correto.",
            "  Mensagem de erro para o suporte: " + message};
    };
    const QStringList bad = block(5);
    EXPECT_EQ(bad.size(), 66 + 4); // positions 1 to 66, then the failure
    EXPECT_EQ(bad.mid(66), failure("90234567", "'1.234' não é um valor numérico válido"));
    // This line fails while being stored, after its 307 position lines, so the failure starts at
    // index 307. The fourth failure line ends in the database's own message, so just its beginning
    // is compared.
    const QStringList stray = block(6);
    EXPECT_EQ(stray.mid(307, 3), failure("12345678", "").mid(0, 3));
    EXPECT_TRUE(stray.at(310).startsWith(QStringLiteral("  Mensagem de erro para o suporte: ")))
        << stray.at(310).toStdString();
    EXPECT_EQ(
        log.mid(log.size() - 3),
        QStringList(
            {"", "",
             indent +
                 "Importação concluída parcialmente. Questionários importados 2 do total de "
                 "6. Um ou mais questionários possuem restrições verifique nas mensagens acima."}));

    // Nothing of a failed line stays; the existing company is untouched.
    for (const QString table : {"InfCadc", "InfEmpc", "InfRegc", "InfRegc_Imp"})
        EXPECT_EQ(
            StoreRows::count(dm.companyRecords().connection(), table, QStringLiteral("90234567")),
            0)
            << table.toStdString();
    EXPECT_EQ(StoreRows::count(dm.companyRecords().connection(), QStringLiteral("InfCadc"),
                               QStringLiteral("12345678")),
              0);
    EXPECT_EQ(row(QStringLiteral("InfCadc"), QStringLiteral("11222333")).value("RAZAO"),
              QVariant("ANTIGA"));
    // The short line has no figures, yet the total made from them is stored as 0.0, while a plain
    // empty number is stored missing, as the next test checks for V0006.
    EXPECT_EQ(row(QStringLiteral("InfEmpc"), QStringLiteral("90345678")).value("V0005"),
              QVariant(0.0));
    // Positions 5 and 6 are empty in company() and fail the check set up above. A refused value
    // leaves its column null without stopping the company, unlike the number that cannot be
    // converted.
    const QVariantMap refused = row(QStringLiteral("InfCadc"), QStringLiteral("90123456"));
    EXPECT_TRUE(refused.value("NFANTEMP").isNull()); // an upper-case position
    EXPECT_TRUE(refused.value("SITE").isNull());     // an as-read position
    // Each company imported has one history row naming the file; the others none.
    for (const auto& [root, rows] : {std::pair{"90123456", 1},
                                     {"90345678", 1},
                                     {"90234567", 0},
                                     {"12345678", 0},
                                     {"11222333", 0}})
        EXPECT_EQ(StoreRows::count(dm.companyRecords().connection(), QStringLiteral("InfHist"),
                                   QString(root)),
                  rows)
            << root;
    const QVariantMap history = row(QStringLiteral("InfHist"), QStringLiteral("90123456"));
    EXPECT_EQ(history.value("TIPO"), QVariant("L"));
    EXPECT_EQ(history.value("ORIGEM"), QVariant("import.csv"));
    EXPECT_EQ(history.value("NOMEMAQ"), QVariant("10.0.0.1 (pc) - ana"));

    // Importing the same file again adds nothing.
    const LayoutImport::Result again = import(write(windows1252File(lines)));
    EXPECT_EQ(again.imported, 0);
    EXPECT_EQ(StoreRows::count(dm.companyRecords().connection(), QStringLiteral("InfCadc"),
                               QStringLiteral("90123456")),
              1);
}

TEST_F(LayoutImportTest, ImportedRowsCarryTheDerivedTotalsAndTheImportFields)
{
    // The text has 15 + 50 + 7 = 72 characters. NOMEMAQ is expected to keep the first 60, which
    // cuts the run of c after 45 of them.
    const QString machine =
        QStringLiteral("192.168.10.20 (") + QString(50, u'c') + QStringLiteral(") - ana");
    const LayoutImport::Result result =
        import(write(windows1252File({line(company(QStringLiteral("90123456")))})), machine);
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(log.last(),
              indent +
                  QStringLiteral("Todos os questionários foram importados, mas possuem restrições. "
                                 "Verifique nas mensagens acima."));

    const QVariantMap cad = row(QStringLiteral("InfCadc"), QStringLiteral("90123456"));
    EXPECT_EQ(cad.value("ANOPESQ"), QVariant("2023"));
    EXPECT_EQ(cad.value("MARCAERRO"), QVariant("E"));
    EXPECT_EQ(cad.value("IND_IMPORTADO").toInt(), 1);
    EXPECT_EQ(cad.value("NOMEMAQ"), QVariant(machine.left(60)));
    EXPECT_EQ(cad.value("RAZAO"), QVariant("MERCADO TESTE"));
    // For 90123456/0001 the weights 5 4 3 2 9 8 7 6 5 4 3 2 give 184, remainder 8 by 11, so the
    // first digit is 11 - 8 = 3. With the 3 appended and the weights starting at 6, the sum is
    // 197, remainder 10, so the second is 1.
    EXPECT_EQ(cad.value("DVCNPJ"), QVariant("31")); // replaced by the right check digits
    EXPECT_EQ(cad.value("CODUFEMP"), QVariant("35"));
    EXPECT_EQ(cad.value("CODMUNEMP"), QVariant("50308"));
    EXPECT_EQ(cad.value("NMUNEMP"), QVariant("São Paulo"));
    EXPECT_FALSE(cad.value("CODDISTREMP").toString().isEmpty());
    EXPECT_TRUE(cad.value("SITCAD").isNull()); // empty fails its list and is stored missing
    EXPECT_TRUE(cad.value("UTILDISK").isNull());
    // Empty text positions are stored missing, as typing leaves them.
    for (const char* empty : {"NFANTEMP", "SITE", "DESC_LOG_EMP", "COMPLEMP", "NUMLOGUC"})
        EXPECT_TRUE(cad.value(empty).isNull()) << empty;

    const QVariantMap emp = row(QStringLiteral("InfEmpc"), QStringLiteral("90123456"));
    // V0005 adds positions 66 to 69, giving 10. V0030 takes position 88 off the sum of 82 and 83,
    // giving 105. V0091 adds positions 127, 128, 129, 135, 148 and 149, giving 30.
    EXPECT_EQ(emp.value("V0005").toDouble(), 1 + 2 + 3 + 4);
    EXPECT_EQ(emp.value("V0030").toDouble(), 100 + 10 - 5);
    EXPECT_EQ(emp.value("V0091").toDouble(), 1 + 2 + 3 + 7 + 8 + 9); // V0077 (position 135) once
    EXPECT_TRUE(emp.value("V0006").isNull());                        // empty number: missing
    EXPECT_TRUE(emp.value("V0235").isNull());
    EXPECT_TRUE(emp.value("V235C").isNull());
    EXPECT_TRUE(emp.value("V0090A1").isNull());
    const QVariantMap reg = row(QStringLiteral("InfRegc"), QStringLiteral("90123456"));
    EXPECT_EQ(reg.value("V0150").toDouble(), 11 + 12);
    const QVariantMap previous = row(QStringLiteral("InfRegc_Imp"), QStringLiteral("90123456"));
    EXPECT_EQ(previous.value("ANOPESQ"), QVariant("2023"));
    EXPECT_EQ(previous.value("V0139").toDouble(), 160);
    EXPECT_EQ(previous.value("V0150").toDouble(), 1190);
}

// An empty file is a finished run and still ends with a summary in the log. A file that does not
// exist stops the run instead: an error message is shown and nothing is logged.
TEST_F(LayoutImportTest, EmptyAndUnreadableFiles)
{
    EXPECT_EQ(import(write({})).linesRead, 0);
    EXPECT_EQ(
        log,
        QStringList({"", "",
                     indent + "Nenhum questionário foi importado. Verifique se o arquivo está no "
                              "leiaute correto."}));
    const LayoutImport::Result missing = import(store.root() + QStringLiteral("/nao-existe.csv"));
    EXPECT_TRUE(missing.stopped());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
}

TEST(LayoutFile, LinesValuesAndEncodings)
{
    // Lines end at LF; a lone CR stays in its line and ends a value there.
    EXPECT_EQ(LayoutFile::lines(QStringLiteral("a\r\n\r\nb\nc\rd\r\n\re")),
              QStringList({"a", "", "b", "c\rd", "\re"}));
    // No text means no lines, while a single line end means one empty line. That separates an
    // empty file from one with a blank line, which the import counts.
    EXPECT_EQ(LayoutFile::lines(QString()), QStringList());
    EXPECT_EQ(LayoutFile::lines(QStringLiteral("\r\n")), QStringList({""}));
    // Semicolon, tab, CR and the control character 01 end a value, and spaces are kept. At the end
    // of the text the separators differ: a last semicolon adds nothing, so "a;b;" has two values,
    // but a last tab leaves an empty value after it.
    const QList<std::pair<QString, QStringList>> cases{
        {"", {""}},
        {"a;b", {"a", "b"}},
        {"a;b;", {"a", "b"}},
        {"a;;b", {"a", "", "b"}},
        {"a\tb;c", {"a", "b", "c"}},
        {"a\x01;b\t", {"a", "", "b", ""}},
        {"a\rb;c", {"a", "b", "c"}},
        {" x ; y", {" x ", " y"}},
    };
    for (const auto& [text, values] : cases)
        EXPECT_EQ(LayoutFile::values(text), values) << text.toStdString();
    EXPECT_EQ(LayoutFile::value({"a"}, 5), QString());

    // The dash tells Windows-1252 from Latin-1: byte 96 is an en dash in the first and a control
    // character in the second.
    const QString name = QStringLiteral("São Paulo – ação");
    EXPECT_EQ(LayoutFile::decode("\xEF\xBB\xBF" + name.toUtf8()), name);
    EXPECT_EQ(LayoutFile::decode(QByteArray("S\xE3o Paulo \x96 a\xE7\xE3o")), name);
    // Without the mark, UTF-8 bytes are read as Windows-1252, as the layout says.
    EXPECT_EQ(LayoutFile::decode(QStringLiteral("ã").toUtf8()), QStringLiteral("Ã£"));
}

// SQLite rolls the whole transaction back by itself (as on a full disk): the lines
// of that batch stored so far are lost and said to be, and the next line goes
// into a new batch rather than committing on its own.
TEST_F(LayoutImportTest, ABatchRolledBackBySqliteIsReportedLineByLine)
{
    // The trigger fires while the second company's InfRegc row goes in. RAISE(ROLLBACK) ends the
    // whole transaction and not just the statement, so the first company, stored earlier in the
    // same batch, disappears with it.
    exec(
        QStringLiteral("CREATE TRIGGER InfRegc.cheio BEFORE INSERT ON InfRegc "
                       "WHEN NEW.EMPRESA = '90234567' BEGIN SELECT RAISE(ROLLBACK, 'disco cheio'); "
                       "END"));
    const QStringList roots{"90123456", "90234567", "90345678"};
    QStringList lines;
    for (const QString& root : roots)
        lines << line(company(root));
    const LayoutImport::Result result = import(write(windows1252File(lines)));

    EXPECT_EQ(result.linesRead, 3);
    EXPECT_EQ(result.imported, 1);
    // The first root had been stored before the rollback and must be taken out of the imported
    // ones again; the third, from the new batch, remains.
    EXPECT_EQ(rootTexts(result.importedRoots), QStringList{QStringLiteral("90345678")});
    const QString lost =
        indent + "Ocorreu um erro na importação e não foram gravados os dados para a empresa: ";
    for (const QString& root : roots.mid(0, 2)) {
        EXPECT_TRUE(log.contains(lost + root)) << root.toStdString();
        EXPECT_EQ(
            StoreRows::count(dm.companyRecords().connection(), QStringLiteral("InfCadc"), root), 0)
            << root.toStdString();
    }
    EXPECT_EQ(log.count(QStringLiteral("  Mensagem de erro para o suporte: disco cheio")), 2);
    EXPECT_TRUE(log.contains(indent + "Dados gravados para a empresa: 90345678"));
    EXPECT_EQ(
        StoreRows::count(dm.companyRecords().connection(), QStringLiteral("InfRegc"), roots.last()),
        1);
    EXPECT_EQ(log.last(), indent + "Importação concluída parcialmente. Questionários importados 1 "
                                   "do total de 3. Um ou mais questionários possuem restrições "
                                   "verifique nas mensagens acima.");
}

// The CR ends the first company's last value. With no LF between them the two companies form one
// line, and the second is neither counted nor stored.
TEST_F(LayoutImportTest, ALoneCarriageReturnEndsAValueNotTheLine)
{
    // The second company's values fall beyond the last position of the first line.
    const LayoutImport::Result result = import(
        write(windows1252File({line(company(QStringLiteral("90123456"))) + QStringLiteral("\r") +
                               line(company(QStringLiteral("90345678")))})));
    EXPECT_EQ(result.linesRead, 1);
    EXPECT_EQ(rootTexts(result.importedRoots), QStringList{QStringLiteral("90123456")});
    EXPECT_EQ(StoreRows::count(dm.companyRecords().connection(), QStringLiteral("InfCadc"),
                               QStringLiteral("90345678")),
              0);
}

TEST_F(LayoutImportTest, AFileWithTheUtf8MarkIsReadAsUtf8)
{
    // Index 4 is the municipality, given in lower case and stored as São Paulo. Index 2 is the
    // company name, where ß stays as it is in capitals instead of becoming SS. Index 7 and the
    // added position 5 carry Ω, which Windows-1252 does not have.
    QList<std::pair<int, QString>> values = company(QStringLiteral("90123456"));
    values[4].second = QStringLiteral("são paulo");
    values[2].second = QStringLiteral("Straße Café");
    values[7].second = QStringLiteral("12 Ω");
    values << std::pair{5, QStringLiteral("Ωmega")};
    import(write("\xEF\xBB\xBF" + line(values).toUtf8() + "\r\n"));
    const QVariantMap cad = row(QStringLiteral("InfCadc"), QStringLiteral("90123456"));
    EXPECT_EQ(cad.value("NMUNEMP"), QVariant("São Paulo"));
    // Upper case within Windows-1252; a character it cannot hold is refused and logged.
    EXPECT_EQ(cad.value("RAZAO"), QVariant("STRAßE CAFÉ"));
    EXPECT_TRUE(cad.value("NFANTEMP").isNull());
    EXPECT_TRUE(cad.value("NUMLOGEMP").isNull()); // not "S/N": refused, as the log says
    EXPECT_TRUE(log.contains(
        QStringLiteral("   Dados na posição 5 para inclusão no campo (NFANTEMP) está fora "
                       "da faixa válida ou não consta na base de dados. Valor Informado: "
                       "Ωmega será gravado nulo para este campo")))
        << log.join(u'\n').toStdString();
}

} // namespace
