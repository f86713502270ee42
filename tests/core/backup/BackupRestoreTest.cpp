/*
 * Drives backups and restores against a temporary store and checks the result from the outside:
 * archive bytes, table rows, messages shown and result fields. The usual path fills companies,
 * takes snapshots, writes an archive, removes or alters the rows, restores and compares whole
 * snapshots, so an unexpected change in a compared table also fails. Questions are answered from a
 * queue that must be loaded before the call that asks them, in the order they are asked. Messages
 * from the preparation are cleared before the step under test, because later checks count messages
 * or read them by position. Damaged input is made by altering a good archive.
 */
#include "BackupFixture.h"
#include "FileBytes.h"
#include "StoreRows.h"
#include "TestRoots.h"
#include "WatchingInteraction.h"
#include "core/backup/BackupFiles.h"
#include "core/history/HistoryLines.h"
#include "formats/archive/TZLBArchive.h"
#include "formats/common/Clock.h"
#include "formats/table/TableJson.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <zlib.h>

namespace
{

using Outcome = TRestore::Outcome;

// Two distinct eight-digit roots let a test work on one company and show that the other is left
// alone.
const QString root = QStringLiteral("11222333");
const QString other = QStringLiteral("44555666");
// Closing message of a successful restore, also when some overwrite questions were answered No.
const QString restoredMessage = QStringLiteral("Cópia de segurança foi restaurada com sucesso.");

// The entry names as a reader of the format sees them, written from its
// description: footer, zlib registry, 532-byte records with a length-prefixed name.
QStringList entryNamesOf(const QByteArray& file)
{
    // The last 36 bytes are the footer, so the input must be a complete archive; anything shorter
    // would give a negative offset. The fields read from it are little-endian: checksum at 0,
    // entry count at 4, packed registry size at 12 and registry offset at 16.
    const qsizetype footer = file.size() - 36;
    const qint32 count = qFromLittleEndian<qint32>(file.constData() + footer + 4);
    const quint32 packed = qFromLittleEndian<quint32>(file.constData() + footer + 12);
    const quint32 offset = qFromLittleEndian<quint32>(file.constData() + footer + 16);
    EXPECT_EQ(file.at(footer + 20), 1);
    // The checksum covers everything before the footer, so the footer does not take part in its
    // own CRC.
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + footer),
              quint32(crc32(0, reinterpret_cast<const Bytef*>(file.constData()), uInt(footer))));
    // Records have a fixed size, so the count alone gives the inflated length: 15 entries need 15
    // * 532 = 7980 bytes. The size variable passes that capacity to zlib, and a registry inflating
    // to more makes uncompress return an error instead of writing past the buffer.
    QByteArray registry(qsizetype(count) * 532, '\0');
    uLongf size = uLongf(registry.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(registry.data()), &size,
                         reinterpret_cast<const Bytef*>(file.constData() + offset), packed),
              Z_OK);
    QStringList names;
    for (qint32 i = 0; i < count; ++i) {
        const char* record = registry.constData() + i * 532;
        // The first byte is the name's length, 17 for "BkpRstInfCadc.dat". It goes through
        // unsigned char because plain char may be signed, which would turn a length above 127 into
        // a negative number.
        names << QString::fromLatin1(record + 1, static_cast<unsigned char>(record[0]));
    }
    return names;
}

