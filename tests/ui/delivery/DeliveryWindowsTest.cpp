/*
 * Drives the windows that record a company's questionnaire as a package, transmit a package and
 * ask for a receipt. The DeliveryWindow tests write companies into a temporary store and load them
 * through a database that has the store's company table attached. The Transmission tests put a
 * small test program where the transmitter is expected and read back, from files, the arguments it
 * was started with. In both groups the answers to the program's questions are queued in
 * ScriptedInteraction before the click that needs them, and the collected messages are compared
 * afterwards.
 */
#include "AccessibleNames.h"
#include "DeliveryCompanies.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "TestRoots.h"
#include "core/app/Settings.h"
#include "core/delivery/Transmitter.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/TableFiles.h"
#include "ui/delivery/TFrmGravaCnpj.h"
#include "ui/delivery/TfrmEnviarQuestionario.h"
#include "ui/delivery/TfrmObterRecibo.h"
#include "ui/widgets/IContextoPesquisa.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{

const QString first = QStringLiteral("11222333");
const QString second = QStringLiteral("44555666");

// Remembers the current company as plain text, which the tests read directly. An empty optional
// leaves an empty string; the other setters drop their argument, so their getters keep returning
// fixed values.
class Context : public IContextoPesquisa
{
public:
    QString surveyYear() const override { return QStringLiteral("2023"); }
    void setSurveyYear(const QString&) override {}
    QTreeWidget* errorList() const override { return nullptr; }
    void setErrorList(QTreeWidget*) override {}
    std::optional<CnpjRoot> currentCompany() const override { return CnpjRoot::parse(company); }
    void setCurrentCompany(const std::optional<CnpjRoot>& root) override
    {
        company = root ? root->text() : QString();
    }
    QString programTitle() const override { return QString(); }
    void setProgramTitle(const QString&) override {}
    // Neither empty nor one of the test roots, so a window that never touched the company can be
    // told from one that cleared it.
    QString company = QStringLiteral("untouched");
};

// Catches what the program hands to the system's browser.
class OpenedAddresses : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // Looked up by name through Qt's meta-object system, so it must stay a slot taking one QUrl.
    // This is why the class needs Q_OBJECT and the moc include near the end.
    void open(const QUrl& url) { urls << url; }
};

// Searches all descendants by object name. A miss is recorded as a non-fatal failure, because a
// function returning a value cannot use the ASSERT macros, and null is returned.
template <typename T> T* child(const QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class DeliveryWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        ASSERT_TRUE(out.isValid());
        settings = Settings::fromFile(QStringLiteral(QOV_SOURCE_DIR "/data/qovcom.ini"));
        ASSERT_TRUE(db.open(QStringLiteral(":memory:"), QString()));
        // Attached before any test writes a company: the rows come later, through
        // DeliveryCompanies::write, and are seen when load reads the table.
        ASSERT_TRUE(db.attach(TableFiles::dataFile(store.folder(), QStringLiteral("InfCadc")),
                              QStringLiteral("InfCadc"), TempStore::password()));
    }

    std::unique_ptr<TFrmGravaCnpj> window()
    {
        auto w = std::make_unique<TFrmGravaCnpj>(
            interaction, context,
            TFrmGravaCnpj::Setup{store.folder(), TempStore::password(), settings.packageTagKey(),
                                 settings.deliveryAddress()});
        w->setInternetMode();
        w->setRemovableRootProbe([](const QString&) { return QString(); });
        return w;
    }

    TempStore store;
    QTemporaryDir out;
    Settings settings;
    // Declared after the store and so destroyed before it: the database object is gone when the
    // temporary store is removed.
    SqlDatabase db;
    ScriptedInteraction interaction;
    Context context;
};

TEST_F(DeliveryWindow, NothingToDeliverIsSaidAndTheWindowStaysHidden)
{
    EXPECT_FALSE(window()->load(CompanyRecords(db)));
    EXPECT_EQ(interaction.texts(), QStringList{"Não existe nenhum CNPJ para ser transmitido!"});
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Aviso!"));
}

