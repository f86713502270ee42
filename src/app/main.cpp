#include "core/app/DataFolders.h"
#include "core/app/PrivateFiles.h"
#include "core/app/ProgramConstants.h"
#include "core/app/Settings.h"
#include "core/app/SingleInstance.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/program/OpenedFile.h"
#include "ui/program/ProgramWiring.h"
#include "ui/widgets/FocusedButtonEnter.h"
#include "ui/widgets/QtInteraction.h"
#include "ui/widgets/SplashWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

namespace
{

constexpr int usageStatus = 64;

void printUsage(QTextStream& stream)
{
    stream << "uso: qovinfc [--help | --version | ARQUIVO]\n";
}

// "--help" and "--version" are answered before any window.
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
    printUsage(out);
    out << "O programa do questionário " << Program::programTitle()
        << ": cadastra as empresas, recebe,\n"
           "verifica e imprime o questionário, faz as cópias de segurança e grava o pacote de\n"
           "entrega. O mesmo trabalho sem janela: qovinfc-cli(1).\n\n"
           "Opções:\n"
           "  --help     mostra esta ajuda e sai\n"
           "  --version  mostra a versão e sai\n"
           "  ARQUIVO    um pacote de entrega (.pck): mostra a verificação e o conteúdo;\n"
           "             uma cópia de segurança (BkpQovCom23_*.dat): restaura os dados dela.\n"
           "             Com o programa já aberto, o arquivo é aberto nele.\n\n"
        << DataFolders::explanation();
    return true;
}

// The argument that makes the call wrong, nullptr when there is none. Qt's
// own options are taken out before; the rest is at most one file.
const char* wrongArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-' || i > 1)
            return argv[i];
    }
    return nullptr;
}

int refuse(const char* argument)
{
    QTextStream err(stderr);
    err << "qovinfc: argumento não reconhecido \"" << argument << "\"\n";
    printUsage(err);
    return usageStatus;
}

// The program's own picture on its windows, where the icon theme or the
// pictures shipped beside the program have it.
QIcon programIcon()
{
    QIcon icon = QIcon::fromTheme(QStringLiteral("qovinfc"));
    if (!icon.isNull())
        return icon;
    const QDir shipped(QCoreApplication::applicationDirPath() +
                       QStringLiteral("/../share/icons/hicolor"));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString picture =
            shipped.filePath(QStringLiteral("%1x%1/apps/qovinfc.png").arg(size));
        if (QFileInfo::exists(picture))
            icon.addFile(picture, QSize(size, size));
    }
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    PrivateFiles::restrictNewFiles();
    if (answeredInformationOption(argc, argv))
        return 0;
    // Refused before Qt needs a screen; Qt's own options have one dash.
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], "--", 2) == 0)
            return refuse(argv[i]);
    }
    QApplication app(argc, argv);
    if (const char* wrong = wrongArgument(argc, argv))
        return refuse(wrong);
    const QString file =
        argc == 2 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : QString();
    // Qt's own dialogs speak the program's language.
    QtInteraction::installQtTranslations(app);
    FocusedButtonEnter::install(app);
    QtInteraction interaction;

    const DataFolders folders = DataFolders::locate(QCoreApplication::applicationDirPath());
    SingleInstance instance(SingleInstance::userFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                                       folders.userDataFolder()));
    if (!instance.acquire()) {
        const QStringList files = file.isEmpty() ? QStringList() : QStringList{file};
        // A file goes to the running copy, which shows it; no need to say it is open.
        if (files.isEmpty() || !instance.requestRaise(files)) {
            interaction.warning(QStringLiteral("O Aplicativo já se encontra aberto"));
            instance.requestRaise();
        }
        return 0;
    }
    QApplication::setApplicationName(Program::applicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("qovinfc"));
    QApplication::setWindowIcon(programIcon());

    SplashWindow splash;
    splash.display();
    interaction.setCoveringWindow(&splash);

    interaction.setProgramFolders({folders.workFolder(), folders.documentsFolder()});
    for (const QString& failure : {folders.prepareSettings(), folders.prepareStore()}) {
        if (!failure.isEmpty())
            interaction.error(failure);
    }
    // Stands in for the executable's folder: the program writes there.
    const QString executableFolder = folders.workFolder();
    const Settings settings = folders.settings();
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
    // Queued: the second copy's request is answered before any dialog runs.
    QObject::connect(
        &instance, &SingleInstance::openRequested, &mainWindow,
        [&](const QString& path) {
            OpenedFile::open(mainWindow, dataModule, interaction, settings, path);
        },
        Qt::QueuedConnection);

    ProgramWiring::openStore(mainWindow, dataModule, settings.storePassword());
    ProgramWiring::installCommands(mainWindow, dataModule, interaction, settings, executableFolder);

    splash.close();
    // Without a window manager "maximised" means nothing: take the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    if (!file.isEmpty()) {
        QTimer::singleShot(0, &mainWindow, [&] {
            OpenedFile::open(mainWindow, dataModule, interaction, settings, file);
        });
    }
    return app.exec();
}
