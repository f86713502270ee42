/*
 * Gives each company dialog test its own temporary store, opened through TDmquestionario, and lets
 * the test write and read the tables by SQL, past the dialogs. SetUp creates dm, so a derived
 * fixture has to call it before any helper that reaches the connection. Questions and messages go
 * to the shared interaction, where tests queue answers beforehand and read the texts afterwards.
 */
#pragma once

#include "ScriptedInteraction.h"
#include "StoreRows.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// An opened copy of the shipped store for the company dialogs, with the rows
// of each table read straight from the connection.
class CompanyDialogStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        dm = std::make_unique<TDmquestionario>(interaction);
        ASSERT_TRUE(dm->openStore(store.folder(), TempStore::password()).connected);
        // Drops whatever opening the store recorded, so that a test counts only its own messages.
        interaction.clear();
    }

    // The keys of values are placeholder names without the colon. A failed assertion leaves only
    // this helper; the calling test goes on.
    void exec(const QString& sql, const QVariantMap& values = {})
    {
        SqlStatement statement = dm->companyRecords().connection().prepare(sql);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ASSERT_TRUE(statement.bind(it.key(), it.value())) << it.key().toStdString();
        ASSERT_TRUE(statement.run()) << sql.toStdString();
    }

    int rows(const QString& table, const QString& root)
    {
        return StoreRows::count(dm->companyRecords().connection(), table, root);
    }
    QVariantMap row(const QString& table, const QString& root)
    {
        return StoreRows::first(dm->companyRecords().connection(), table, root);
    }

    // A registered company: its rows in every table a questionnaire owns rows in.
    void addCompany(const QString& root, const QString& name)
    {
        // Shared by the inserts that bind just year and root. InfCadc also binds pRazao and so
        // gets a map of its own.
        const QVariantMap values{{QStringLiteral("pAnoPesq"), QStringLiteral("2023")},
                                 {QStringLiteral("pEmpresa"), root}};
        exec(QStringLiteral("insert into InfCadc (ANOPESQ, EMPRESA, RAZAO) values (:pAnoPesq, "
                            ":pEmpresa, :pRazao)"),
             {{QStringLiteral("pAnoPesq"), QStringLiteral("2023")},
              {QStringLiteral("pEmpresa"), root},
              {QStringLiteral("pRazao"), name}});
        for (const QString& table :
             {QStringLiteral("InfEmpc"), QStringLiteral("InfRegc"), QStringLiteral("InfRegc_Imp")})
            exec(QStringLiteral("insert into %1 (ANOPESQ, EMPRESA) values (:pAnoPesq, :pEmpresa)")
                     .arg(table),
                 values);
        exec(QStringLiteral("insert into InfJust (ANOPESQ, EMPRESA, CODERRO, JUSTERRO) values "
                            "(:pAnoPesq, :pEmpresa, '101', 'Motivo')"),
             values);
    }

    // Has to match the tables addCompany fills, since tests expect one row per added company in
    // each.
    static const QStringList& companyTables()
    {
        static const QStringList tables{QStringLiteral("InfCadc"), QStringLiteral("InfEmpc"),
                                        QStringLiteral("InfRegc"), QStringLiteral("InfJust"),
                                        QStringLiteral("InfRegc_Imp")};
        return tables;
    }

    // Lets posted reactions (focus moves, the OK button pressing itself) run.
    static void settle()
    {
        // Handling one event may post another, so a single round would not be enough.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // Members are destroyed in reverse order: dm goes first, while the interaction and the store
    // it works on still exist.
    TempStore store;
    ScriptedInteraction interaction;
    std::unique_ptr<TDmquestionario> dm;
};