QStringList storeScratchFiles(const QString& folder)
{
    // Matches the table copies by their name prefix. An empty list after a run means that no copy
    // was left behind in the store's folder.
    return QDir(folder).entryList({QStringLiteral("BkpRst*")}, QDir::Files);
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class BackupRestoreTest : public BackupFixture
{
};

TEST_F(BackupRestoreTest, BackupDeleteRestoreBringsBackEveryFieldOfTheFiveTables)
{
    fill(root);
    // The second company is never put in the archive, so its snapshot shows whether the restore
    // touches rows outside the chosen root.
    fill(other);
    const Snapshot before = snapshot(root);
    const Snapshot otherBefore = snapshot(other);
    // Makes sure there are justifications to lose; with an empty table the later comparison would
    // prove nothing about them.
    ASSERT_EQ(before.value(QuestionnaireTables::InfJust).size(), 2);

    const QString archive = backUp(root);
    EXPECT_TRUE(QFileInfo::exists(archive));
    EXPECT_EQ(ui.last().caption, QStringLiteral("Informação!"));
    EXPECT_EQ(ui.last().text, QStringLiteral("Copia de segurança concluída com sucesso."));
    EXPECT_TRUE(storeScratchFiles(store.folder()).isEmpty());
    EXPECT_TRUE(QDir(store.root() + QStringLiteral("/TMP")).entryList(QDir::Files).isEmpty());

    // The rows have to be gone before the restore, otherwise equal snapshots could simply mean
    // that nothing happened. With the company absent no overwrite question is due, so no answers
    // are passed.
    remove(root);
    ui.clear();
    const TRestore::Result result = restore(archive, {root});
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_TRUE(result.restored);
    // Comparing with a filled optional fails both on false and on a missing value.
    EXPECT_EQ(result.companiesRegistered, std::optional<bool>(true));
    EXPECT_EQ(ui.texts(), QStringList{restoredMessage});
    ASSERT_EQ(result.companies.size(), 1);
    // Justifications are handled last here, although their entries stand before those of
    // InfRegc_Imp in the archive.
    EXPECT_EQ(result.companies.first().tables,
              QStringList({"InfCadc", "InfEmpc", "InfRegc", "InfRegc_Imp", "InfJust"}));
    EXPECT_EQ(snapshot(root), before);
    EXPECT_EQ(snapshot(other), otherBefore);
    EXPECT_TRUE(storeScratchFiles(store.folder()).isEmpty());
}

TEST_F(BackupRestoreTest, TheArchiveHoldsTheFifteenEntriesInOrderWithTheCopiesJson)
{
    fill(root);
    fill(other);
    const QString archive = backUp(root);
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each table contributes .dat, .json and .idx in that order, so the JSON of the table at
    // position n, counted from 0, is entry 3n + 1. The last table is spelled with a lower-case r,
    // and the comparison is case-sensitive.
    const QStringList expected{
        "BkpRstInfCadc.dat",     "BkpRstInfCadc.json",     "BkpRstInfCadc.idx",
        "BkpRstInfEmpc.dat",     "BkpRstInfEmpc.json",     "BkpRstInfEmpc.idx",
        "BkpRstInfRegc.dat",     "BkpRstInfRegc.json",     "BkpRstInfRegc.idx",
        "BkpRstInfJust.dat",     "BkpRstInfJust.json",     "BkpRstInfJust.idx",
        "BkpRstInfregc_Imp.dat", "BkpRstInfregc_Imp.json", "BkpRstInfregc_Imp.idx"};
    EXPECT_EQ(entryNamesOf(bytes), expected);

    // The JSON entries name their copy and hold only the company's rows.
    TZLBArchive reader;
    // An empty string from openArchive or readEntry means success; comparing with it prints the
    // error text when the call fails.
    ASSERT_EQ(reader.openArchive(archive), QString());
    QByteArray json;
    // Entries are counted from 0, so 1 is the registration's JSON, after its .dat at 0.
    ASSERT_EQ(reader.readEntry(1, json), QString());
    const TableJson::ReadResult cad =
        TableJson::fromBytes(json, QuestionnaireTables::schema(QStringLiteral("InfCadc"))->fields);
    EXPECT_EQ(cad.tableName, QStringLiteral("BkpRstInfCadc"));
    // Two companies are in the store but one was chosen, so a second row here would mean that the
    // copy was not filtered.
    ASSERT_EQ(cad.rows.size(), 1);
    EXPECT_EQ(cad.rows.first().at(1).toString(), root);
}

// The selection lists the archive's companies as the work read them, and the
// work tells how far it got before each chosen company and at the end.
TEST_F(BackupRestoreTest, TheChooserGetsTheArchivesCompaniesAndProgressCountsTheChosen)
{
    fill(root);
    fill(other);
    const QString archive = backUp(QStringList{root, other}, QStringLiteral("2023"));
    // Both companies leave the store, so the one that is not chosen must still be absent at the
    // end.
    remove(root);
    remove(other);
    ui.clear();
    // The archive's path is the answer to the file question and has to be queued before restore
    // runs.
    ui.answer(archive);
    QStringList listed;
    QList<std::pair<int, int>> steps;
    TRestore restoring = restorer();
    // The callback keeps a reference to the list, which therefore has to outlive the restore.
    restoring.setProgress([&steps](int done, int count) { steps.append({done, count}); });
    const TRestore::Result result =
        restoring.restore([&listed](const QList<CompanyRecords::CompanyRow>& archived) {
            for (const CompanyRecords::CompanyRow& company : archived)
                listed << company.value(QStringLiteral("EMPRESA"));
            // Picks the last of the two listed companies, so the chosen count differs from the
            // archived count. The empty case is handled apart because last() must not be called on
            // an empty list.
            return std::optional<QStringList>(archived.isEmpty() ? QStringList()
                                                                 : QStringList{listed.last()});
        });
    EXPECT_EQ(listed, QStringList({root, other}));
    EXPECT_EQ(result.outcome, Outcome::Done);
    ASSERT_EQ(result.companies.size(), 1);
    EXPECT_EQ(result.companies.first().root.text(), other);
    // The total is 1, the number chosen, not 2, the number in the archive: one call before the
    // company and one after it.
    EXPECT_EQ(steps, (QList<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(StoreRows::count(db(), QStringLiteral("InfCadc"), root), 0);
}

TEST_F(BackupRestoreTest, AnExistingArchiveIsReplacedOnlyAfterYes)
{
    fill(root);
    const QString archive = backUp(root);
    // Cutting the file to 10 bytes marks it. If it still has 10 bytes after No, it was not
    // touched; if it opens as an archive after Yes, it was written anew.
    QFile::resize(archive, 10);

    // The folder is asked for first and the overwrite question follows, so the answers are queued
    // in that order.
    ui.answer(destination.path());
    ui.answerNo();
    const TBackup::Result declined =
        newBackup().run([] { return std::optional<QList<CnpjRoot>>({cnpjRoot(root)}); });
    EXPECT_EQ(declined.outcome, TBackup::Outcome::Declined);
    EXPECT_EQ(
        ui.last().text,
        QStringLiteral("Já existe uma cópia de segurança na pasta ") +
            QDir::toNativeSeparators(destination.path()) +
            QStringLiteral(
                ". O prosseguimento desta cópia apagará o arquivo anterior. Deseja Continuar?"));
    // No is the preselected answer, so accepting the default keeps the earlier archive.
    EXPECT_EQ(ui.last().defaultAnswer, QStringLiteral("Não"));
    EXPECT_EQ(QFileInfo(archive).size(), 10);

    ui.answer(destination.path());
    ui.answerYes();
    EXPECT_EQ(
        newBackup().run([] { return std::optional<QList<CnpjRoot>>({cnpjRoot(root)}); }).outcome,
        TBackup::Outcome::Done);
    TZLBArchive reader;
    EXPECT_EQ(reader.openArchive(archive), QString());
    EXPECT_EQ(reader.entryCount(), 15);
    // Only the archive itself may remain in the destination; a temporary or renamed file beside it
    // would raise the count.
    EXPECT_EQ(QDir(destination.path()).entryList(QDir::Files).size(), 1);
}

// The question about an earlier archive comes before any table is copied.
TEST_F(BackupRestoreTest, TheArchiveOverwriteQuestionComesBeforeAnyTableCopy)
{
    fill(root);
    backUp(root);
    // The archive written above is still there in both rounds, since answering No in the first
    // leaves it in place.
    for (const bool replace : {false, true}) {
        WatchingInteraction watching;
        // The folder is examined while the question is showing. A check after the run could not
        // tell the order, because the copies are gone by then with either answer.
        watching.asked = [this] { EXPECT_TRUE(storeScratchFiles(store.folder()).isEmpty()); };
        watching.answer(destination.path());
        watching.answer(replace);
        const TBackup::Result result =
            TBackup(dm.storeFolder(), dm.tablePassword(), watching, store.root()).run([] {
                return std::optional<QList<CnpjRoot>>({cnpjRoot(root)});
            });
        EXPECT_EQ(result.outcome, replace ? TBackup::Outcome::Done : TBackup::Outcome::Declined);
        // All answers used up means that the overwrite question was really asked; otherwise the
        // check inside the callback might never have run.
        EXPECT_EQ(watching.pendingAnswers(), 0);
        EXPECT_TRUE(storeScratchFiles(store.folder()).isEmpty());
    }
}

TEST_F(BackupRestoreTest, AnArchiveOfAnotherYearIsRefusedBeforeTheSelection)
{
    // The rows carry 2022 while the backup is requested without naming a year, so the refusal has
    // to come from the year found in the archive.
    fill(root, QStringLiteral("2022"));
    const QString archive = backUp(root);
    remove(root);
    ui.clear();
    bool asked = false;
    ui.answer(archive);
    const TRestore::Result result = restorer().restore([&asked](const auto&) {
        // The chooser would select the company if it were called, so a refusal cannot be mistaken
        // for an empty selection.
        asked = true;
        return std::optional<QStringList>(QStringList{root});
    });
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_FALSE(asked);
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                  "Não é possível recuperar backup. Ano da pesquisa inválido!!\r Ano = 2022")});
    EXPECT_EQ(StoreRows::count(db(), QStringLiteral("InfCadc"), root), 0);
}