TEST_F(DeliveryWindow, RecordShowsTheResultsPageAndClosingCleansUp)
{
    for (const QString& root : {first, second})
        ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                             DeliveryCompanies::Company{root}));
    auto w = window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Transmissão do questionário via Internet"));
    // Asks for the second root because a window that ignored the wish and took the top line would
    // select the first.
    ASSERT_TRUE(w->load(CompanyRecords(db), cnpjRoot(second)));
    EXPECT_EQ(child<QLabel>(*w, "lblInstrucao")->text(),
              QStringLiteral("Escolha o CNPJ que será transmitido via Internet"));
    QTreeWidget* grid = child<QTreeWidget>(*w, "grdEmpresas");
    EXPECT_EQ(grid->topLevelItemCount(), 2);
    EXPECT_TRUE(grid->isColumnHidden(4));
    EXPECT_EQ(w->selectedRoot(), second);
    w->show();
    // The click below is aimed with the grid's visual rectangles, which need a window that has
    // been laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_FALSE(w->resultsShown());

    // A click on the first line makes it the company to record.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->topLevelItem(0)).center());
    EXPECT_EQ(w->selectedRoot(), first);
    int backups = 0;
    w->setBackupCommand([&backups] { ++backups; });
    interaction.answer(out.path());
    QPushButton* record = child<QPushButton>(*w, "btnGravar");
    QTest::mouseClick(record, Qt::LeftButton);

    EXPECT_EQ(interaction.texts(),
              QStringList{"Questionário do CNPJ 11222333,gravado com sucesso!"});
    EXPECT_EQ(context.company, first);
    EXPECT_TRUE(w->resultsShown());
    EXPECT_FALSE(record->isEnabled());
    EXPECT_EQ(child<QPushButton>(*w, "btnCancelar")->text(), QStringLiteral("Fechar"));
    const QString path = QDir::toNativeSeparators(out.filePath(
        QStringLiteral("SPQOVXX2300-") + DeliveryCompanies::cnpj(first) + QStringLiteral(".pck")));
    // Integer division plus one: 500 bytes give 1 KB, 2047 give 2 and exactly 2048 give 3, so the
    // label never says 0 KB.
    const qint64 kb = QFileInfo(path).size() / 1024 + 1;
    EXPECT_EQ(child<QLabel>(*w, "lblPacote")->text(),
              QStringLiteral("ATENÇÃO!!! Pacote gerado: %1  (%2 KB)").arg(path).arg(kb));

    QTest::mouseClick(child<QPushButton>(*w, "btnCopiaSeguranca"), Qt::LeftButton);
    EXPECT_EQ(backups, 1);

    // The link opens the delivery address, switches itself off and closes the window.
    OpenedAddresses browser;
    // The handler applies to the whole process: the click on an https address reaches the local
    // object instead of a browser. It is unset right after the click, before that object goes out
    // of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QPushButton* link = child<QPushButton>(*w, "btnLink");
    EXPECT_EQ(link->text(), settings.deliveryAddress());
    // Created by hand so that its absence at the end shows the cleanup on closing. It is closed at
    // once, since an open handle can block deletion on Windows.
    QFile scratch(store.file(QStringLiteral("GInfCadc.json")));
    ASSERT_TRUE(scratch.open(QIODevice::WriteOnly));
    scratch.close();
    QTest::mouseClick(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(browser.urls, QList<QUrl>{QUrl(settings.deliveryAddress())});
    EXPECT_FALSE(link->isEnabled());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(context.company.isEmpty());
    EXPECT_FALSE(QFile::exists(scratch.fileName()));
}

