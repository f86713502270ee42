#pragma once

#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"

#include <gtest/gtest.h>
#include <memory>

// An opened copy of the shipped store with its data module.
class StoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        open();
    }

    void open()
    {
        // Closes the old module before a new one opens the same files. Assigning alone would build
        // the new one while the old still lived.
        dm.reset();
        dm = std::make_unique<TDmquestionario>(interaction);
        outcome = dm->openStore(store.folder(), TempStore::password());
    }

    // The three rows of a registered company, written as registration writes them.
    void addCompany(const QString& root)
    {
        for (DataSet* set : {&dm->QryCad(), &dm->QryEmp(), &dm->QryReg()}) {
            // The company parameter is set while the set is closed, so that the query opens for
            // this root.
            set->close();
            set->setParam(QStringLiteral("pEmpresa"), root);
            ASSERT_TRUE(set->open());
            ASSERT_TRUE(set->append());
            set->setValue(QStringLiteral("ANOPESQ"), QStringLiteral("2023"));
            set->setValue(QStringLiteral("EMPRESA"), root);
            ASSERT_TRUE(set->post()) << set->name().toStdString();
        }
    }

    // Opens the company for editing, as opening a questionnaire does.
    void openForEditing(const QString& root)
    {
        dm->switchToCompany(*CnpjRoot::parse(root));
        for (DataSet* set : {&dm->QryCad(), &dm->QryEmp(), &dm->QryReg()})
            ASSERT_TRUE(set->edit());
        dm->recomputeAllTotals();
    }

    void addJustification(const QString& root, const QString& code)
    {
        DataSet& just = dm->QryJust();
        just.close();
        just.setParam(QStringLiteral("pEmpresa"), root);
        ASSERT_TRUE(just.open());
        ASSERT_TRUE(just.append());
        just.setValue(QStringLiteral("ANOPESQ"), QStringLiteral("2023"));
        just.setValue(QStringLiteral("EMPRESA"), root);
        just.setValue(QStringLiteral("CODERRO"), code);
        just.setValue(QStringLiteral("JUSTERRO"), QStringLiteral("Motivo"));
        ASSERT_TRUE(just.post());
    }

    TempStore store;
    ScriptedInteraction interaction;
    // Declared after the store and the interaction, so it is destroyed before both.
    std::unique_ptr<TDmquestionario> dm;
    TDmquestionario::OpenOutcome outcome;
};