TEST_F(BackupRestoreTest, NoToTheOverwriteKeepsTheRegistrationAndFillsOnlyMissingTables)
{
    fill(root);
    const Snapshot before = snapshot(root);
    const QString archive = backUp(root);
    // Three kinds of difference are prepared: a changed registration, an emptied table and a
    // changed table. After No, only the emptied one may be filled from the archive.
    change(QStringLiteral("update InfCadc set RAZAO = 'Nova Razão' where EMPRESA = :p"));
    change(QStringLiteral("delete from InfEmpc where EMPRESA = :p"));
    change(QStringLiteral("update InfRegc set V0123 = 7 where EMPRESA = :p"));
    ui.clear();

    // The single false answers No to the overwrite question for the root.
    const TRestore::Result result = restore(archive, {root}, {false});
    EXPECT_EQ(result.outcome, Outcome::Done);
    // 29 is the length of the expected opening, with its final space and carriage return.
    EXPECT_EQ(ui.texts().first().left(29), QStringLiteral("Os dados referentes ao CNPJ \r"));
    EXPECT_EQ(ui.messages().first().defaultAnswer, QStringLiteral("Não"));
    // The question shows the full number: eight digits of the root, the suffix 0001 and the check
    // digits from the registration, 14 digits before formatting.
    EXPECT_TRUE(ui.texts().first().contains(Cnpj::format(
        before.value("InfCadc").first().value("EMPRESA").toString() + QStringLiteral("0001") +
        before.value("InfCadc").first().value("DVCNPJ").toString())));
    EXPECT_EQ(ui.last().text, restoredMessage);
    const Snapshot after = snapshot(root);
    EXPECT_EQ(after.value("InfCadc").first().value("RAZAO").toString(),
              QStringLiteral("Nova Razão"));
    // The table was empty for this company, so its archived rows come back although the answer was
    // No.
    EXPECT_EQ(after.value("InfEmpc"), before.value("InfEmpc"));
    // The edited value survives, because a table that still has rows for the company is not
    // refilled.
    EXPECT_EQ(after.value("InfRegc").first().value("V0123").toDouble(), 7.0);
    EXPECT_EQ(after.value("InfJust"), before.value("InfJust"));
}

