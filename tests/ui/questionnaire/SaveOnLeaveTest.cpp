/*
 * Types into questionnaire fields through the window and checks that a value reaches the store's
 * tables as soon as focus leaves its field. Storage is read back in three ways: through a second
 * connection while the program runs, through the fixture's own lookup, and through a fresh data
 * module after a separate process was killed. Failures are provoked with a trigger on the
 * program's own connection, so a save can be refused and allowed again within one test. Messages
 * are collected by the fixture's interaction object, which lets the tests count them.
 */
#include "QuestionnaireWindowFixture.h"

#include <QProcess>

namespace
{

// The store's table files as another program sees them while this one runs.
class OtherConnection
{
public:
    OtherConnection(const TempStore& store, const QString& table)
    {
        // Each table has its own .dat file, so one object reads one table. The outcome is kept
        // rather than asserted, because a constructor cannot use gtest's ASSERT macros.
        m_opened =
            bool(m_db.open(store.file(table + QStringLiteral(".dat")), TempStore::password()));
        m_table = table;
    }
    QVariant value(const QString& root, const QString& field)
    {
        // A failed open yields the text "unread" instead of a null value; otherwise a check that
        // expects null would pass without having read anything.
        return m_opened ? StoreRows::first(m_db, m_table, root).value(field)
                        : QVariant(QStringLiteral("unread"));
    }

private:
    SqlDatabase m_db;
    QString m_table;
    bool m_opened = false;
};

class SaveOnLeave : public QuestionnaireWindowFixture
{
protected:
    QLineEdit* variable(const QString& name) { return field(VariableCatalogue::controlName(name)); }

    // Makes updates of one table fail by way of a temporary trigger, which exists only on the data
    // module's connection and leaves the file's schema alone. Only updates are stopped, not
    // inserts or deletes. Calls must alternate between true and false for a table, since creating
    // an existing trigger or dropping an absent one is an SQL error.
    void refuseWrites(const QString& table, bool refuse)
    {
        const QString trigger = QStringLiteral("refuse_") + table;
        ASSERT_TRUE(dm->companyRecords().connection().exec(
            refuse
                ? QStringLiteral("create temp trigger ") + trigger +
                      QStringLiteral(" before update on ") + table +
                      QStringLiteral(
                          " begin select raise(abort, 'attempt to write a readonly database'); end")
                : QStringLiteral("drop trigger temp.") + trigger));
    }
};

} // namespace

TEST_F(SaveOnLeave, EveryLeftValueIsInTheStoreAtOnceWithItsTotalAndTheErrorMark)
{
    openChapter(QStringLiteral("021"));
    type(variable(QStringLiteral("V0123")), QStringLiteral("3"));
    pressEnter(variable(QStringLiteral("V0123")));
    type(variable(QStringLiteral("V0124")), QStringLiteral("4"));
    // Clicking into the next field leaves this one; its value is still being typed.
    type(variable(QStringLiteral("V0125")), QStringLiteral("5"));
    // Proves that V0125 still has the focus, so the null expected for it below means "not left
    // yet".
    ASSERT_EQ(QApplication::focusWidget(), variable(QStringLiteral("V0125")));

    OtherConnection regional(store, QStringLiteral("InfRegc"));
    EXPECT_EQ(regional.value(root, QStringLiteral("V0123")), QVariant(3.0));
    EXPECT_EQ(regional.value(root, QStringLiteral("V0124")), QVariant(4.0));
    // V0150 is the total: 3 + 4 = 7, without the 5 still being typed.
    EXPECT_EQ(regional.value(root, QStringLiteral("V0150")), QVariant(7.0));
    EXPECT_TRUE(regional.value(root, QStringLiteral("V0125")).isNull());
    EXPECT_EQ(
        OtherConnection(store, QStringLiteral("InfCadc")).value(root, QStringLiteral("MARCAERRO")),
        QVariant(QStringLiteral("E")));
    EXPECT_TRUE(interaction.messages().isEmpty()) << interaction.texts().join(u'|').toStdString();
}

