/*
 * Exports a company's questionnaire to a package file and checks the result byte by byte, along
 * with the ways an export can be refused or fail. SetUp writes two companies into a temporary
 * store and remembers the table files; the tests queue answers for the folder browser and the
 * questions, call run, then inspect the outcome, the messages and the output folder. TearDown
 * compares the tables with the remembered ones, so a test that changes the store on purpose must
 * take that picture again. Packages are read back with libzip directly and not with the code that
 * wrote them.
 */
#include "core/delivery/DeliveryExport.h"
#include "DeliveryCompanies.h"
#include "FileBytes.h"
#include "PasswordReader.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "WatchingInteraction.h"
#include "core/app/Settings.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/StoreConnection.h"
#include "formats/common/Windows1252.h"
#include "formats/package/TCustomPacker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace
{

using Outcome = DeliveryExport::Outcome;

const QString root = QStringLiteral("11222333");
const QString otherRoot = QStringLiteral("44555666");
// Names the first company's root, so it fits exports of that company alone; it is the last message
// of a failed export.
const QString failureWarning =
    QStringLiteral("Não foi possível efetuar a gravação do questionário do CNPJ 11222333");

// Read from the application's own settings, so the export and the tag computed in receiverTag use
// the same key.
QString tagKey()
{
    return Settings::fromFile(QStringLiteral(QOV_SOURCE_DIR "/data/qovcom.ini")).packageTagKey();
}

// The tag as the receiving side computes it: MD5 with the key's first 16 bytes XOR-ed in.
QByteArray receiverTag(const QByteArray& data)
{
    QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    // The key takes part as Windows-1252 bytes and must have at least 16 of them, since the loop
    // indexes that many.
    const QByteArray key = Windows1252::encode(tagKey());
    for (int i = 0; i < 16; ++i)
        digest[i] = char(digest[i] ^ key[i]);
    return digest;
}

// A package as a plain zip reader sees it: entry names in order and their bytes.
struct ZipContents {
    // Both lists run in parallel: data[i] holds the bytes of names[i].
    QStringList names;
    QList<QByteArray> data;
};

// Gives empty contents when the bytes are no zip, which the callers see as missing entry names.
ZipContents readZip(const QByteArray& zipBytes)
{
    ZipContents contents;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It is used in place, so zipBytes has to live
    // until the archive is discarded.
    zip_source_t* source =
        zip_source_buffer_create(zipBytes.constData(), zip_uint64_t(zipBytes.size()), 0, &error);
    zip_t* z = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!z) {
        // A failed open leaves the source with the caller, while a successful one hands it to the
        // archive; libzip accepts null here.
        zip_source_free(source);
        return contents;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // The size is the uncompressed one from the entry's stat. The buffer is left unfilled
        // because the read overwrites it, and then it is cut to the count really read.
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        bytes.truncate(qsizetype(zip_fread(f, bytes.data(), st.size)));
        zip_fclose(f);
        contents.names << QString::fromUtf8(st.name);
        contents.data << bytes;
    }
    // Closes the archive without writing anything and releases the source with it.
    zip_discard(z);
    return contents;
}

class DeliveryExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        ASSERT_TRUE(out.isValid());
        DeliveryCompanies::Company company{root};
        company.justifications = 2;
        ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), company));
        ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                             DeliveryCompanies::Company{otherRoot}));
        // Taken after both companies are written, so that their creation does not count as a
        // change in TearDown.
        storedBefore = DeliveryCompanies::tableFiles(store.folder());
    }

    void TearDown() override
    {
        // Whatever happened, the stored questionnaires are untouched and no scratch file is left.
        EXPECT_TRUE(DeliveryCompanies::tableFiles(store.folder()) == storedBefore);
        // The copies made for a package carry a leading G before the table's name, as in
        // GInfCadc.dat, so one left behind would show up here.
        EXPECT_TRUE(QDir(store.folder()).entryList({QStringLiteral("G*")}, QDir::Files).isEmpty());
    }

    // Fetches the row as a caller would pass it to the export. An in-memory database serves as the
    // host to which the registration table is attached; an unknown root gives an empty row.
    DeliveryExport::CompanyRow company(const QString& wanted = root)
    {
        SqlDatabase db;
        EXPECT_TRUE(db.open(QStringLiteral(":memory:"), QString()));
        EXPECT_TRUE(db.attach(store.file(QStringLiteral("InfCadc.dat")), QStringLiteral("InfCadc"),
                              TempStore::password()));
        const auto rows = CompanyRecords(db).companies(CompanyRecords::ListOrder::ByRoot);
        EXPECT_TRUE(rows.has_value());
        // A failed query falls back to an empty list, so the helper still returns after the failed
        // check above.
        for (const auto& row : rows.value_or(QList<DeliveryExport::CompanyRow>{})) {
            if (row.value(QStringLiteral("EMPRESA")) == wanted)
                return row;
        }
        return {};
    }

    // Builds a new export per call, so no state passes from one run to the next except through the
    // store, the folder and the interaction.
    DeliveryExport::Result run(const DeliveryExport::CompanyRow& row,
                               const QString& year = QStringLiteral("2023"))
    {
        DeliveryExport delivery(interaction, store.folder(), TempStore::password(), tagKey());
        delivery.setSurveyYear(year);
        // The lambda reads the member when it is asked, so a test can set removableRoot just
        // before run. Left empty, it stands for a folder that is not on a removable drive.
        delivery.setRemovableRootProbe([this](const QString&) { return removableRoot; });
        return delivery.run(row);
    }

    // Spelled out here rather than taken from DeliveryExport::baseName, so a change of the naming
    // scheme makes the tests fail.
    QString packagePath() const
    {
        return out.filePath(QStringLiteral("SPQOVXX2300-") + DeliveryCompanies::cnpj(root) +
                            QStringLiteral(".pck"));
    }

    // Hidden files are listed too, so a temporary file with a hidden name would be noticed.
    QStringList outFiles() const { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden); }

    TempStore store;
    QTemporaryDir out;
    ScriptedInteraction interaction;
    QString removableRoot;
    QMap<QString, QByteArray> storedBefore;
};

