#include "app/ProgramConstants.h"
#include "app/QtInteraction.h"
#include "app/Settings.h"
#include "app/SingleInstance.h"
#include "app/SplashWindow.h"
#include "app/TFrmQovInfC.h"
#include "backup/BackupCommands.h"
#include "backup/LayoutImportCommand.h"
#include "company/QuestionnaireCommands.h"
#include "critique/ErrorListController.h"
#include "delivery/DeliveryCommands.h"
#include "printing/PrintCommands.h"
#include "store/RepairCommand.h"
#include "store/StoreCommands.h"
#include "store/TDmquestionario.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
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

    const QString executableFolder = QCoreApplication::applicationDirPath();
    const Settings settings = Settings::beside(executableFolder);
    // Declared first so that it outlives every window bound to its rows.
    TDmquestionario dataModule(interaction);
    TFrmQovInfC mainWindow(interaction, settings, executableFolder);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &mainWindow, [&mainWindow] {
        mainWindow.setWindowState((mainWindow.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        mainWindow.raise();
        mainWindow.activateWindow();
    });

    const TDmquestionario::OpenOutcome store =
        dataModule.openStore(mainWindow.storeFolder(), settings.storePassword());
    if (store.connected)
        mainWindow.setCompaniesRegistered(store.companiesRegistered);
    else
        StoreCommands::disableWithoutStore(mainWindow);
    mainWindow.setDataModule(&dataModule);
    RepairCommand::install(mainWindow, dataModule, interaction);
    QuestionnaireCommands::install(mainWindow, dataModule, interaction);
    DeliveryCommands::install(mainWindow, dataModule, interaction, settings, executableFolder);
    BackupCommands::install(mainWindow, dataModule, interaction, executableFolder);
    PrintCommands::install(mainWindow, dataModule, interaction);
    LayoutImportCommand::install(mainWindow, dataModule, interaction);
    new ErrorListController(mainWindow, dataModule, interaction);

    splash.close();
    // Without a window manager "maximised" means nothing: take the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    return app.exec();
}