TEST_F(BackupRestoreTest, YesToTheOverwriteReplacesEveryTable)
{
    fill(root);
    const Snapshot before = snapshot(root);
    const QString archive = backUp(root);
    change(QStringLiteral("update InfCadc set RAZAO = 'Nova Razão' where EMPRESA = :p"));
    // One of the two justifications stays behind. A restore that filled only empty tables would
    // leave the deleted one missing, so equality requires the whole table to be replaced.
    change(QStringLiteral("delete from InfJust where EMPRESA = :p and CODERRO = '101'"));
    EXPECT_EQ(restore(archive, {root}, {true}).outcome, Outcome::Done);
    EXPECT_EQ(snapshot(root), before);
}

// A damaged archive or an unusable JSON entry: the message, and no change.
TEST_F(BackupRestoreTest, AnUnusableArchiveEndsWithItsMessageAndChangesNothing)
{
    fill(root);
    const QString archive = backUp(root);
    // Makes the store differ from the archive, so that even a partial restore would show in the
    // comparison with the snapshot.
    change(QStringLiteral("delete from InfEmpc where EMPRESA = :p"));
    const Snapshot before = snapshot(root);
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    file.close();

    QByteArray flipped = original;
    // Flipping one bit changes the byte whatever its value was, and a CRC-32 detects every
    // single-bit error in the data it covers.
    flipped[100] = char(flipped[100] ^ 0x01);
    const QString damaged =
        QDir(destination.path()).filePath(QStringLiteral("BkpQovCom23_damaged.dat"));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(flipped);
    out.close();

    struct Case {
        QString archive;
        QString message;
    };
    // Four ways to be unusable: a checksum that does not match, a required entry left out, JSON
    // cut off inside a string, and JSON that is well formed but has "1,2,3" where a number
    // belongs. The last shows that values are checked as well as syntax.
    const QList<Case> cases{
        {damaged, QStringLiteral("The archive file appears to be corrupted")},
        {rebuilt(archive, QStringLiteral("BkpRstInfEmpc.json"), std::nullopt),
         QStringLiteral("A cópia de segurança está danificada: o arquivo BkpRstInfEmpc.json não "
                        "foi encontrado.")},
        {rebuilt(archive, QStringLiteral("BkpRstInfRegc.json"),
                 QByteArray("{ \"BkpRstInfRegc\":[{\"EMPRESA\":\"1")),
         QStringLiteral("A cópia de segurança está danificada: o arquivo BkpRstInfRegc.json não "
                        "pôde ser lido")},
        {rebuilt(
             archive, QStringLiteral("BkpRstInfEmpc.json"),
             QByteArray("{ \"BkpRstInfEmpc\":[{\"EMPRESA\":\"11222333\",\"V0001\":\"1,2,3\"}] }")),
         QStringLiteral("A cópia de segurança está danificada: o arquivo BkpRstInfEmpc.json não "
                        "pôde ser lido")},
    };
    for (const Case& c : cases) {
        ui.clear();
        // The company is registered, yet no overwrite answer is supplied: the archive has to be
        // rejected before that question is reached.
        const TRestore::Result result = restore(c.archive, {root});
        EXPECT_EQ(result.outcome, Outcome::Unreadable) << qPrintable(c.archive);
        // Exactly one message is allowed, so neither a question nor a second error may accompany
        // it.
        ASSERT_EQ(ui.messages().size(), 1) << qPrintable(ui.texts().join(u'|'));
        EXPECT_EQ(ui.last().caption, QStringLiteral("Erro!"));
        // Only the beginning is compared, which leaves room for details after the fixed text.
        EXPECT_TRUE(ui.last().text.startsWith(c.message)) << qPrintable(ui.last().text);
        EXPECT_EQ(snapshot(root), before);
    }
}

