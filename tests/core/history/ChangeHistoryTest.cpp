/*
 * Checks the history a company keeps in InfHist: typed values, justifications and events such as
 * packages each leave a row, read back newest first. The fixture opens a company, saves what
 * opening computed and empties the history, so a test finds only the rows it caused. Values pass
 * through a data set and saveEditedRows(), which stores the value and its history row together or
 * not at all. Results are read through the history, through the lines made for display, and
 * straight from the stored tables, the last showing what really was written.
 */
#include "../store/StoreFixture.h"
#include "StoreRows.h"
#include "core/history/HistoryLines.h"
#include "core/history/HistoryUndo.h"
#include "formats/common/Clock.h"
#include "formats/table/QuestionnaireTables.h"

#include <QFile>

namespace
{

const QString root = QStringLiteral("11222333");
const QString neighbour = QStringLiteral("44555666");

// The parse result is dereferenced unchecked, so only well-formed roots may be passed.
CnpjRoot company(const QString& text = root)
{
    return *CnpjRoot::parse(text);
}

// A trigger that refuses the statement, as a full disk or a read-only folder would.
void refuse(SqlDatabase& db, const QString& what, const QString& table)
{
    // With "update" and "InfEmpc" this creates refuse_InfEmpc, firing before each update of
    // InfEmpc. The name holds the table only, so a second trigger on the same table needs the
    // first dropped. A temp trigger lives in the connection that created it, so it must be the one
    // the saves use.
    ASSERT_TRUE(db.exec(QStringLiteral("create temp trigger refuse_%1 before %2 on %1 begin "
                                       "select raise(abort, 'recusado'); end")
                            .arg(table, what)));
}

class ChangeHistory : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        addCompany(root);
        openForEditing(root);
        ASSERT_TRUE(dm->saveEditedRows());
        // What opening wrote (the totals) is where the history starts.
        clearHistory();
    }

    void clearHistory()
    {
        // No company is named, so the rows of every company go.
        ASSERT_TRUE(dm->companyRecords().connection().exec(QStringLiteral("delete from InfHist")));
    }

    QList<HistoryEntry>
    history(CompanyRecords::HistorySpan span = CompanyRecords::HistorySpan::Everything)
    {
        const auto entries = dm->companyRecords().history(company(), span);
        // A failed read is reported here and then yields an empty list, so the caller never
        // dereferences a missing result.
        EXPECT_TRUE(entries.has_value());
        return entries.value_or(QList<HistoryEntry>{});
    }

    bool typeAndLeave(DataSet& set, const QString& field, const QVariant& value)
    {
        // Setting the value changes only the row being edited; the save is what writes it and adds
        // the history row.
        set.setValue(field, value);
        return dm->saveEditedRows();
    }
};

QStringList fieldsOf(const QList<HistoryEntry>& entries)
{
    QStringList fields;
    for (const HistoryEntry& entry : entries)
        fields << entry.field;
    return fields;
}

