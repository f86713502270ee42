#include "StoreFixture.h"

namespace
{

const QString root = QStringLiteral("11222333");

// A store that refuses every change of a table, as a folder nothing can be written to does.
void refuseWrites(SqlDatabase& db, const QString& table)
{
    ASSERT_TRUE(db.exec(
        QStringLiteral("create temp trigger refuse_") + table +
        QStringLiteral(" before update on ") + table +
        QStringLiteral(" begin select raise(abort, 'attempt to write a readonly database'); end")));
}

using SaveBatch = StoreFixture;

TEST_F(SaveBatch, FailedSavesOfOneActionAreToldOnceWithTheValuesLeftUnsaved)
{
    addCompany(root);
    openForEditing(root);
    refuseWrites(dm->companyRecords().connection(), QStringLiteral("InfCadc"));
    refuseWrites(dm->companyRecords().connection(), QStringLiteral("InfEmpc"));
    dm->QryCad().setValue(QStringLiteral("RAZAO"), QStringLiteral("COMERCIO EXEMPLO"));
    dm->QryEmp().setValue(QStringLiteral("V0001"), 3);
    interaction.clear();
    {
        const TDmquestionario::SaveBatch saves(*dm);
        EXPECT_FALSE(dm->savePending(dm->QryCad()));
        EXPECT_FALSE(dm->savePending(dm->QryEmp()));
        dm->QryCad().setValue(QStringLiteral("NOMEMAQ"), QStringLiteral("PC1"));
        EXPECT_FALSE(dm->savePending(dm->QryCad()));
        EXPECT_TRUE(interaction.messages().isEmpty());
    }
    ASSERT_EQ(interaction.messages().size(), 1);
    const QString text = interaction.last().text;
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Não foi possível efetuar a gravação de: QryCad, QryEmp\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Valores não gravados: RAZAO, NOMEMAQ, V0001")))
        << text.toStdString();
    // The typed values stay in the rows for another try.
    EXPECT_EQ(dm->QryCad().text(QStringLiteral("RAZAO")), QStringLiteral("COMERCIO EXEMPLO"));

    // Outside a batch each failure is told as it happens.
    interaction.clear();
    EXPECT_FALSE(dm->savePending(dm->QryEmp()));
    EXPECT_EQ(interaction.messages().size(), 1);
}

} // namespace