// Registration keys that no stored company can hold (they name its files
// later on): that company is refused as damaged and nothing of it is written;
// the other companies of the archive and of the store go on as usual.
TEST_F(BackupRestoreTest, ACompanyWithDamagedKeysIsNeitherRestoredNorImported)
{
    // Stored here but absent from every archive, so it must come through each case unchanged.
    const QString third = QStringLiteral("77888999");
    QMap<QString, QString> archives; // year -> archive of root and other
    for (const QString year : {"2022", "2023"}) {
        fill(root, year);
        fill(other, year);
        archives.insert(year, backUp(QStringList{root, other}, year));
        // The archives now hold the only copies, so in the cases below both companies count as new
        // and no overwrite question arises.
        remove(root);
        remove(other);
    }
    fill(third);
    const Snapshot thirdBefore = snapshot(third);

    struct Case {
        const char* field;
        QString value; // "%1": the archive's year
    };
    // Each value breaks one rule of its field: roots with path parts or with 7 or 9 digits instead
    // of 8, a suffix of three digits or with a trailing slash, check digits that are not digits or
    // are empty, and a state that does not exist. "0%1" becomes "02023" for a restore, equal to
    // the right year as a number but not as text.
    const QList<Case> cases{
        {"EMPRESA", "../../x"}, {"EMPRESA", "/tmp/4455566"},
        {"EMPRESA", "4455566"}, {"EMPRESA", "445556660"},
        {"SEDE", "001"},        {"SEDE", "0001/"},
        {"DVCNPJ", "4a"},       {"DVCNPJ", ""},
        {"ANOPESQ", "0%1"},     {"SGLUFUC", "XX"},
        {"SGLUFUC", ".."},
    };
    for (const Case& c : cases) {
        for (const bool importing : {false, true}) {
            // A restore takes this year's archive and an import last year's; the wrong one would
            // be rejected for its year before the damaged key mattered.
            const QString year = importing ? QStringLiteral("2022") : QStringLiteral("2023");
            const QString field = QString::fromLatin1(c.field);
            // arg is called only on a value with a place marker, since Qt prints a warning when
            // there is none to replace.
            const QString value = c.value.contains(u'%') ? c.value.arg(year) : c.value;
            const QString crafted = withRegistration(archives.value(year), other, field, value);
            // A damaged EMPRESA is itself the name the company goes by in the selection and in the
            // message. With SEDE=001 the company is still 44555666; with EMPRESA=4455566 it is
            // 4455566.
            const QString damagedRoot = field == QStringLiteral("EMPRESA") ? value : other;
            const std::string label =
                (field + u'=' + value).toStdString() + (importing ? " import" : "");
            ui.clear();
            const TRestore::Result result = importing ? importPrevious(crafted, {root, damagedRoot})
                                                      : restore(crafted, {root, damagedRoot});
            // Refusing one company does not fail the run; the refused root is reported in the
            // damaged list instead.
            EXPECT_EQ(result.outcome, Outcome::Done) << label;
            EXPECT_EQ(result.damaged, QStringList{damagedRoot}) << label;
            EXPECT_TRUE(ui.texts().contains(
                QStringLiteral("A cópia de segurança está danificada: o arquivo BkpRstInfCadc.json "
                               "traz o campo %1 inválido na empresa \"%2\", que não foi %3.")
                    .arg(field, damagedRoot,
                         importing ? QStringLiteral("importada") : QStringLiteral("restaurada"))))
                << label << ": " << qPrintable(ui.texts().join(u'|'));
            ASSERT_EQ(result.companies.size(), 1) << label;
            EXPECT_EQ(result.companies.first().root.text(), root) << label;
            // Looks under the real root and under the damaged key, because a stray row could have
            // been written with either.
            for (const QString& absent : {other, damagedRoot}) {
                for (const Rows& rows : snapshot(absent))
                    EXPECT_TRUE(rows.isEmpty()) << label;
            }
            EXPECT_EQ(snapshot(third), thirdBefore) << label;
            // The root was restored in this round and must be new again for the next, or an
            // unanswered overwrite question would appear.
            remove(root);
        }
    }
}