TEST_F(ChangeHistory, TypingAndACorrectionLeaveTheirRowsWithOldAndNewAndNoTotals)
{
    // The 250 milliseconds are deliberate: the entries must keep them, while the displayed time
    // stops at the seconds. All rows share this one instant, so their order cannot come from the
    // time alone.
    const QDateTime typedAt(QDate(2026, 12, 14), QTime(9, 30, 15, 250));
    Clock::setSource([typedAt] { return typedAt; });
    ASSERT_TRUE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0001"), 1500));
    ASSERT_TRUE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0001"), 1250.5)); // the correction
    ASSERT_TRUE(typeAndLeave(dm->QryReg(), QStringLiteral("V0123"), 4));
    ASSERT_TRUE(typeAndLeave(dm->QryCad(), QStringLiteral("RAZAO"), QStringLiteral("Loja")));
    // Leaving a field without changing it records nothing.
    ASSERT_TRUE(dm->saveEditedRows());
    // The source is static and would otherwise keep serving the fixed time to whatever runs next.
    Clock::setSource({});

    const QList<HistoryEntry> entries = history();
    // Newest first; V0005, V0150 and the mark "E" follow from the others.
    ASSERT_EQ(fieldsOf(entries), (QStringList{"RAZAO", "V0123", "V0001", "V0001"}));
    // Same order as the entries, newest first. The size was asserted just above, which keeps
    // expected[i] within bounds in the loop.
    const struct {
        QString table;
        QVariant before;
        QVariant after;
    } expected[] = {
        {QStringLiteral("InfCadc"), QVariant(), QStringLiteral("Loja")},
        {QStringLiteral("InfRegc"), QVariant(), QStringLiteral("4")},
        {QStringLiteral("InfEmpc"), QStringLiteral("1500"), QStringLiteral("1250.5")},
        {QStringLiteral("InfEmpc"), QVariant(), QStringLiteral("1500")},
    };
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].kind, HistoryEntry::Kind::Value);
        EXPECT_EQ(entries[i].table, expected[i].table);
        // Null is compared separately because a null and an empty text both give "" from
        // toString().
        EXPECT_EQ(entries[i].before.isNull(), expected[i].before.isNull());
        EXPECT_EQ(entries[i].before.toString(), expected[i].before.toString());
        EXPECT_EQ(entries[i].after.toString(), expected[i].after.toString());
        EXPECT_EQ(entries[i].time, typedAt);
        EXPECT_EQ(entries[i].machine, CompanyRecords::historyMachine());
    }

    // As the chapter shows them: whole numbers with thousands separated.
    const HistoryLines::Line correction = HistoryLines::describe(entries[2]);
    EXPECT_EQ(correction.chapter, QStringLiteral("005"));
    EXPECT_EQ(correction.before, QStringLiteral("1.500"));
    // The stored 1250.5 is rounded for display only, with the half going up to 1251; the entry
    // itself keeps the decimal, as the loop has checked.
    EXPECT_EQ(correction.after, QStringLiteral("1.251"));
    EXPECT_EQ(correction.time, QStringLiteral("14/12/2026 09:30:15"));
    EXPECT_TRUE(correction.undoable());
}

TEST_F(ChangeHistory, AFailedSaveLeavesNoHistoryRowAndAHistoryThatCannotBeWrittenSavesNoValue)
{
    // The value's own update is refused here, so a history row left behind would describe a change
    // that never happened.
    refuse(dm->companyRecords().connection(), QStringLiteral("update"), QStringLiteral("InfEmpc"));
    EXPECT_FALSE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0001"), 7));
    EXPECT_TRUE(history().isEmpty());
    ASSERT_TRUE(
        dm->companyRecords().connection().exec(QStringLiteral("drop trigger temp.refuse_InfEmpc")));

    refuse(dm->companyRecords().connection(), QStringLiteral("insert"), QStringLiteral("InfHist"));
    // Nothing is typed again: the 7 from the refused save is still pending, and this time only its
    // history row is refused.
    EXPECT_FALSE(dm->saveEditedRows());
    // Read from the stored table, because the data set still holds the 7.
    EXPECT_TRUE(StoreRows::first(dm->companyRecords().connection(), QStringLiteral("InfEmpc"), root)
                    .value(QStringLiteral("V0001"))
                    .isNull());
    // The typed value waits in the row for the next save, which records it.
    ASSERT_TRUE(
        dm->companyRecords().connection().exec(QStringLiteral("drop trigger temp.refuse_InfHist")));
    EXPECT_TRUE(dm->saveEditedRows());
    // Three saves were attempted, but only the successful one leaves a row.
    EXPECT_EQ(fieldsOf(history()), QStringList{"V0001"});
}

