/*
 * Checks how saving behaves while another program holds a write lock on a table's file. A lock
 * that ends within the wait merely delays the save, and one that outlasts it makes the save fail
 * with a message naming the table. Both tests start from a company opened for editing.
 */
#include "OtherProgram.h"
#include "StoreFixture.h"
#include "core/store/sql/StoreConnection.h"

#include <QElapsedTimer>

namespace
{

const QString root = QStringLiteral("12345678");

class StoreSharing : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        addCompany(root);
        openForEditing(root);
        // Drops whatever the setup reported, so the tests compare just the messages of their own
        // steps.
        interaction.clear();
    }
};

} // namespace

TEST_F(StoreSharing, SaveWaitsForAWriteLockThatClears)
{
    dm->QryEmp().setValue(QStringLiteral("V0001"), 12.5);
    QElapsedTimer waited;
    {
        OtherProgram other(store.file(QStringLiteral("InfEmpc.dat")), 400);
        waited.start();
        EXPECT_TRUE(dm->savePending(dm->QryEmp()));
    }
    // The limit is below the 400 of the lock because the timer starts after the lock is taken.
    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_EQ(interaction.texts(), QStringList());
    dm->switchToCompany(*CnpjRoot::parse(root));
    EXPECT_EQ(dm->QryEmp().number(QStringLiteral("V0001")), 12.5);
}

// A lock that outlasts the wait is another program at work, not a broken table.
TEST_F(StoreSharing, LockThatDoesNotClearIsReportedAsInUse)
{
    const QString inUse = StoreConnection::inUseMessage(QStringLiteral("InfEmpc"));
    EXPECT_EQ(inUse, QStringLiteral("A tabela InfEmpc está em uso por outro programa.\r\n"
                                    "Aguarde o fim da outra operação e tente de novo."));
    dm->QryEmp().setValue(QStringLiteral("V0001"), 7.0);
    // Long enough to outlast two full waits, one for the save and one for the switch that follows.
    // That is why the message is expected twice.
    OtherProgram other(store.file(QStringLiteral("InfEmpc.dat")),
                       2 * SqlDatabase::busyTimeoutMs + 1000);
    EXPECT_FALSE(dm->savePending(dm->QryEmp()));
    dm->switchToCompany(*CnpjRoot::parse(root));
    EXPECT_EQ(interaction.texts(), (QStringList{inUse, inUse}));
}
