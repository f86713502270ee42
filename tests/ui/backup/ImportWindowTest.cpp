#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "app/TFrmQovInfC.h"
#include "app/Windows1252.h"
#include "backup/LayoutImportCommand.h"
#include "backup/TfrmImportaQuest.h"
#include "store/TDmquestionario.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

class ImportWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        window = std::make_unique<TFrmQovInfC>(
            interaction, Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini")),
            store.root());
        dm = std::make_unique<TDmquestionario>(interaction);
        window->setCompaniesRegistered(
            dm->openStore(window->storeFolder(), TempStore::password()).companiesRegistered);
        window->setDataModule(dm.get());
        LayoutImportCommand::install(*window, *dm, interaction);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        dm.reset();
    }

    QString writeFile(const QStringList& lines)
    {
        const QString path = store.root() + QStringLiteral("/empresas.csv");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Windows1252::encode(lines.join(QStringLiteral("\r\n"))));
        return path;
    }

    TempStore store;
    ScriptedInteraction interaction;
    std::unique_ptr<TFrmQovInfC> window;
    std::unique_ptr<TDmquestionario> dm;
};

TEST_F(ImportWindowTest, TheLogGrowsInItsOwnWindowWhileOtherWindowsWait)
{
    const QString name = QString(60, u'N');
    QStringList first(307);
    first[0] = QStringLiteral("90123456");
    first[3] = name;
    interaction.answer(writeFile({first.join(u';'), QStringLiteral("123")}));
    ASSERT_FALSE(window->menuAction(Command::AbrirCnpj)->isEnabled());

    // While the import runs the main window neither takes input nor closes.
    std::optional<bool> closedWhileRunning;
    bool logWindowRunning = false;
    QTimer::singleShot(0, window.get(), [&] {
        const auto* log = window->findChild<TfrmImportaQuest*>();
        logWindowRunning = log && log->isRunning() && log->isVisible();
        closedWhileRunning = window->close();
    });
    window->runCommand(Command::ImportarQuestionario);
    EXPECT_EQ(closedWhileRunning, std::optional<bool>(false));
    EXPECT_TRUE(logWindowRunning);
    EXPECT_TRUE(window->isVisible());

    auto* log = window->findChild<TfrmImportaQuest*>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Importação de questionário"));
    EXPECT_FALSE(log->isRunning());
    const QStringList lines =
        log->findChild<QPlainTextEdit*>(QStringLiteral("memoLog"))->toPlainText().split(u'\n');
    // The truncation message takes two lines.
    const qsizetype truncated =
        lines.indexOf(QStringLiteral(" - Valor truncado: ") + name.left(55));
    ASSERT_GT(truncated, 0);
    EXPECT_TRUE(lines.at(truncated - 1)
                    .startsWith(QStringLiteral(
                        "   Dados na posição 4 excedeu o tamanho do campo (RAZAO)")));
    EXPECT_TRUE(lines.contains(QString(29, u' ') +
                               QStringLiteral("Dados gravados para a empresa: 90123456")));
    EXPECT_TRUE(lines.last().endsWith(
        QStringLiteral("Questionários importados 1 do total de 2. Um ou mais questionários "
                       "possuem restrições verifique nas mensagens acima.")));
    const auto* progress = log->findChild<QProgressBar*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->maximum(), 2);
    EXPECT_EQ(progress->value(), 2);

    // Afterwards the company list is read again.
    EXPECT_TRUE(window->menuAction(Command::AbrirCnpj)->isEnabled());
    auto* close = log->findChild<QPushButton*>(QStringLiteral("btnFechar"));
    ASSERT_TRUE(close->isEnabled());
    QPointer<TfrmImportaQuest> guarded(log);
    QTest::mouseClick(close, Qt::LeftButton);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarded.isNull());
}

TEST_F(ImportWindowTest, AMessageBoxShownDuringTheImportCanBeAnswered)
{
    const QString file = writeFile({QStringLiteral("90123456")});
    int answer = -1;
    QTimer::singleShot(0, window.get(), [&] {
        QDialog box(window.get());
        box.setModal(true);
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
        QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        answer = box.exec();
    });
    LayoutImportCommand::run(*window, *dm, interaction, QStringLiteral("pc"), file);
    EXPECT_EQ(answer, int(QDialog::Accepted));
}

TEST_F(ImportWindowTest, WhileRunningTheLogWindowCannotBeClosed)
{
    TfrmImportaQuest log;
    log.setRunning(true);
    log.show();
    EXPECT_FALSE(log.findChild<QPushButton*>(QStringLiteral("btnFechar"))->isEnabled());
    EXPECT_FALSE(log.close());
    log.setRunning(false);
    log.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(log.close());
}

} // namespace