TEST_F(ChangeHistory, UndoPutsTheOldValueBackWithItsTotalAndTheMarkAndARowOfItsOwn)
{
    // These values make the total V0005 traceable: 3 + 9 = 12 before the undo, 3 + 5 = 8 after it.
    ASSERT_TRUE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0002"), 3));
    ASSERT_TRUE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0001"), 5));
    ASSERT_TRUE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0001"), 9));
    // A critique that passed cleared the mark.
    dm->QryCad().setValue(QStringLiteral("MARCAERRO"), QString());
    ASSERT_TRUE(dm->savePending(dm->QryCad()));
    // Three typed values, three rows: clearing the mark was saved without being recorded.
    ASSERT_EQ(history().size(), 3);

    const std::optional<HistoryEntry> last =
        HistoryLines::lastUndoable(dm->companyRecords(), company());
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->after.toString(), QStringLiteral("9"));
    ASSERT_TRUE(HistoryUndo::undo(*dm, *last));

    const QVariantMap stored =
        StoreRows::first(dm->companyRecords().connection(), QStringLiteral("InfEmpc"), root);
    EXPECT_EQ(stored.value(QStringLiteral("V0001")).toDouble(), 5);
    // The undo recalculates the total as well as restoring the field; putting back V0001 alone
    // would leave 12 here.
    EXPECT_EQ(stored.value(QStringLiteral("V0005")).toDouble(), 8);
    EXPECT_EQ(StoreRows::first(dm->companyRecords().connection(), QStringLiteral("InfCadc"), root)
                  .value(QStringLiteral("MARCAERRO")),
              QStringLiteral("E"));
    const QList<HistoryEntry> entries = history();
    // The undo is itself a recorded change, from 9 to 5, added on top without removing the row it
    // reverses.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries.first().field, QStringLiteral("V0001"));
    EXPECT_EQ(entries.first().before.toString(), QStringLiteral("9"));
    EXPECT_EQ(entries.first().after.toString(), QStringLiteral("5"));

    // Undoing a first value empties the field again.
    ASSERT_TRUE(HistoryUndo::undo(*dm, entries.last()));
    // The oldest entry went from null to 3, so undoing it restores null rather than zero, and the
    // total falls from 8 to 5.
    EXPECT_TRUE(dm->QryEmp().isNull(QStringLiteral("V0002")));
    EXPECT_EQ(dm->QryEmp().number(QStringLiteral("V0005")), 5);
}

TEST_F(ChangeHistory, JustificationsWrittenChangedAndRemovedAreRecorded)
{
    CompanyRecords records = dm->companyRecords();
    ASSERT_TRUE(records.insertJustification(QStringLiteral("2023"), *CnpjRoot::parse(root),
                                            QStringLiteral("115"), QStringLiteral("Loja nova"),
                                            QStringLiteral("msg")));
    ASSERT_TRUE(records.updateJustification(*CnpjRoot::parse(root), QStringLiteral("115"),
                                            QStringLiteral("Reforma")));
    ASSERT_TRUE(records.deleteJustification(*CnpjRoot::parse(root), QStringLiteral("115")));
    // Removing what is not there changes nothing.
    ASSERT_TRUE(records.deleteJustification(*CnpjRoot::parse(root), QStringLiteral("116")));

    const QList<HistoryEntry> entries = history();
    // Four calls succeeded but only three changed something.
    ASSERT_EQ(entries.size(), 3);
    // Read downwards these run backwards in time: the removal, the change of text, then the
    // insertion, with "" standing for the missing side.
    const QStringList before{"Reforma", "Loja nova", ""};
    const QStringList after{"", "Reforma", "Loja nova"};
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].kind, HistoryEntry::Kind::Justification);
        EXPECT_EQ(entries[i].field, QStringLiteral("115"));
        EXPECT_EQ(entries[i].before.toString(), before[i]);
        EXPECT_EQ(entries[i].after.toString(), after[i]);
        EXPECT_FALSE(HistoryLines::describe(entries[i]).undoable());
    }

    // The critique's removal of a justification whose error is gone, too.
    clearHistory();
    addJustification(root, QStringLiteral("120"));
    dm->switchToCompany(*CnpjRoot::parse(root));
    EXPECT_TRUE(dm->checkJustification(QStringLiteral("120"), false));
    // The helper that adds the justification leaves no row, so this single entry is the removal.
    ASSERT_EQ(history().size(), 1);
    EXPECT_EQ(history().first().before.toString(), QStringLiteral("Motivo"));
    EXPECT_TRUE(history().first().after.isNull());
}

