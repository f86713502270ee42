#include "core/app/DataFolders.h"
#include "core/app/ProgramConstants.h"
#include "core/app/Settings.h"
#include "core/app/SingleInstance.h"
#include "core/store/TDmquestionario.h"
#include "ui/app/QtInteraction.h"
#include "ui/app/SplashWindow.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/backup/BackupCommands.h"
#include "ui/company/QuestionnaireCommands.h"
#include "ui/critique/ErrorListController.h"
#include "ui/delivery/DeliveryCommands.h"
#include "ui/history/HistoryCommands.h"
#include "ui/layoutimport/LayoutImportCommand.h"
#include "ui/printing/PrintCommands.h"
#include "ui/store/RepairCommand.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>

namespace
{

// "--help" and "--version" are answered before any window; no other argument is read.
bool answeredInformationOption(int argc, char** argv)
{
    if (argc != 2)
        return false;
    QTextStream out(stdout);
    if (qstrcmp(argv[1], "--version") == 0) {
        out << "qovinfc " << Program::version << '\n';
        return true;
    }
    if (qstrcmp(argv[1], "--help") != 0)
        return false;
    out << "uso: qovinfc [--help | --version]\n"
        << "O programa do questionário " << Program::programTitle()
        << ": cadastra as empresas, recebe,\n"
           "verifica e imprime o questionário, faz as cópias de segurança e grava o pacote de\n"
           "entrega. O mesmo trabalho sem janela: qovinfc-cli(1).\n\n"
           "Opções:\n"
           "  --help     mostra esta ajuda e sai\n"
           "  --version  mostra a versão e sai\n\n"
        << DataFolders::explanation();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (answeredInformationOption(argc, argv))
        return 0;
    QApplication app(argc, argv);
    // Qt's own dialogs speak the program's language.
    QtInteraction::installQtTranslations(app);
    QtInteraction interaction;

    SingleInstance instance;
    if (!instance.acquire()) {
        interaction.warning(QStringLiteral("O Aplicativo já se encontra aberto"));
        instance.requestRaise();
        return 0;
    }
    QApplication::setApplicationName(Program::applicationTitle);

    SplashWindow splash;
    splash.display();
    interaction.setCoveringWindow(&splash);

    const DataFolders folders = DataFolders::locate(QCoreApplication::applicationDirPath());
    for (const QString& failure : {folders.prepareSettings(), folders.prepareStore()}) {
        if (!failure.isEmpty())
            interaction.error(failure);
    }
    // Stands in for the executable's folder: the program writes there.
    const QString executableFolder = folders.workFolder();
    const Settings settings = Settings::fromFile(folders.settingsFile());
    // Declared first so that it outlives every window bound to its rows.
    TDmquestionario dataModule(interaction);
    TFrmQovInfC mainWindow(interaction, settings, executableFolder);
    if (!folders.portable())
        mainWindow.setDocumentsFolder(folders.documentsFolder());
    QObject::connect(&instance, &SingleInstance::raiseRequested, &mainWindow, [&mainWindow] {
        mainWindow.setWindowState((mainWindow.windowState() & ~Qt::WindowMinimized) |
                                  Qt::WindowActive);
        mainWindow.raise();
        mainWindow.activateWindow();
    });

    const TDmquestionario::OpenOutcome store =
        dataModule.openStore(mainWindow.storeFolder(), settings.storePassword());
    // Without a usable store no command may reach the tables and start a row of failure boxes.
    if (store.connected)
        mainWindow.setCompaniesRegistered(store.companiesRegistered);
    else
        mainWindow.updateState([](ProgramState& s) { s.storeUsable = false; });
    mainWindow.setDataModule(&dataModule);
    RepairCommand::install(mainWindow, dataModule, interaction);
    QuestionnaireCommands::install(mainWindow, dataModule, interaction);
    DeliveryCommands::install(mainWindow, dataModule, interaction, settings, executableFolder);
    BackupCommands::install(mainWindow, dataModule, interaction, executableFolder);
    PrintCommands::install(mainWindow, dataModule, interaction);
    LayoutImportCommand::install(mainWindow, dataModule, interaction);
    HistoryCommands::install(mainWindow, dataModule, interaction);
    new ErrorListController(mainWindow, dataModule, interaction);

    splash.close();
    // Without a window manager "maximised" means nothing: take the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    return app.exec();
}