TEST_F(DeliveryExportTest, PackageReadBackByAnIndependentReader)
{
    // Answers are queued before the run and used in the order they are asked for; the folder comes
    // first.
    interaction.answer(out.path());
    const DeliveryExport::Result result = run(company());

    ASSERT_EQ(result.outcome, Outcome::Exported) << interaction.texts().join(u'|').toStdString();
    EXPECT_EQ(interaction.texts(),
              QStringList{"Questionário do CNPJ 11222333,gravado com sucesso!"});
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Aviso!"));
    EXPECT_EQ(result.packagePath, QDir::toNativeSeparators(packagePath()));
    // The package is the sole file in the folder, so nothing temporary stays beside it. This must
    // be checked before the test writes its own copy.dat there.
    EXPECT_EQ(outFiles(), QStringList{QFileInfo(packagePath()).fileName()});

    const QByteArray bytes = readAll(packagePath());
    EXPECT_EQ(result.kilobytes, bytes.size() / 1024 + 1);
    // A package is the zip followed by a trailer of fixed size. The assertion keeps the length
    // passed to left() above zero.
    ASSERT_GT(bytes.size(), TCustomPacker::trailerSize);
    const QByteArray zipBytes = bytes.left(bytes.size() - TCustomPacker::trailerSize);
    const QByteArray trailer = bytes.right(TCustomPacker::trailerSize);
    const ZipContents zip = readZip(zipBytes);
    // Order matters: the header entry comes last, and the checks below pick entries by position.
    ASSERT_EQ(zip.names, DeliveryExport::packageFiles() + QStringList{"_HDRFL__"});
    EXPECT_EQ(zip.names.first(), QStringLiteral("GInfCadc.dat"));
    EXPECT_EQ(zip.names.at(11), QStringLiteral("GInfJust.json"));

    const QString c = DeliveryCompanies::cnpj(root);
    // Every line ends in CR LF, and a field without a value, like DISTRITOEMP001, keeps its line
    // with nothing after the equals sign.
    const QString header = QStringLiteral("PESQ=RUZIV\r\nTIPO=C\r\nUF=SP\r\nANO=23\r\nVER=1."
                                          "02\r\nMODULO=INF\r\nCOUNT=1\r\nMES001=00\r\n"
                                          "CNPJ001=%1\r\nRAZAO001=Comércio de Peças São João "
                                          "Ltda\r\nUCMUNIC001=São Paulo\r\nUCBAIRRO001=Sé\r\n"
                                          "SEMUNIC001=Campinas\r\nSEBAIRRO001="
                                          "Centro\r\nDISTRITOEMP001=\r\nCODDISTRITOEMP001=05\r\n"
                                          "DISTRITOUC001=Sede\r\nCODDISTRITOUC001=01\r\n")
                               .arg(c);
    const QByteArray headerBytes = zip.data.last();
    EXPECT_EQ(headerBytes, Windows1252::encode(header));
    // Repeats part of the check with raw bytes, independent of the encoder. The literal is split
    // after \xe7 because the following "a" is a hex digit and would be read as part of the escape.
    EXPECT_TRUE(headerBytes.contains("RAZAO001=Com\xe9rcio de Pe\xe7"
                                     "as S\xe3o Jo\xe3o Ltda\r\n"));
    // Trailer verification code 0: signature and both tags as the receiving side computes them.
    EXPECT_EQ(trailer.left(8), QByteArray("KVEX_2.0"));
    // The eight-byte signature is followed by two 16-byte tags: the first over the zip without the
    // trailer, the second over the uncompressed bytes of the header entry.
    EXPECT_EQ(trailer.mid(8, 16), receiverTag(zipBytes));
    EXPECT_EQ(trailer.mid(24, 16), receiverTag(headerBytes));

    // The copies hold this company only; its name is Windows-1252 in the JSON.
    const QByteArray cadJson = zip.data.at(2);
    EXPECT_TRUE(
        cadJson.startsWith("{ \"GInfCadc\":[{\"ANOPESQ\":\"2023\",\"EMPRESA\":\"11222333\","));
    EXPECT_TRUE(cadJson.contains("\"RAZAO\":\"Com\xe9rcio de Pe\xe7"
                                 "as S\xe3o Jo\xe3o Ltda\""));
    // The second company exists in the store just for this: its root must not appear in the copy.
    EXPECT_FALSE(cadJson.contains(otherRoot.toLatin1()));
    EXPECT_TRUE(cadJson.endsWith("\"}] }"));
    // SetUp gave the company two justifications, and both have to travel with it.
    EXPECT_EQ(zip.data.at(11).count("\"EMPRESA\":\"11222333\""), 2);
    // Entry 9 is the encrypted copy of InfJust. It goes to a file because a database is opened
    // from a path.
    writeAll(out.filePath(QStringLiteral("copy.dat")), zip.data.at(9));
    // The receiving side opens the copy with the password alone.
    EXPECT_EQ(rowCountWithPasswordAlone(out.filePath(QStringLiteral("copy.dat")),
                                        TempStore::password(), QStringLiteral("InfJust")),
              2);
    SqlDatabase copy;
    ASSERT_TRUE(copy.open(out.filePath(QStringLiteral("copy.dat")), TempStore::password()));
    // With two rows, the count and the smallest EMPRESA show that the copy holds the right
    // company's justifications.
    SqlStatement rows = copy.prepare(QStringLiteral("select count(*), min(EMPRESA) from InfJust"));
    ASSERT_EQ(rows.step(), SqlStatement::Step::Row);
    EXPECT_EQ(rows.value(0).toInt(), 2);
    EXPECT_EQ(rows.value(1).toString(), root);
}