TEST_F(ChangeHistory, SincePackageListsOnlyWhatCameAfterTheLastPackageAndFiltersApply)
{
    ASSERT_TRUE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0001"), 1));
    ASSERT_TRUE(dm->companyRecords().recordEvent(company(), HistoryEntry::Kind::Package,
                                                 QStringLiteral("first.pck")));
    ASSERT_TRUE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0002"), 2));
    ASSERT_TRUE(dm->companyRecords().recordEvent(company(), HistoryEntry::Kind::Package,
                                                 QStringLiteral("second.pck")));
    ASSERT_TRUE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0003"), 3));
    ASSERT_TRUE(typeAndLeave(dm->QryReg(), QStringLiteral("V0123"), 4));

    // Only the latest package counts: V0002 was typed after the first one but before the second,
    // so it is left out.
    EXPECT_EQ(fieldsOf(history(CompanyRecords::HistorySpan::SincePackage)),
              (QStringList{"V0123", "V0003"}));
    // The filter's parts are the chapter, a text to search for, and whether to keep only what
    // followed the last package.
    const auto lines = [this](const HistoryLines::Filter& filter) {
        QStringList fields;
        const auto read = HistoryLines::read(dm->companyRecords(), company(), filter);
        for (const HistoryLines::Line& line : read.value())
            fields << line.entry.field;
        return fields;
    };
    // V0123 and the two package events do not belong to chapter 005 and drop out.
    EXPECT_EQ(lines({QStringLiteral("005"), {}, false}), (QStringList{"V0003", "V0002", "V0001"}));
    // The lower case v shows that the search ignores case.
    EXPECT_EQ(lines({{}, QStringLiteral("v0002"), false}), QStringList{"V0002"});
    // Both conditions apply together: the chapter removes V0123, the package limit removes V0001
    // and V0002.
    EXPECT_EQ(lines({QStringLiteral("005"), {}, true}), QStringList{"V0003"});
    // Without a filter the events are listed too: four values and two packages.
    EXPECT_EQ(lines({}).size(), 6);
}

TEST_F(ChangeHistory, DeletingAQuestionnaireDeletesItsHistoryAndNoOtherOne)
{
    ASSERT_TRUE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0001"), 1));
    addCompany(neighbour);
    // Gives the neighbour exactly one history row, which must survive the deletion.
    ASSERT_TRUE(dm->companyRecords().recordEvent(company(neighbour), HistoryEntry::Kind::Restore,
                                                 QStringLiteral("a.dat")));
    // The data sets still have the company open, so they are closed before its rows are deleted.
    dm->closeCompanySets();
    // The result carries a value only on failure, so an empty one means the company was deleted.
    ASSERT_FALSE(dm->companyRecords().deleteCompany(company()).has_value());
    EXPECT_EQ(
        StoreRows::count(dm->companyRecords().connection(), QuestionnaireTables::InfHist, root), 0);
    EXPECT_EQ(StoreRows::count(dm->companyRecords().connection(), QuestionnaireTables::InfHist,
                               neighbour),
              1);
}

TEST_F(ChangeHistory, AStoreLaidOutWithoutAHistoryGetsOneWhenOpened)
{
    // The data module is released first, so the store is no longer in use while its files are
    // removed.
    dm.reset();
    for (const QString& suffix : {QStringLiteral(".dat"), QStringLiteral(".idx")})
        ASSERT_TRUE(QFile::remove(store.folder() + QStringLiteral("/InfHist") + suffix));
    open();
    ASSERT_TRUE(outcome.connected);
    // The missing table is added silently; the user is neither asked nor told.
    EXPECT_TRUE(interaction.messages().isEmpty());
    EXPECT_TRUE(QFile::exists(store.folder() + QStringLiteral("/InfHist.idx")));
    // The new data module has no company open, so it must be opened again before typing.
    openForEditing(root);
    ASSERT_TRUE(typeAndLeave(dm->QryEmp(), QStringLiteral("V0001"), 1));
    EXPECT_EQ(fieldsOf(history()), QStringList{"V0001"});
}

} // namespace