TEST_F(SaveOnLeave, AFailedSaveKeepsTheValueIsRetriedOnTheNextLeaveAndIsToldOncePerChapter)
{
    openChapter(QStringLiteral("021"));
    refuseWrites(QStringLiteral("InfRegc"), true);
    type(variable(QStringLiteral("V0123")), QStringLiteral("3"));
    type(variable(QStringLiteral("V0124")), QStringLiteral("4"));
    // Empty text is enough here: moving into V0125 is what leaves V0124 and triggers its save.
    type(variable(QStringLiteral("V0125")), QString());
    EXPECT_TRUE(interaction.messages().isEmpty()) << interaction.texts().join(u'|').toStdString();
    EXPECT_EQ(variable(QStringLiteral("V0123"))->text(), QStringLiteral("3"));
    // The refused value lives on in the data module's record while the table still holds null.
    EXPECT_EQ(dm->QryReg().number(QStringLiteral("V0124")), 4.0);
    EXPECT_TRUE(stored(QStringLiteral("InfRegc"), QStringLiteral("V0123")).isNull());

    // The store takes writes again: the next field left brings both values.
    refuseWrites(QStringLiteral("InfRegc"), false);
    type(variable(QStringLiteral("V0126")), QString());
    EXPECT_EQ(stored(QStringLiteral("InfRegc"), QStringLiteral("V0123")), QVariant(3.0));
    EXPECT_EQ(stored(QStringLiteral("InfRegc"), QStringLiteral("V0124")), QVariant(4.0));
    EXPECT_EQ(stored(QStringLiteral("InfRegc"), QStringLiteral("V0150")), QVariant(7.0));

    // Failing again until the chapter is left: one message for the chapter, naming what stayed
    // unsaved.
    refuseWrites(QStringLiteral("InfRegc"), true);
    type(variable(QStringLiteral("V0126")), QStringLiteral("6"));
    type(variable(QStringLiteral("V0127")), QStringLiteral("7"));
    type(variable(QStringLiteral("V0128")), QString());
    // Two more refused saves stay silent; the message comes only when the chapter changes.
    EXPECT_TRUE(interaction.messages().isEmpty());
    openChapter(QStringLiteral("005"));
    ASSERT_EQ(interaction.messages().size(), 1) << interaction.texts().join(u'|').toStdString();
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
    EXPECT_TRUE(interaction.last().text.startsWith(
        QStringLiteral("Não foi possível efetuar a gravação de: QryReg")));
    EXPECT_TRUE(
        interaction.last().text.endsWith(QStringLiteral("Valores não gravados: V0126, V0127")))
        << interaction.last().text.toStdString();

    // Values left in another chapter take the unsaved ones with them.
    refuseWrites(QStringLiteral("InfRegc"), false);
    type(field(QStringLiteral("dbc005V0001")), QStringLiteral("2"));
    pressEnter(field(QStringLiteral("dbc005V0001")));
    EXPECT_EQ(stored(QStringLiteral("InfRegc"), QStringLiteral("V0127")), QVariant(7.0));
    EXPECT_EQ(stored(QStringLiteral("InfEmpc"), QStringLiteral("V0001")), QVariant(2.0));
    // Still the one earlier message: the successful retry adds none.
    EXPECT_EQ(interaction.messages().size(), 1);
}

TEST_F(SaveOnLeave, AProgramKilledWhileTypingLeavesEveryLeftValueInTheStore)
{
    TempStore crashed;
    ASSERT_TRUE(crashed.isValid());
    const QString company = QStringLiteral("44555666");
    QProcess child;
    child.start(QStringLiteral(QOV_TYPING_CHILD), {crashed.root(), company});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    // Output may arrive in pieces, so it is gathered until the word appears. The loop also ends
    // when 60 seconds pass without output or the child exits, and the assertion then shows what
    // was said.
    while (!said.contains("typed") && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("typed"))
        << said.toStdString() << child.readAllStandardError().toStdString();
    // A kill gives the child no chance to save on closing, so only what was already written can be
    // found.
    child.kill();
    ASSERT_TRUE(child.waitForFinished());

    // The store opens as the program's next start opens it.
    window.reset();
    // Releases the old data module first; assignment alone would build the new one while the old
    // still existed.
    dm.reset();
    dm = std::make_unique<TDmquestionario>(interaction);
    ASSERT_TRUE(dm->openStore(crashed.folder(), TempStore::password()).connected);
    const QVariantMap regional =
        StoreRows::first(dm->companyRecords().connection(), QStringLiteral("InfRegc"), company);
    EXPECT_EQ(regional.value(QStringLiteral("V0123")), QVariant(3.0));
    EXPECT_EQ(regional.value(QStringLiteral("V0124")), QVariant(4.0));
    EXPECT_EQ(regional.value(QStringLiteral("V0150")), QVariant(7.0));
    EXPECT_TRUE(regional.value(QStringLiteral("V0125")).isNull());
    EXPECT_EQ(
        StoreRows::first(dm->companyRecords().connection(), QStringLiteral("InfCadc"), company)
            .value(QStringLiteral("MARCAERRO")),
        QVariant(QStringLiteral("E")));
}