TEST_F(DeliveryExportTest, RefusalsWriteNothing)
{
    // Each case replaces one field of a row that would otherwise export, so the outcome can be
    // traced to that field.
    struct Case {
        const char* name;
        QString field;
        QString value;
        Outcome outcome;
        QString message;
    };
    const QList<Case> cases{
        {"no company", QStringLiteral("EMPRESA"), QString(), Outcome::NoCompany,
         QStringLiteral("Nenhum CNPJ Selecionado!")},
        {"error mark", QStringLiteral("MARCAERRO"), QStringLiteral("E"), Outcome::ErrorMark,
         QStringLiteral("Há pendências para o Cnpj selecionado: 11222333.\rNão será possível "
                        "efetuar a Gravação!!")},
        {"survey year", QStringLiteral("ANOPESQ"), QStringLiteral("2022"), Outcome::SurveyYear,
         QStringLiteral("Não será possível gravar questionário do CNPJ: 11222333.\rAno da Pesquisa "
                        "inválido. Ano=2022")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the messages of the case before, since the test expects exactly one per refusal.
        // No answer is queued, because a refusal needs none.
        interaction.clear();
        DeliveryExport::CompanyRow row = company();
        row.insert(c.field, c.value);
        const DeliveryExport::Result result = run(row);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(result.refused());
        // Asserted, not just expected, because last() needs a message to be there.
        ASSERT_EQ(interaction.messages().size(), 1);
        EXPECT_EQ(interaction.last().caption, QStringLiteral("Aviso!"));
        EXPECT_EQ(interaction.last().text, c.message);
        EXPECT_EQ(interaction.pendingAnswers(), 0);
        EXPECT_TRUE(outFiles().isEmpty());
    }
}

// The package's name is built from stored fields: one that would not be a plain
// file name in the chosen folder is refused before anything is written.
TEST_F(DeliveryExportTest, APackageNameThatIsNoPlainFileNameIsRefused)
{
    // Each value puts a path separator into one part of the name: "/tmp/" as SGLUFUC would make it
    // start with "/tmp/QOVXX2300-". The backslash is covered as well as the slash.
    const QList<std::pair<QString, QString>> cases{
        {"SGLUFUC", "../../x"}, {"SGLUFUC", "/tmp/"}, {"SEDE", "0001/.."}, {"DVCNPJ", "9\\5"}};
    for (const auto& [field, value] : cases) {
        SCOPED_TRACE((field + u'=' + value).toStdString());
        interaction.clear();
        DeliveryExport::CompanyRow row = company();
        row.insert(field, value);
        // This counts as a failure, so the specific reason is followed by the general warning,
        // unlike the single message of a refusal.
        EXPECT_EQ(run(row).outcome, Outcome::Failed);
        EXPECT_EQ(interaction.texts(),
                  QStringList({"O nome do pacote não é um nome de arquivo válido: " +
                                   DeliveryExport::baseName(row) + ".pck",
                               failureWarning}));
        EXPECT_EQ(interaction.pendingAnswers(), 0);
        EXPECT_TRUE(outFiles().isEmpty());
    }
}

TEST_F(DeliveryExportTest, DestinationChoiceFailures)
{
    struct Case {
        const char* name;
        // A null string stands for the closed browser; a path stands for the chosen folder.
        QVariant folder; // the folder browser's answer
        QStringList texts;
    };
    // Cancelling brings just the general warning, while a folder that does not exist is named as
    // the reason first.
    const QList<Case> cases{
        {"cancelled", QString(), {failureWarning}},
        {"missing folder",
         out.filePath(QStringLiteral("nowhere")),
         {"Unidade ou diretório não disponível.", failureWarning}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        interaction.clear();
        interaction.answer(c.folder);
        EXPECT_EQ(run(company()).outcome, Outcome::Failed);
        EXPECT_EQ(interaction.texts(), c.texts);
        EXPECT_TRUE(outFiles().isEmpty());
    }
}

TEST_F(DeliveryExportTest, RemovableDriveWithFilesAsksFirst)
{
    writeAll(out.filePath(QStringLiteral("photo.jpg")), "x");
    // The question needs both conditions: the chosen folder lies on the removable drive and there
    // is already a file in it.
    removableRoot = out.path();
    // The folder is asked for first, then the question about the files, so the answers are queued
    // in that order.
    interaction.answer(out.path());
    interaction.answerNo();
    EXPECT_EQ(run(company()).outcome, Outcome::Failed);
    EXPECT_EQ(interaction.texts(),
              (QStringList{
                  "O disco de envio contem arquivos gravados. Deseja gravar assim mesmo? \rObs.: "
                  "\"Caso haja espaço suficiente nesta mídia, o questionário será gravado.\"",
                  failureWarning}));
    EXPECT_EQ(interaction.messages().first().caption, QStringLiteral("Confirmação!"));
    EXPECT_EQ(outFiles(), QStringList{"photo.jpg"});

    // The same start with a yes: the export goes through, and the foreign file alone does not
    // block it.
    interaction.clear();
    interaction.answer(out.path());
    interaction.answerYes();
    EXPECT_EQ(run(company()).outcome, Outcome::Exported);
    EXPECT_TRUE(QFileInfo::exists(packagePath()));
}

TEST_F(DeliveryExportTest, ExistingPackageIsKeptOnNoAndReplacedOnYes)
{
    // The old content is plain text and no zip, which makes it easy to tell whether it was kept or
    // replaced.
    writeAll(packagePath(), "the package delivered last week");
    const QString question = QStringLiteral("Já existe um arquivo gravado com o nome: ") +
                             QDir::toNativeSeparators(packagePath()) +
                             QStringLiteral("\rDeseja sobrescrever?");
    interaction.answer(out.path());
    interaction.answerNo();
    // Saying no has an outcome of its own that counts as refused, so the failure warning does not
    // follow.
    const DeliveryExport::Result declined = run(company());
    EXPECT_EQ(declined.outcome, Outcome::OverwriteDeclined);
    EXPECT_TRUE(declined.refused());
    EXPECT_EQ(interaction.texts(), QStringList{question}); // a choice, not a failure
    EXPECT_EQ(interaction.last().defaultAnswer, QStringLiteral("Não"));
    EXPECT_EQ(readAll(packagePath()), QByteArray("the package delivered last week"));
    // Still one file: the declined export left nothing next to the old package.
    EXPECT_EQ(outFiles().size(), 1);

    interaction.clear();
    interaction.answer(out.path());
    interaction.answerYes();
    EXPECT_EQ(run(company()).outcome, Outcome::Exported);
    EXPECT_EQ(interaction.texts().first(), question);
    // Entry names stand uncompressed in a zip, so finding the header's name in the raw bytes shows
    // that a real package took the old file's place.
    EXPECT_TRUE(readAll(packagePath()).contains("_HDRFL__"));
    EXPECT_EQ(outFiles().size(), 1);
}

// Every question of the export (the removable disk, an earlier package) comes
// before any table is copied: no delivery copy is in the store while one shows.
TEST_F(DeliveryExportTest, EveryQuestionComesBeforeAnyTableCopy)
{
    // The two files provoke both questions in a single run: photo.jpg the one about the drive, the
    // existing package the one about overwriting.
    writeAll(out.filePath(QStringLiteral("photo.jpg")), "x");
    writeAll(packagePath(), "the package delivered last week");
    WatchingInteraction watching;
    int questions = 0;
    // Called at the moment of a question, so the store is inspected in the middle of the export
    // and not after it, when the copies are already gone.
    watching.asked = [&] {
        ++questions;
        EXPECT_TRUE(QDir(store.folder()).entryList({QStringLiteral("G*")}, QDir::Files).isEmpty())
            << questions;
    };
    watching.answer(out.path());
    watching.answerYes();
    watching.answerYes();
    // Built by hand because the fixture's run is tied to its own interaction, which has no such
    // hook.
    DeliveryExport delivery(watching, store.folder(), TempStore::password(), tagKey());
    delivery.setRemovableRootProbe([this](const QString&) { return out.path(); });
    EXPECT_EQ(delivery.run(company()).outcome, Outcome::Exported);
    // Without this count the test would also pass if no question had been asked.
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(watching.pendingAnswers(), 0);
}

TEST_F(DeliveryExportTest, FailureAfterPackingLeavesNoPackageAndKeepsTheOldOne)
{
    // The window's year says 2024 while this edition's header says 23: the
    // second consistency count fails after the package was written and read back.
    DeliveryCompanies::Company later{QStringLiteral("77888999")};
    // The stored year matches the year given to run, so the early check of the survey year passes
    // and the export gets as far as packing.
    later.year = QStringLiteral("2024");
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), later));
    // The store has just gained a company on purpose; without a new picture TearDown would report
    // it as a change.
    storedBefore = DeliveryCompanies::tableFiles(store.folder());
    DeliveryExport::CompanyRow row = company(later.root);
    const QString path = out.filePath(QStringLiteral("SPQOVXX2300-") +
                                      DeliveryCompanies::cnpj(later.root) + QStringLiteral(".pck"));
    // An earlier package under the same name shows whether a late failure destroys it, which would
    // happen if the new one were written straight over it.
    writeAll(path, "old package");

    interaction.answer(out.path());
    interaction.answerYes();
    const DeliveryExport::Result result = run(row, QStringLiteral("2024"));
    EXPECT_EQ(result.outcome, Outcome::Failed);
    // The first message is the question about overwriting, so it is skipped. The warning is
    // spelled out because it names this company's root.
    EXPECT_EQ(
        interaction.texts().mid(1),
        (QStringList{"Tabelas Inconsistentes!!!",
                     "Não foi possível efetuar a gravação do questionário do CNPJ 77888999"}));
    EXPECT_EQ(interaction.messages().at(1).caption, QStringLiteral("Erro!"));
    EXPECT_EQ(readAll(path), QByteArray("old package"));
    EXPECT_EQ(outFiles().size(), 1); // no temporary file either
}