TEST_F(DeliveryWindow, MarkedCompanyIsRefusedAndTheGridStays)
{
    DeliveryCompanies::Company marked{first};
    marked.errorMark = QStringLiteral("E");
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), marked));
    auto w = window();
    ASSERT_TRUE(w->load(CompanyRecords(db)));
    w->show();
    // No pending check is installed in this test, so the mark alone refuses the company: one
    // message, no results page and a button that stays usable.
    QTest::mouseClick(child<QPushButton>(*w, "btnGravar"), Qt::LeftButton);
    EXPECT_EQ(interaction.texts(),
              QStringList{"Há pendências para o Cnpj selecionado: 11222333.\rNão será possível "
                          "efetuar a Gravação!!"});
    EXPECT_FALSE(w->resultsShown());
    EXPECT_TRUE(child<QPushButton>(*w, "btnGravar")->isEnabled());
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST_F(DeliveryWindow, AMarkedCompanyCheckedCleanGoesOnAndLosesItsMark)
{
    DeliveryCompanies::Company marked{first};
    marked.errorMark = QStringLiteral("E");
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), marked));
    auto w = window();
    QStringList checked;
    // Plays a check that finds nothing pending: it notes which root it was asked about and returns
    // true, which lets the recording go on after the refusal text.
    w->setPendingCheck([&checked](const CnpjRoot& root) {
        checked << root.text();
        return true;
    });
    ASSERT_TRUE(w->load(CompanyRecords(db)));
    w->show();
    interaction.answer(out.path());
    QTest::mouseClick(child<QPushButton>(*w, "btnGravar"), Qt::LeftButton);
    EXPECT_EQ(checked, QStringList{first});
    EXPECT_EQ(interaction.texts(),
              (QStringList{"Há pendências para o Cnpj selecionado: 11222333.\rNão será possível "
                           "efetuar a Gravação!!",
                           "Questionário do CNPJ 11222333,gravado com sucesso!"}));
    EXPECT_TRUE(w->resultsShown());
    EXPECT_TRUE(child<QTreeWidget>(*w, "grdEmpresas")->topLevelItem(0)->text(4).isEmpty());
}

// A transmitter that writes each argument it gets, NUL-terminated, into a file of its own
// (tests/support/ui/transmitter_double.cpp).
class Transmission : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Copied to the exact path the program starts. QFile::copy carries the permissions over,
        // so the copy can run, and it refuses to overwrite, which a fresh folder rules out.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QOV_TRANSMITTER_DOUBLE), Transmitter::path(folder.path())));
    }

    // The argument lists of the runs so far, once `runs` of them have finished.
    QList<QStringList> received(int runs)
    {
        QList<QStringList> lists;
        // The transmitter is a separate process, so its files are polled for up to ten seconds.
        // The count must match exactly: if one run too many is already there, the wait times out
        // and fails.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The name must end in a digit: args.123 counts, while a name such as args.123.tmp
                // is passed over.
                return QDir(folder.path())
                           .entryList({QStringLiteral("args.*[0-9]")}, QDir::Files)
                           .size() == runs;
            },
            10000));
        for (const QString& name :
             QDir(folder.path()).entryList({QStringLiteral("args.*[0-9]")}, QDir::Files)) {
            QFile file(QDir(folder.path()).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
            // Each argument ends in NUL, so splitting leaves an empty piece after the last one:
            // "-c", NUL, "2023", NUL gives "-c", "2023" and "". Dropping just that piece keeps a
            // last argument that is itself empty.
            arguments.removeLast();
            lists << arguments;
        }
        return lists;
    }

    QTemporaryDir folder;
    ScriptedInteraction interaction;
};

TEST_F(Transmission, PackageReachesTheTransmitterAsOneArgument)
{
    TfrmEnviarQuestionario w(interaction, folder.path());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Transmitir Questionário via Internet"));
    auto* declaration = child<QCheckBox>(w, "cbCiente");
    auto* choose = child<QPushButton>(w, "btnSelecionar");
    auto* send = child<QPushButton>(w, "btnEnviar");
    auto* package = child<QLineEdit>(w, "edtPacote");
    EXPECT_EQ(choose->toolTip(), QStringLiteral("Selecionar questionário"));
    EXPECT_EQ(send->text(), QStringLiteral("Transmitir"));
    EXPECT_EQ(send->toolTip(), QStringLiteral("Transmitir Questionário"));
    EXPECT_FALSE(choose->isEnabled());
    EXPECT_FALSE(send->isEnabled());

    // Aimed at the tick box near the left edge, because the middle of a wide check box may lie
    // outside the part that reacts to clicks.
    QTest::mouseClick(declaration, Qt::LeftButton, {}, QPoint(4, declaration->height() / 2));
    ASSERT_TRUE(choose->isEnabled());
    // Spaces and quotes would be split or lost in a command line built as one string, so they show
    // that the path travels as a separate argument. The file is never created; the window takes
    // the name as chosen.
    const QString path = folder.filePath(QStringLiteral("meus pacotes/SP \"final\" 1.pck"));
    interaction.answer(QString());
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_FALSE(send->isEnabled());
    interaction.answer(path);
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_EQ(package->text(), QDir::toNativeSeparators(path));
    ASSERT_TRUE(send->isEnabled());

    // Two clicks must give two runs, so the button stays usable after the first. The argument is
    // compared with the path as chosen, not with the native form shown in the field.
    QTest::mouseClick(send, Qt::LeftButton);
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_EQ(received(2), (QList<QStringList>{{path}, {path}}));
    EXPECT_TRUE(interaction.messages().isEmpty());

    // Unticking forgets the package.
    QTest::mouseClick(declaration, Qt::LeftButton, {}, QPoint(4, declaration->height() / 2));
    EXPECT_TRUE(package->text().isEmpty());
    EXPECT_FALSE(send->isEnabled());
    EXPECT_FALSE(choose->isEnabled());
}