// A failure at any step of a company's restore leaves the store as it was,
// the justifications (the last step) included.
TEST_F(BackupRestoreTest, AFailureInAnyPassLeavesTheStoreAsItWas)
{
    fill(root);
    const QString archive = backUp(root);
    // All five tables are made to differ from the archive, so a delete or insert that is not
    // undone shows up in whichever table it happened.
    change(QStringLiteral("update InfCadc set RAZAO = 'Nova Razão' where EMPRESA = :p"));
    change(QStringLiteral("update InfEmpc set V0001 = 1 where EMPRESA = :p"));
    change(QStringLiteral("update InfRegc set V0123 = 7 where EMPRESA = :p"));
    change(QStringLiteral("update InfRegc_Imp set V0123 = 8 where EMPRESA = :p"));
    change(QStringLiteral("update InfJust set JUSTERRO = 'Nova' where EMPRESA = :p"));
    const Snapshot before = snapshot(root);
    // The two regional tables share one message, so the table name in the failure output tells
    // which pass was running.
    const QList<std::pair<QString, QString>> passes{
        {"InfCadc", "Não foi possível abrir a tabela de informações cadastrais"},
        {"InfEmpc", "Não foi possível abrir a tabela de informações econômicas"},
        {"InfRegc", "Não foi possível abrir a tabela de informações regionais"},
        {"InfRegc_Imp", "Não foi possível abrir a tabela de informações regionais"},
        {"InfJust", "Não foi possível abrir a tabela de justificativas"},
    };
    for (const auto& [table, message] : passes) {
        // Makes the first insert into the chosen table fail, after the passes before it have
        // already written. The name appears both as schema and as table because each table sits in
        // a database of its own name, and SQLite requires a trigger of that schema to be on a
        // table in it.
        ASSERT_TRUE(db().exec(QStringLiteral("CREATE TRIGGER %1.falha BEFORE INSERT ON %1 "
                                             "BEGIN SELECT RAISE(ABORT, 'falha'); END")
                                  .arg(table)));
        ui.clear();
        const TRestore::Result result = restore(archive, {root}, {true});
        EXPECT_EQ(result.outcome, Outcome::Failed) << qPrintable(table);
        EXPECT_FALSE(result.restored) << qPrintable(table);
        EXPECT_EQ(ui.last().text, message) << qPrintable(table);
        EXPECT_EQ(snapshot(root), before) << qPrintable(table);
        // The trigger has to go before the next round; left in place, it would stop the run at
        // this table again and the later pass would not be reached.
        ASSERT_TRUE(db().exec(QStringLiteral("DROP TRIGGER %1.falha").arg(table)));
    }
}

// The registration row a restore or an import writes is normalized and
// marked for the critique, whether the company was new or overwritten: an
// archive with the address as typed (lower case, no codes) and no mark.
TEST_F(BackupRestoreTest, AWrittenRegistrationHasItsAddressNormalizedAndTheErrorMark)
{
    // Both codes and the mark are emptied, so finding them filled afterwards shows that the write
    // produced them and did not copy them.
    const QList<std::pair<const char*, QString>> typed{
        {"SGLUFEMP", "sp"}, {"CODUFEMP", ""},  {"NMUNEMP", "são paulo"},
        {"CODMUNEMP", ""},  {"MARCAERRO", ""}, {"DESC_LOG_EMP", "ACESSO"}};
    struct Case {
        const char* name;
        bool importing;
        bool registered; // then overwritten
    };
    const QList<Case> cases{{"restore, new", false, false},
                            {"restore, overwritten", false, true},
                            {"import, new", true, false},
                            {"import, overwritten", true, true}};
    for (const Case& c : cases) {
        const QString year = c.importing ? QStringLiteral("2022") : QStringLiteral("2023");
        fill(root, year);
        QString archive = movedAside(backUp(root, year));
        // Each call starts from the archive returned by the previous one, so the six changes add
        // up in a single registration.
        for (const auto& [field, value] : typed)
            archive = withRegistration(archive, root, QString::fromLatin1(field), value);
        remove(root);
        // The overwritten variants need a company of the current year in the store, also for an
        // import, whose archive is from 2022.
        if (c.registered)
            fill(root);
        ui.clear();
        // One Yes when the company is registered and none otherwise, since a new company raises no
        // question.
        const QList<bool> answers = c.registered ? QList<bool>{true} : QList<bool>{};
        const TRestore::Result result = c.importing ? importPrevious(archive, {root}, answers)
                                                    : restore(archive, {root}, answers);
        EXPECT_EQ(result.outcome, Outcome::Done) << c.name;
        const QVariantMap cad = StoreRows::first(db(), QStringLiteral("InfCadc"), root);
        EXPECT_EQ(cad.value("SGLUFEMP").toString(), QStringLiteral("SP")) << c.name;
        // The archived code was empty, so 35 comes from looking up the state "sp"; 50308 below
        // likewise comes from the municipality's name.
        EXPECT_EQ(cad.value("CODUFEMP").toString(), QStringLiteral("35")) << c.name;
        EXPECT_EQ(cad.value("NMUNEMP").toString(), QStringLiteral("São Paulo")) << c.name;
        EXPECT_EQ(cad.value("CODMUNEMP").toString(), QStringLiteral("50308")) << c.name;
        EXPECT_EQ(cad.value("DESC_LOG_EMP").toString(), QStringLiteral("Acesso")) << c.name;
        EXPECT_EQ(cad.value("MARCAERRO").toString(), QStringLiteral("E")) << c.name;
        remove(root);
    }
}

