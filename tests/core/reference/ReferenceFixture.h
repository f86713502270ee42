#pragma once

#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"

#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// The shipped store opened as the program opens it, with helpers that read
// the reference tables through its one connection.
class ReferenceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        dm = std::make_unique<TDmquestionario>(interaction);
        ASSERT_TRUE(dm->openStore(store.folder(), TempStore::password()).connected);
    }

    // Every row of the statement, each as its column values in order.
    QList<QVariantList> rows(const QString& sql, const QVariantMap& params = {})
    {
        SqlStatement statement = dm->companyRecords().connection().prepare(sql);
        EXPECT_TRUE(statement.isValid()) << statement.error().toStdString();
        for (auto it = params.begin(); it != params.end(); ++it)
            statement.bind(it.key(), it.value());
        QList<QVariantList> result;
        while (statement.step() == SqlStatement::Step::Row) {
            QVariantList row;
            for (int c = 0; c < statement.columnCount(); ++c)
                row << statement.value(c);
            result << row;
        }
        return result;
    }

    // The first column of the first row; null when there is none.
    QVariant scalar(const QString& sql, const QVariantMap& params = {})
    {
        const QList<QVariantList> found = rows(sql, params);
        return found.isEmpty() ? QVariant() : found.first().value(0);
    }

    TempStore store;
    ScriptedInteraction interaction;
    std::unique_ptr<TDmquestionario> dm;
};
