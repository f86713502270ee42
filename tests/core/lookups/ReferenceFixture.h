#pragma once

#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"
#include "core/store/repair/StoreLayout.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A store of our own, shared by the tests of a suite (they only read it):
// reference tables built from the small TSV sources the suite gives, empty
// questionnaire tables, and the data module opened on it.
class ReferenceFixture : public ::testing::Test
{
public:
    // Table name -> source text (typed header, "#index" lines, rows).
    using Sources = QMap<QString, QString>;

    static void openStore(const Sources& sources)
    {
        dir = std::make_unique<QTemporaryDir>();
        const QString sourceFolder = dir->filePath(QStringLiteral("src"));
        const QString storeFolder = dir->filePath(QStringLiteral("db"));
        ASSERT_TRUE(QDir().mkpath(sourceFolder));
        for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
            QFile file(QDir(sourceFolder).filePath(it.key() + QStringLiteral(".tsv")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(it.value().toUtf8());
        }
        ASSERT_TRUE(
            StoreLayout::buildReferenceTables(storeFolder, sourceFolder, TempStore::password()));
        ASSERT_TRUE(
            StoreLayout::createMissingQuestionnaireTables(storeFolder, TempStore::password()));
        dm = std::make_unique<TDmquestionario>(interaction);
        ASSERT_TRUE(dm->openStore(storeFolder, TempStore::password()).connected);
    }

    static void TearDownTestSuite()
    {
        dm.reset();
        dir.reset();
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(dm);
        interaction.clear();
    }

    static inline std::unique_ptr<QTemporaryDir> dir;
    static inline ScriptedInteraction interaction;
    static inline std::unique_ptr<TDmquestionario> dm;
};