// Every overwrite question is asked before anything is written: the store, as
// it stands when each question shows, is the store as it was.
TEST_F(BackupRestoreTest, EveryOverwriteQuestionComesBeforeAnyWrite)
{
    fill(root);
    fill(other);
    const QString archive = backUp(QStringList{root, other}, QStringLiteral("2023"));
    // Changed after the backup, so that the store and the archive differ and a write made too
    // early would be visible.
    for (const QString& company : {root, other})
        change(QStringLiteral("update InfCadc set RAZAO = 'Nova Razão' where EMPRESA = :p"),
               company);
    const QList<Snapshot> before{snapshot(root), snapshot(other)};

    WatchingInteraction watching;
    int questions = 0;
    // Runs while a question is showing and compares both companies each time. The second call
    // matters most: the first Yes has been given by then and must not have written anything yet.
    watching.asked = [&] {
        ++questions;
        EXPECT_EQ((QList<Snapshot>{snapshot(root), snapshot(other)}), before) << questions;
    };
    watching.answer(archive);
    watching.answerYes();
    watching.answerYes();
    const TRestore::Result result =
        TRestore(records, dm.storeFolder(), watching).restore(chosen({root, other}));
    EXPECT_EQ(result.outcome, Outcome::Done);
    // Three answers were queued but two calls are counted: choosing the archive file does not
    // trigger the callback.
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(watching.pendingAnswers(), 0);
    // Shows that the restore did write in the end; without this, an unchanged store at each
    // question would prove little.
    EXPECT_NE(snapshot(root), before.first());
    EXPECT_EQ(watching.last().text, restoredMessage);
}

// A restore of several companies copies a company's justifications when its
// store has none and any company of the run is new, wherever that company
// stands in the archive; with no new company they stay out. An overwritten
// company's justifications are replaced.
TEST_F(BackupRestoreTest, JustificationsOfAnArchiveWithSeveralCompaniesFollowTheWholeRun)
{
    using namespace QuestionnaireTables;
    struct Case {
        const char* name;
        bool rootFirst;      // the archive's order
        bool otherNew;       // the other company is not in the store
        bool overwriteRoot;  // Yes for the root
        bool justifications; // the root's store has them before the restore
        bool copied;         // the root ends with the archive's justifications
    };
    // In the first two cases the root has no justifications and the other company is new, standing
    // after or before it, so they are copied. In the third nobody is new and the root stays
    // without any. The fourth replaces its own on Yes, and the fifth keeps its own on No even
    // though the other company is new.
    const QList<Case> cases{
        {"new company after", true, true, false, false, true},
        {"new company before", false, true, false, false, true},
        {"no new company", true, false, false, false, false},
        {"overwritten, kept justifications replaced", true, false, true, true, true},
        {"kept, own justifications stay", true, true, false, true, false},
    };
    for (const Case& c : cases) {
        // The order of filling is what varies; the backup below is given the same list in every
        // case.
        for (const QString& company :
             c.rootFirst ? QStringList{root, other} : QStringList{other, root})
            fill(company);
        // Must be read before the delete below, as it is the expected content when the
        // justifications are copied.
        const Rows archived = snapshot(root).value(InfJust);
        const QString archive =
            movedAside(backUp(QStringList{root, other}, QStringLiteral("2023")));
        change(QStringLiteral("delete from InfJust where EMPRESA = :p"));
        // The code 999 and its text tell the store's own row apart from the archived ones.
        if (c.justifications)
            change(QStringLiteral("insert into InfJust (ANOPESQ, EMPRESA, CODERRO, JUSTERRO) "
                                  "values ('2023', :p, '999', 'Própria')"));
        // Expected content when nothing is copied; it is empty in the cases without own
        // justifications.
        const Rows own = snapshot(root).value(InfJust);
        if (c.otherNew)
            remove(other);

        // The overwrite questions, in the archive's order, for the registered companies.
        QList<bool> answers;
        // One answer for each registered company. The third case gives {false, false}, the fourth
        // {true, false}, and the first only {false}, because its other company is new.
        for (const bool isRoot :
             c.rootFirst ? QList<bool>{true, false} : QList<bool>{false, true}) {
            if (isRoot)
                answers << c.overwriteRoot;
            else if (!c.otherNew)
                answers << false;
        }
        ui.clear();
        EXPECT_EQ(restore(archive, {root, other}, answers).outcome, Outcome::Done) << c.name;
        EXPECT_EQ(snapshot(root).value(InfJust), c.copied ? archived : own) << c.name;
        // Both companies leave the store, so that the next case decides the filling order afresh.
        remove(root);
        remove(other);
    }
}