TEST_F(Transmission, ATransmitterThatCannotStartIsReported)
{
    QFile::remove(Transmitter::path(folder.path()));
    EXPECT_FALSE(Transmitter::start(interaction, folder.path(),
                                    Transmitter::sendArguments(QStringLiteral("x.pck"))));
    EXPECT_EQ(interaction.texts(),
              QStringList{QStringLiteral("Não foi possível iniciar o programa de transmissão: ") +
                          QDir::toNativeSeparators(Transmitter::path(folder.path()))});
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Aviso!"));
}

TEST_F(Transmission, ReceiptChecksTheCnpjBeforeAsking)
{
    TfrmObterRecibo w(interaction, folder.path(),
                      {QStringLiteral("2023"), QStringLiteral("RUZIV"), QStringLiteral("C")});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Obter Recibo de Entrega"));
    auto* cnpj = child<QLineEdit>(w, "edtCnpj");
    auto* obtain = child<QPushButton>(w, "btnObterRecibo");
    EXPECT_EQ(obtain->text(), QStringLiteral("Obter Recibo"));
    struct Case {
        const char* typed;
        QString message;
    };
    // Each number breaks a different rule. The first has 13 digits instead of 14. The second has
    // suffix 0000, and its check digits are wrong too (04 would fit, not 95), so the suffix has to
    // be judged first. The third has suffix 0001, which needs 95, not 96.
    const QList<Case> cases{
        {"1234567800019", QStringLiteral("CNPJ Incompleto.")},
        {"12345678000095", QStringLiteral("Sufixo inválido.")},
        {"12345678000196", QStringLiteral("CNPJ Inválido.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        interaction.clear();
        cnpj->clear();
        cnpj->setFocus();
        cnpj->home(false);
        QTest::keyClicks(cnpj, QString::fromLatin1(c.typed));
        // Focus leaves the field first, so finding it there after the click shows that the window
        // put it back.
        obtain->setFocus();
        QTest::mouseClick(obtain, Qt::LeftButton);
        EXPECT_EQ(interaction.texts(), QStringList{c.message});
        EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
        EXPECT_TRUE(cnpj->hasFocus());
    }
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("args.*")}, QDir::Files).isEmpty());

    interaction.clear();
    cnpj->clear();
    cnpj->home(false);
    QTest::keyClicks(cnpj, QStringLiteral("12345678000195"));
    EXPECT_EQ(cnpj->text(), QStringLiteral("12.345.678/0001-95"));
    // OK is the default button: Enter in the field asks for the receipt.
    EXPECT_TRUE(obtain->isDefault());
    ASSERT_TRUE(cnpj->hasFocus());
    QTest::keyClick(cnpj, Qt::Key_Return);
    EXPECT_EQ(received(1), (QList<QStringList>{{"-c", "2023", "12345678000195", "RUZIV", "C"}}));
    EXPECT_TRUE(interaction.messages().isEmpty());
}

} // namespace

#include "DeliveryWindowsTest.moc"

TEST_F(Transmission, EveryInputOfTheTransmissionWindowsIsNamed)
{
    TfrmEnviarQuestionario send(interaction, folder.path());
    EXPECT_EQ(AccessibleNames::unnamedInputs(send), QStringList());
    TfrmObterRecibo receipt(interaction, folder.path(),
                            {QStringLiteral("2023"), QStringLiteral("RUZIV"), QStringLiteral("C")});
    EXPECT_EQ(AccessibleNames::unnamedInputs(receipt), QStringList());
}

TEST_F(DeliveryWindow, EveryInputIsNamed)
{
    // The temporary window lives until the end of the full expression, long enough for the list to
    // be taken from it.
    EXPECT_EQ(AccessibleNames::unnamedInputs(*window()), QStringList());
}
