/*
 * Gives backup and restore tests a temporary store, a destination folder and scripted answers in
 * place of a user. A test usually fills companies, takes a snapshot, backs up, removes or changes
 * rows, restores and compares snapshots. The workflows take their answers from the shared ui, so a
 * helper queues them before it starts the run. Other helpers derive altered archives under new
 * names, leaving the path of the archive they came from free or untouched as the test needs.
 */
#pragma once

#include "CraftedBackups.h"
#include "ScriptedInteraction.h"
#include "StoreRows.h"
#include "TempStore.h"
#include "TestRoots.h"
#include "core/backup/AddressNormalization.h"
#include "core/backup/TBackup.h"
#include "core/backup/TRestore.h"
#include "core/session/TDmquestionario.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A store with fully filled companies, backed up and restored through the workflows.
class BackupFixture : public ::testing::Test
{
protected:
    using Rows = QList<QVariantMap>;
    using Snapshot = QMap<QString, Rows>; // table -> the company's rows in key order

    // A fatal failure here keeps the test body from running. The store must be open before db() or
    // the workflows are used.
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        ASSERT_TRUE(destination.isValid());
        ASSERT_TRUE(dm.openStore(store.folder(), TempStore::password()).connected);
    }

    SqlDatabase& db() { return dm.companyRecords().connection(); }

    // Every field of the five tables: texts with accents, quotes and
    // backslashes, nulls, zeros, decimals; the address normalized already, so
    // that a restore brings back exactly what was there.
    void fill(const QString& root, const QString& year = QStringLiteral("2023"),
              const QString& suffix = QStringLiteral("0001"), const QVariantMap& given = {})
    {
        using namespace QuestionnaireTables;
        // Root (8 digits), suffix (4) and check digits (2) make the full number, so mid(12) below
        // yields just the check digits.
        const QString cnpj = root + suffix + Cnpj::checkDigits(root + suffix);
        QVariantMap fixed{{QStringLiteral("ANOPESQ"), year},
                          {QStringLiteral("EMPRESA"), root},
                          {QStringLiteral("SEDE"), suffix},
                          {QStringLiteral("DVCNPJ"), cnpj.mid(12)},
                          {QStringLiteral("SGLUFEMP"), QStringLiteral("SP")},
                          {QStringLiteral("CODUFEMP"), QStringLiteral("35")},
                          {QStringLiteral("NMUNEMP"), QStringLiteral("São Paulo")},
                          {QStringLiteral("CODMUNEMP"), QStringLiteral("50308")},
                          {QStringLiteral("NDISTREMP"), QStringLiteral("Água Rasa")},
                          {QStringLiteral("DESC_LOG_EMP"), QStringLiteral("Acesso")},
                          {QStringLiteral("SGLUFUC"), QStringLiteral("RJ")},
                          {QStringLiteral("NMUNUC"), QStringLiteral("Niterói")},
                          {QStringLiteral("DESC_LOG_UC"), QStringLiteral("Acesso")},
                          {QStringLiteral("MARCAERRO"), QStringLiteral("E")}};
        // The caller's values replace the defaults above. A different EMPRESA should come through
        // root instead, since the address step at the end looks the row up by root.
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            fixed.insert(it.key(), it.value());
        // One map serves all the tables, because insert reads only the fields a table has. InfJust
        // gets two rows, with CODERRO 101 and 102, so that a company with several rows in one
        // table is covered too; that CODERRO wins over one passed in given.
        for (const QString& table : companyTables()) {
            const int rows = table == InfJust ? 2 : 1;
            for (int r = 0; r < rows; ++r) {
                QVariantMap values = fixed;
                if (table == InfJust)
                    values.insert(QStringLiteral("CODERRO"), QStringLiteral("%1").arg(101 + r));
                ASSERT_TRUE(insert(*schema(table), values))
                    << qPrintable(table) << ' ' << qPrintable(db().lastError());
            }
        }
        normalizeAddress(root);
    }

    // The registration row as a restore writes it: its address normalized.
    void normalizeAddress(const QString& root)
    {
        // Reads the stored row back, normalizes it in memory and writes only the address fields.
        // The update matches on EMPRESA alone, so if the root has several registration rows they
        // all receive this one's address.
        QVariantMap row = StoreRows::first(db(), QuestionnaireTables::InfCadc, root);
        AddressNormalization(records, ui).apply(row);
        QStringList assignments;
        // Each field name doubles as its parameter name, as in "NMUNEMP = :NMUNEMP", so the
        // binding loop below needs no separate list.
        for (const QString& field : AddressNormalization::fields())
            assignments << field + QStringLiteral(" = :") + field;
        SqlStatement update =
            db().prepare(QStringLiteral("update InfCadc set %1 where EMPRESA = :p")
                             .arg(assignments.join(QStringLiteral(", "))));
        for (const QString& field : AddressNormalization::fields())
            update.bind(field, row.value(field));
        update.bind(QStringLiteral("p"), root);
        ASSERT_TRUE(update.run()) << qPrintable(db().lastError());
    }

    // Builds the statement from the schema, with parameters :p0, :p1 and so on by field position.
    // Names in given must match the schema's spelling exactly, as map keys are case-sensitive;
    // names the table lacks are ignored. Returns false on failure and leaves the reporting to the
    // caller.
    bool insert(const TableSchema& schema, const QVariantMap& given)
    {
        QStringList parameters;
        for (int i = 0; i < schema.fields.size(); ++i)
            parameters << QStringLiteral(":p%1").arg(i);
        SqlStatement statement = db().prepare(
            QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(schema.name, schema.fieldNames().join(u','), parameters.join(u',')));
        for (int i = 0; i < schema.fields.size(); ++i) {
            const FieldDef& field = schema.fields.at(i);
            QVariant value;
            // A given value is taken even at a position that would otherwise stay null.
            if (given.contains(field.name)) {
                value = given.value(field.name);
            } else if (i % 7 != 3) { // some fields stay null
                // The position decides the value, so each run fills the same data. Fields 3, 10
                // and 17 stay null; a number at 5 or 12 is zero, one at 2 is 1234.75; integers
                // alternate between 0 and 1. Texts are cut to the field's size.
                switch (field.type) {
                case FieldType::Text:
                    value = QStringLiteral("Ação \"%1\" é \\ ç").arg(i).left(field.size);
                    break;
                case FieldType::Number:
                    value = i % 7 == 5 ? 0.0 : 1234.5 + i * 0.125;
                    break;
                case FieldType::Integer:
                    value = i % 2;
                    break;
                }
            }
            statement.bind(QStringLiteral("p%1").arg(i), value);
        }
        return bool(statement.run());
    }

    // Reads the company's rows from each table in rowid order. A removed company still has an
    // entry per table, holding an empty list, so compare with that and not with an empty map.
    Snapshot snapshot(const QString& root)
    {
        Snapshot tables;
        for (const QString& table : QuestionnaireTables::companyTables()) {
            Rows rows;
            readRows(
                db(),
                QStringLiteral("select * from %1 where EMPRESA = :p order by rowid").arg(table),
                {{QStringLiteral("p"), root}}, [&rows](const SqlStatement& row) {
                    QVariantMap values;
                    // Upper-case names let a test look fields up by one spelling, however the
                    // table declares them.
                    for (int c = 0; c < row.columnCount(); ++c)
                        values.insert(row.columnName(c).toUpper(), row.value(c));
                    rows << values;
                });
            tables.insert(table, rows);
        }
        return tables;
    }

    // A statement over the rows of the company bound to :p.
    void change(const QString& sql, const QString& root = QStringLiteral("11222333"))
    {
        // The SQL must contain :p. Only the run is checked: a statement that matches no row passes
        // as well.
        SqlStatement statement = db().prepare(sql);
        statement.bind(QStringLiteral("p"), root);
        ASSERT_TRUE(statement.run()) << qPrintable(sql);
    }

    // Clears the company from the store only; its archives in the destination folder stay, ready
    // to be restored.
    void remove(const QString& root)
    {
        for (const QString& table : QuestionnaireTables::companyTables()) {
            SqlStatement statement =
                db().prepare(QStringLiteral("delete from %1 where EMPRESA = :p").arg(table));
            statement.bind(QStringLiteral("p"), root);
            ASSERT_TRUE(statement.run());
        }
    }

    // The archive of the root in the destination folder.
    QString backUp(const QString& root, const QString& year = QStringLiteral("2023"))
    {
        return backUp(QStringList{root}, year);
    }

    // One archive of several companies, named after the first.
    QString backUp(const QStringList& roots, const QString& year)
    {
        // The folder answer has to be queued before run asks for it.
        ui.answer(destination.path());
        TBackup backup = newBackup();
        backup.setSurveyYear(year);
        const TBackup::Result result = backup.run([&roots] {
            QList<CnpjRoot> chosen;
            for (const QString& root : roots)
                chosen << cnpjRoot(root);
            return std::optional<QList<CnpjRoot>>(chosen);
        });
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. A failed
        // backup therefore still returns a path, and the test goes on. For 2023 and root 11222333
        // the name is BkpQovCom23_11222333.dat, so roots must not be empty.
        EXPECT_EQ(result.outcome, TBackup::Outcome::Done) << qPrintable(ui.texts().join(u'|'));
        return QDir(destination.path())
            .filePath(QStringLiteral("BkpQovCom") + year.mid(2) + u'_' + roots.first() +
                      QStringLiteral(".dat"));
    }

    // An archive of the same entries, one of them changed, or left out when
    // content is nothing.
    QString rebuilt(const QString& archive, const QString& entry,
                    const std::optional<QByteArray>& content)
    {
        const QString path = nextCrafted(archive);
        EXPECT_TRUE(CraftedBackups::rebuild(archive, path, entry, content));
        return path;
    }

    // The archive with one field of a company's registration row changed.
    QString withRegistration(const QString& archive, const QString& root, const QString& field,
                             const QString& value)
    {
        const QString path = nextCrafted(archive);
        EXPECT_TRUE(CraftedBackups::withRegistration(archive, path, root, field, value));
        return path;
    }

    // The archive under a new name, so that the next backup of the company does not meet it.
    QString movedAside(const QString& archive)
    {
        // A rename, not a copy: the old path is free afterwards, and the caller must use the
        // returned one.
        const QString path = nextCrafted(archive);
        EXPECT_TRUE(QFile::rename(archive, path));
        return path;
    }

    // A new archive name of the same year.
    QString nextCrafted(const QString& archive)
    {
        // The prefix BkpQovCom has 9 characters, so mid(9, 2) picks the two year digits:
        // BkpQovCom23_11222333.dat gives BkpQovCom23_crafted1.dat. A crafted name keeps them in
        // the same place, so crafted archives can be altered again. The counter keeps names apart
        // within a test.
        return QDir(destination.path())
            .filePath(QStringLiteral("BkpQovCom%1_crafted%2.dat")
                          .arg(QFileInfo(archive).fileName().mid(9, 2))
                          .arg(++crafted));
    }

    // Answers after the file: the overwrite questions, in order.
    TRestore::Result restore(const QString& archive, const QStringList& roots,
                             const QList<bool>& answers = {})
    {
        // The archive path is queued first, then the yes or no answers.
        ui.answer(archive);
        for (bool answer : answers)
            ui.answer(answer);
        return restorer().restore(chosen(roots));
    }

    TRestore::Result importPrevious(const QString& archive, const QStringList& roots,
                                    const QList<bool>& answers = {})
    {
        // Same order of answers as in restore; only the workflow called differs.
        ui.answer(archive);
        for (bool answer : answers)
            ui.answer(answer);
        return restorer().importPrevious(chosen(roots));
    }

    // A backup is handed the store's folder and password, while a restore works through the
    // fixture's own records. Both share ui, so one script can cover a backup followed by a
    // restore.
    TBackup newBackup() { return TBackup(dm.storeFolder(), dm.tablePassword(), ui, store.root()); }
    TRestore restorer() { return TRestore(records, dm.storeFolder(), ui); }

    // The roots, whatever the archive lists.
    static TRestore::Chooser chosen(const QStringList& roots)
    {
        // Roots are captured by value because the chooser is called after this function has
        // returned. The archive's list is ignored, which lets a test ask for a company the archive
        // does not hold.
        return [roots](const QList<CompanyRecords::CompanyRow>&) {
            return std::optional<QStringList>(roots);
        };
    }

    // The order of the members matters: dm is built from ui, and records from dm. Destruction runs
    // backwards, so records and dm are gone before the temporary folders are removed.
    TempStore store;
    QTemporaryDir destination;
    int crafted = 0;
    ScriptedInteraction ui;
    TDmquestionario dm{ui};
    // Taken at construction, before SetUp opens the store.
    CompanyRecords records = dm.companyRecords();
};