TEST(DeliveryExportFigures, KilobytesAndBaseName)
{
    // Whole kilobytes plus one, so the figure is never 0: 1023 / 1024 + 1 = 1, and an exact 1024
    // already gives 2.
    for (const auto& [bytes, kb] :
         QList<std::pair<qint64, qint64>>{{0, 1}, {100, 1}, {1023, 1}, {1024, 2}, {2048, 3}})
        EXPECT_EQ(DeliveryExport::kilobytes(bytes), kb) << bytes;
    // The name is the state, a fixed middle part, then root, branch and check digits: 12345678 +
    // 0001 + 95.
    const DeliveryExport::CompanyRow row{
        {"SGLUFUC", "SP"}, {"EMPRESA", "12345678"}, {"SEDE", "0001"}, {"DVCNPJ", "95"}};
    EXPECT_EQ(DeliveryExport::baseName(row), QStringLiteral("SPQOVXX2300-12345678000195"));
}

} // namespace

namespace
{

// What a package carries besides the encrypted copies, whose pages are
// encrypted afresh every time: the entry names, the JSON files and the header.
QList<QByteArray> plainEntries(const QString& package)
{
    // The trailer is cut off first, since it follows the zip and its tags change with the
    // encrypted copies.
    const QByteArray bytes = readAll(package);
    const ZipContents zip = readZip(bytes.left(bytes.size() - TCustomPacker::trailerSize));
    // The joined names come first, so an added, missing or reordered entry makes two packages
    // differ even when it is an encrypted one.
    QList<QByteArray> entries{zip.names.join(u'|').toUtf8()};
    for (int i = 0; i < zip.names.size(); ++i) {
        if (!zip.names[i].endsWith(QStringLiteral(".dat")))
            entries << zip.data[i];
    }
    return entries;
}

TEST_F(DeliveryExportTest, TheHistoryStaysOutOfThePackageAndSinceThePackageShowsOnlyLaterChanges)
{
    interaction.answer(out.path());
    ASSERT_EQ(run(company()).outcome, Outcome::Exported);
    // The reference taken before the store has a typed change in its history.
    const QList<QByteArray> withoutHistory = plainEntries(packagePath());

    SqlDatabase db;
    ASSERT_TRUE(StoreConnection::open(db, store.folder(), TempStore::password()));
    CompanyRecords records(db);
    // A change from nothing to 10, recorded directly in the history without touching the field in
    // its table, so the package's data should stay the same.
    HistoryEntry typed;
    typed.table = QStringLiteral("InfEmpc");
    typed.field = QStringLiteral("V0001");
    typed.after = QStringLiteral("10");
    ASSERT_TRUE(records.recordChanges(*CnpjRoot::parse(root), {typed}));

    interaction.answer(out.path());
    interaction.answerYes(); // the package of that name is replaced
    ASSERT_EQ(run(company()).outcome, Outcome::Exported);
    // Same names, JSON and header as before, although the history now holds a typed change and the
    // first delivery.
    EXPECT_EQ(plainEntries(packagePath()), withoutHistory);

    // Continues from the recorded value: the second change goes from 10 to 20 and comes after the
    // second package.
    typed.before = typed.after;
    typed.after = QStringLiteral("20");
    ASSERT_TRUE(records.recordChanges(*CnpjRoot::parse(root), {typed}));
    // Hides the fixture's company() from here on, so the exports that call it have to come before
    // this line.
    const CnpjRoot company = *CnpjRoot::parse(root);
    const auto since = records.history(company, CompanyRecords::HistorySpan::SincePackage);
    ASSERT_TRUE(since.has_value());
    // The change to 10 lies before the latest package and drops out; the change to 20 remains.
    ASSERT_EQ(since->size(), 1);
    EXPECT_EQ(since->first().after.toString(), QStringLiteral("20"));
    // The whole history keeps both packages and the change between them.
    const auto everything = records.history(company, CompanyRecords::HistorySpan::Everything);
    ASSERT_TRUE(everything.has_value());
    // Two packages and two changes, newest first: the change to 20, the second package, the change
    // to 10, the first package. That is why index 1 is a package; oldest first would put the
    // change to 10 there.
    ASSERT_EQ(everything->size(), 4);
    EXPECT_EQ(everything->at(1).kind, HistoryEntry::Kind::Package);
    EXPECT_EQ(everything->at(1).origin, QFileInfo(packagePath()).fileName());
    // The other company delivered nothing: everything of it is since.
    EXPECT_TRUE(
        records.history(*CnpjRoot::parse(otherRoot), CompanyRecords::HistorySpan::SincePackage)
            ->isEmpty());
}

} // namespace