// Tests the normalization directly on a row in memory, without a backup or a restore, using the
// reference names that come with an opened store.
TEST(AddressNormalizationTest, NamesTakeTheReferenceSpellingAndCodes)
{
    TempStore store;
    ScriptedInteraction ui;
    TDmquestionario dm(ui);
    ASSERT_TRUE(dm.openStore(store.folder(), TempStore::password()).connected);
    const CompanyRecords records = dm.companyRecords();
    AddressNormalization normalization(records, ui);

    // The first four fields are the typed input; those starting with want are the expected result,
    // where an empty string means that the field was cleared.
    struct Case {
        QString uf, municipality, street, district;
        QString wantUf, wantUfCode, wantMunicipality, wantCode, wantStreet, wantDistrict;
    };
    // An unknown name is cleared together with its code. The unknown municipality keeps its state,
    // and its district "Centro" stays, while "Distrito Nenhum" is dropped for São Paulo. An
    // unknown state also clears a municipality that would otherwise be found, but the street is
    // still matched on its own.
    const QList<Case> cases{
        {"sp", "são paulo", "acesso", "água rasa", "SP", "35", "São Paulo", "50308", "Acesso",
         "Água Rasa"},
        {"SP", "SÃO PAULO", "ACESSO", "Distrito Nenhum", "SP", "35", "São Paulo", "50308", "Acesso",
         ""},
        {"sp", "Cidade Que Não Existe", "Beco Nenhum", "Centro", "SP", "35", "", "", "", "Centro"},
        {"xx", "São Paulo", "Acesso", "", "", "", "", "", "Acesso", ""},
    };
    for (const Case& c : cases) {
        // The neighbourhood and the second address are the same in every case, so differences in
        // the result come from the first address alone.
        QVariantMap row{{"SGLUFEMP", c.uf},          {"NMUNEMP", c.municipality},
                        {"DESC_LOG_EMP", c.street},  {"NDISTREMP", c.district},
                        {"BAIRROEMP", "Bela Vista"}, {"SGLUFUC", "rj"},
                        {"NMUNUC", "niterói"}};
        normalization.apply(row);
        const QString where = c.uf + u'/' + c.municipality;
        EXPECT_EQ(row.value("SGLUFEMP").toString(), c.wantUf) << qPrintable(where);
        EXPECT_EQ(row.value("CODUFEMP").toString(), c.wantUfCode) << qPrintable(where);
        EXPECT_EQ(row.value("NMUNEMP").toString(), c.wantMunicipality) << qPrintable(where);
        EXPECT_EQ(row.value("CODMUNEMP").toString(), c.wantCode) << qPrintable(where);
        EXPECT_EQ(row.value("DESC_LOG_EMP").toString(), c.wantStreet) << qPrintable(where);
        EXPECT_EQ(row.value("NDISTREMP").toString(), c.wantDistrict) << qPrintable(where);
        // São Paulo's neighbourhoods carry codes: one without a code is chosen again.
        EXPECT_EQ(row.value("BAIRROEMP").toString(),
                  c.wantCode == "50308" ? QString() : QStringLiteral("Bela Vista"))
            << qPrintable(where);
        // The second address is normalized independently: it comes out right even when the first
        // has an unknown state.
        EXPECT_EQ(row.value("SGLUFUC").toString(), QStringLiteral("RJ"));
        EXPECT_EQ(row.value("NMUNUC").toString(), QStringLiteral("Niterói"));
        // The row starts without this field, and the mark is set even when every name was found.
        EXPECT_EQ(row.value("MARCAERRO").toString(), QStringLiteral("E"));
    }
}

} // namespace

namespace
{

// Returns the whole history of a company, or an empty list when it cannot be read, so a failed
// read shows up as a wrong count in the caller. The company must be a valid root, because the
// parsed result is dereferenced directly.
QList<HistoryEntry> historyOf(CompanyRecords& records, const QString& company)
{
    return records.history(*CnpjRoot::parse(company), CompanyRecords::HistorySpan::Everything)
        .value_or(QList<HistoryEntry>{});
}

TEST_F(BackupRestoreTest, TheHistoryStaysOutOfTheArchiveAndARestoreLeavesOneRowNamingIt)
{
    fill(root);
    // Holds the time still for both backups, so that a difference between their bytes cannot come
    // from the clock.
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 14), QTime(8, 0, 0)); });
    const QString archive = backUp(root);
    const QByteArray withoutHistory = readAll(archive);
    // The second backup goes to the same name; with the first file gone it raises no overwrite
    // question.
    ASSERT_TRUE(QFile::remove(archive));

    HistoryEntry typed;
    typed.table = QuestionnaireTables::InfEmpc;
    typed.field = QStringLiteral("V0001");
    typed.after = QStringLiteral("12");
    // The same change is recorded twice and counts as two rows, which the total of three below
    // relies on.
    ASSERT_TRUE(records.recordChanges(*CnpjRoot::parse(root), {typed, typed}));
    // Byte equality shows that the recorded changes left no trace in the archive, neither as an
    // entry nor as a value.
    EXPECT_EQ(readAll(backUp(root)), withoutHistory);
    // Takes the fixed time away again; the source is set through a static call and would otherwise
    // stay in force beyond this test.
    Clock::setSource({});

    remove(root);
    ui.clear();
    ASSERT_EQ(restore(archive, {root}).outcome, Outcome::Done);
    const QList<HistoryEntry> entries = historyOf(records, root);
    // The earlier rows are the store's own: a restore adds to them.
    ASSERT_EQ(entries.size(), 3);
    // The newest entry comes first, so the restore stands ahead of the two earlier changes.
    EXPECT_EQ(entries.first().kind, HistoryEntry::Kind::Restore);
    EXPECT_EQ(entries.first().origin, QFileInfo(archive).fileName());
    // The row stands for the whole restore, so it names no single field.
    EXPECT_TRUE(entries.first().field.isEmpty());
    EXPECT_EQ(HistoryLines::describe(entries.first()).item,
              QStringLiteral("Restauração da cópia de segurança BkpQovCom23_11222333.dat"));
}

} // namespace
