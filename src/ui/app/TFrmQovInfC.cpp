/*
 * Builds the program's main window and sends its commands down one path: a menu item or toolbar
 * button calls runCommand, which consults the justification guard for guarded commands and then
 * calls the handler registered for that command. What is switched on follows from one
 * ProgramState, changed through updateState, which then recomputes the actions and the frame
 * around them. Two locks, one arriving as an event and one set by a direct call, live in that
 * state, blank the pending count and decide the resting text of the status bar. Closing has to
 * pass the locks, the guard and the questionnaire window, in that order, before the work table
 * files are deleted.
 */
#include "ui/app/TFrmQovInfC.h"

#include "ui/critique/ErrorListPanel.h"

#include "core/app/Documents.h"
#include "core/app/Interaction.h"
#include "core/app/MachineIdentity.h"
#include "core/app/ProgramConstants.h"
#include "core/app/SystemCalculator.h"
#include "core/session/TDmquestionario.h"
#include "formats/table/QuestionnaireTables.h"
#include "ui/app/AboutBox.h"
#include "ui/app/CommandAvailability.h"
#include "ui/app/MenuBarKeys.h"
#include "ui/widgets/PendingPanel.h"
#include "ui/widgets/ShellOpen.h"
#include "ui/widgets/ToolbarIcon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

const QString readyHint = QStringLiteral("Pronto...");
// Height in pixels, both for the splitter's first share and for putting the panel back when the
// list is cleared.
const int errorPanelHeight = 90;

// The frame's pictures are drawn, not shipped: a soft tile and the survey's mark.
QPixmap backgroundTile()
{
    QPixmap tile(48, 48);
    tile.fill(QColor(0xd8, 0xe2, 0xec));
    QPainter p(&tile);
    p.setPen(QColor(0xc6, 0xd3, 0xe0));
    // The diagonals lie at x + y = 47, 23 and 71, so they are 24 apart and join across the tile
    // edges: the one that leaves at (47, 24) goes on at (0, 23) of the tile to the right. A change
    // of the tile's size needs all three recomputed.
    p.drawLine(0, 47, 47, 0);
    p.drawLine(0, 23, 23, 0);
    p.drawLine(24, 47, 47, 24);
    return tile;
}

QPixmap logo()
{
    QPixmap picture(420, 130);
    picture.fill(Qt::white); // white keeps the background under the AND
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont big(QStringLiteral("Sans Serif"), 34, QFont::Bold);
    p.setFont(big);
    p.setPen(QColor(0x1f, 0x3a, 0x68));
    p.drawText(QRect(0, 0, 420, 70), Qt::AlignCenter, QStringLiteral("KVEX"));
    QFont small(QStringLiteral("Sans Serif"), 15, QFont::DemiBold);
    p.setFont(small);
    p.drawText(QRect(0, 70, 420, 50), Qt::AlignCenter, Program::productName);
    return picture;
}

} // namespace

TFrmQovInfC::TFrmQovInfC(Interaction& interaction, const Settings& settings,
                         const QString& executableFolder, QWidget* parent)
    : TFormFrame(parent), m_interaction(interaction), m_settings(settings),
      m_executableFolder(executableFolder)
{
    // Paired with the restoreOverrideCursor at the end. Qt stacks override cursors, so an early
    // return between the two would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(Program::mainWindowClassName);
    clientArea()->setImages(backgroundTile(), logo());

    m_storeFolder = QDir(executableFolder).filePath(QStringLiteral("db"));
    setSurveyYear(Program::surveyYear);
    setContextoPesquisa(this);
    setProgramTitle(Program::programTitle());

    // The order from here on matters. MenuBarKeys::install walks the titles already in the bar, so
    // the menus come first; the application's event filter writes to the hint panel, so the status
    // bar comes before it; and applyState uses the toolbar, the error list and the menus, so it
    // runs after all of them are built.
    buildMenus();
    MenuBarKeys::install(*menuBar());
    buildToolBar();
    buildStatusBar();
    // Installed on the application, not on this window, because the status tips of dialogs are
    // never delivered to this window itself.
    QCoreApplication::instance()->installEventFilter(this);
    buildErrorPanel();
    connectOwnCommands();

    setWindowTitle(programTitle());
    m_helpAddress = Documents::helpAddress(executableFolder);
    applyState();
    QApplication::restoreOverrideCursor();
}

TFrmQovInfC::~TFrmQovInfC()
{
    // Cleared only while this window is still the registered context, so that a context registered
    // since then is left in place.
    if (contextoPesquisa() == this)
        setContextoPesquisa(nullptr);
}

QAction* TFrmQovInfC::createAction(const CommandInfo& info, const QString& prefix)
{
    QAction* action = new QAction(this);
    action->setObjectName(prefix + info.name);
    action->setStatusTip(info.hint);
    action->setToolTip(info.hint);
    action->setVisible(info.visible);
    const Command id = info.id;
    // The prefix doubles as the origin: "btn" marks a toolbar button, anything else counts as the
    // menu.
    const Place place = prefix == QStringLiteral("btn") ? Place::Tool : Place::Menu;
    connect(action, &QAction::triggered, this, [this, id, place] {
        // The origin holds only while the command runs and then falls back to Menu. A runCommand
        // called from elsewhere, such as the click on the pending panel, therefore reports Menu
        // and not the last button used.
        m_triggeredFrom = place;
        runCommand(id);
        m_triggeredFrom = Place::Menu;
    });
    return action;
}

void TFrmQovInfC::buildMenus()
{
    for (const MainCommands::Menu& menuInfo : MainCommands::menus()) {
        QMenu* top = menuBar()->addMenu(menuInfo.caption);
        top->setObjectName(menuInfo.name);
        m_menus.insert(menuInfo.name, top);
        QMenu* current = top;
        for (const MainCommands::MenuItem& item : menuInfo.items) {
            switch (item.kind) {
            case MainCommands::MenuItem::Separator:
                current->addSeparator();
                break;
            case MainCommands::MenuItem::SubmenuBegin:
                // Submenus hang on the top menu and not on the current one, so they go one level
                // deep: a second SubmenuBegin before the SubmenuEnd would start a sibling, not a
                // nested menu.
                current = top->addMenu(item.caption);
                break;
            case MainCommands::MenuItem::SubmenuEnd:
                current = top;
                break;
            case MainCommands::MenuItem::Item: {
                const CommandInfo& info = MainCommands::info(item.command);
                QAction* action = createAction(info, QStringLiteral("mnu"));
                action->setText(info.caption);
                // Only the menu item carries the shortcut. Qt treats a key shared by two enabled
                // actions of a window as ambiguous and triggers neither, so the toolbar button
                // must not be given it too.
                action->setShortcut(info.shortcut);
                current->addAction(action);
                m_menuActions.insert(info.id, action);
                break;
            }
            }
        }
    }
}

void TFrmQovInfC::buildToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Barra de Ferramentas"));
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    bool firstGroup = true;
    for (const QList<Command>& group : MainCommands::toolbarGroups()) {
        if (!firstGroup)
            m_toolBar->addSeparator();
        firstGroup = false;
        for (Command c : group) {
            const CommandInfo& info = MainCommands::info(c);
            QAction* action = createAction(info, QStringLiteral("btn"));
            // Commands without a hint fall back to the menu caption, so the button still has a
            // text.
            action->setText(info.hint.isEmpty() ? info.caption : info.hint);
            action->setIcon(ToolbarIcon::withFadedDisabledForm(style()->standardIcon(info.icon),
                                                               m_toolBar->iconSize()));
            m_toolBar->addAction(action);
            m_toolActions.insert(c, action);
        }
    }
}

void TFrmQovInfC::buildStatusBar()
{
    QFont bold = statusBar()->font();
    bold.setBold(true);
    m_hintPanel = new QLabel(readyHint, this);
    m_hintPanel->setObjectName(QStringLiteral("StatusHint"));
    m_hintPanel->setFixedWidth(600);
    m_versionPanel = new QLabel(Program::versionText(), this);
    m_versionPanel->setObjectName(QStringLiteral("StatusVersion"));
    m_versionPanel->setFixedWidth(200);
    m_versionPanel->setAlignment(Qt::AlignCenter);
    for (QLabel* panel : {m_hintPanel, m_versionPanel}) {
        panel->setFont(bold);
        panel->setFrameShape(QFrame::StyledPanel);
    }
    statusBar()->addWidget(m_hintPanel);
    statusBar()->addWidget(m_versionPanel);

    m_pendingPanel = new PendingPanel(this);
    m_pendingPanel->setFont(bold);
    m_pendingPanel->setFrameShape(QFrame::StyledPanel);
    statusBar()->addWidget(m_pendingPanel);
    // No value means there is nothing to count: no questionnaire is open, no data module is set,
    // or a lock is on. The panel calls this later, so it reads the state as it is at that moment,
    // and callers must change m_state before they ask for a refresh.
    m_pendingPanel->setCounter([this]() -> std::optional<PendingCount> {
        if (!m_state.questionnaireOpen || !m_dm || isLocked())
            return std::nullopt;
        return PendingCount::of(*m_dm, m_interaction, m_surveyYear);
    });
    // Shared by the click and the shortcut. An empty panel offers nothing to verify, so both then
    // do nothing.
    const auto verify = [this] {
        if (!m_pendingPanel->text().isEmpty())
            runCommand(Command::VerificarPendencias);
    };
    connect(m_pendingPanel, &PendingPanel::clicked, this, verify);
    connect(new QShortcut(PendingPanel::shortcut(), this), &QShortcut::activated, this, verify);
}

// The window keeps the pointer without owning it, and null is accepted. Written data then asks for
// a new pending count, so the status bar must already be built.
void TFrmQovInfC::setDataModule(TDmquestionario* dm)
{
    m_dm = dm;
    if (dm)
        connect(dm, &TDmquestionario::dataWritten, m_pendingPanel, &PendingPanel::requestRefresh);
}

void TFrmQovInfC::buildErrorPanel()
{
    // The error list sits above the questionnaire window; hidden until a critique fills it.
    m_errorPanel = new ErrorListPanel(this);
    m_errorList = m_errorPanel->list();
    m_errorPanel->resize(m_errorPanel->width(), errorPanelHeight);
    m_errorPanel->hide();
    setErrorList(m_errorList);

    // Taken out before the splitter goes in, because setCentralWidget deletes a central widget
    // that is still in place. The splitter then becomes its parent.
    QWidget* area = takeCentralWidget();
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    m_splitter->addWidget(m_errorPanel);
    m_splitter->addWidget(area);
    // Index 1 is the area below the list: it takes the extra height when the window grows, while
    // the list keeps its own.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({errorPanelHeight, 600});
    setCentralWidget(m_splitter);
}

void TFrmQovInfC::connectOwnCommands()
{
    setCommandHandler(Command::Sair, [this] { close(); });
    setCommandHandler(Command::Calculadora, [this] { startCalculator(); });
    setCommandHandler(Command::PesquisarEmpresa, [this] {
        openExternally(QUrl(m_settings.companySearchAddress()), m_interaction);
    });
    setCommandHandler(Command::ConteudoGeral, [this] { openDocument(Documents::generalHelp); });
    setCommandHandler(Command::ManualImportacao, [this] { openDocument(Documents::importManual); });
    setCommandHandler(Command::LayoutImportacao, [this] { openDocument(Documents::importLayout); });
    setCommandHandler(Command::AlteracoesLayout,
                      [this] { openDocument(Documents::importLayoutChanges); });
    setCommandHandler(Command::PerguntasFrequentes, [this] { openDocument(Documents::faq); });
    setCommandHandler(Command::SobrePrograma, [this] { showAbout(); });
    setCommandHandler(Command::ImportarQuestionario, [this] { importQuestionnaires(); });
}

QAction* TFrmQovInfC::menuAction(Command command) const
{
    return m_menuActions.value(command);
}

QAction* TFrmQovInfC::toolAction(Command command) const
{
    return m_toolActions.value(command);
}

QMenu* TFrmQovInfC::menu(const QString& name) const
{
    return m_menus.value(name);
}

// A command has one handler; setting it again replaces the earlier one, including those set by
// connectOwnCommands.
void TFrmQovInfC::setCommandHandler(Command command, std::function<void()> handler)
{
    m_handlers.insert(command, std::move(handler));
}

// A guard that answers false drops the command altogether; it is not run later. Without a guard,
// guarded commands run like the others, and a command with no handler does nothing.
void TFrmQovInfC::runCommand(Command command)
{
    if (MainCommands::info(command).guarded && m_justificationGuard && !m_justificationGuard())
        return;
    if (const auto handler = m_handlers.value(command))
        handler();
}

// Reads the action's own state, so a button may count as enabled here while the toolbar as a whole
// is switched off. A command without an action in that place counts as disabled.
bool TFrmQovInfC::isCommandEnabled(Command command, Place place) const
{
    const QAction* a = place == Place::Tool ? toolAction(command) : menuAction(command);
    return a && a->isEnabled();
}

// The change is applied in full before anything is recomputed, so flags that belong together
// should be set in one call; the commands then never show a state in between.
void TFrmQovInfC::updateState(const std::function<void(ProgramState&)>& change)
{
    change(m_state);
    applyState();
}

void TFrmQovInfC::applyState()
{
    for (const auto& [command, action] : m_menuActions.asKeyValueRange())
        action->setEnabled(CommandAvailability::enabled(command, m_state));
    for (const auto& [command, action] : m_toolActions.asKeyValueRange())
        action->setEnabled(CommandAvailability::enabled(command, m_state));
    const CommandAvailability::Frame frame = CommandAvailability::frame(m_state);
    m_toolBar->setEnabled(frame.toolBar);
    m_errorList->setEnabled(frame.errorList);
    // Both menus are looked up by name and used without a check, so MainCommands::menus() must
    // keep entries with these two names.
    m_menus.value(QStringLiteral("mnuArquivo"))->menuAction()->setEnabled(frame.fileMenu);
    m_menus.value(QStringLiteral("mnuFerramentas"))->menuAction()->setEnabled(frame.toolsMenu);
}

void TFrmQovInfC::setCompaniesRegistered(bool registered)
{
    updateState([registered](ProgramState& s) {
        s.companiesRegistered = s.backupHasCompanies = s.packagesRecordable = registered;
    });
}

void TFrmQovInfC::setQuestionnaireOpen(bool open)
{
    updateState([open](ProgramState& s) {
        s.questionnaireOpen = open;
        // Opening leaves the error list to the check; the closed one's company is registered.
        if (!open) {
            s.errorsListed = false;
            s.companiesRegistered = s.backupHasCompanies = true;
        }
    });
    // The state is already changed here, which the counter relies on: after closing it finds
    // questionnaireOpen false and gives no count, so refreshing at once empties the panel.
    if (open)
        m_pendingPanel->requestRefresh();
    else
        m_pendingPanel->refreshNow();
}

void TFrmQovInfC::clearErrorList()
{
    m_errorPanel->clear();
    setErrorListShown(false);
    m_errorPanel->resize(m_errorPanel->width(), errorPanelHeight);
    updateState([](ProgramState& s) { s.errorsListed = false; });
}

QMdiArea* TFrmQovInfC::questionnaireArea() const
{
    return clientArea();
}

void TFrmQovInfC::showFieldHistory(const QString& field)
{
    if (m_fieldHistoryViewer)
        m_fieldHistoryViewer(field);
}

// The caption names what the next use will do: while the list is shown it reads "Ocultar", while
// hidden "Exibir". Both the menu item and the toolbar button are used unchecked, so this command
// must keep its place in the menu and in the toolbar.
void TFrmQovInfC::setErrorListShown(bool shown)
{
    m_errorPanel->setVisible(shown);
    QAction* menuItem = m_menuActions.value(Command::ExibirListaErros);
    menuItem->setText(shown ? QStringLiteral("Ocultar Lista de &Erros")
                            : QStringLiteral("Exibir Lista de &Erros"));
    const QString hint =
        shown ? QStringLiteral("Ocultar Lista de Erros") : QStringLiteral("Exibir Lista de Erros");
    for (QAction* action : {menuItem, m_toolActions.value(Command::ExibirListaErros)}) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
}

bool TFrmQovInfC::isLocked() const
{
    return m_state.pendingLocked || m_state.suffixLocked;
}

void TFrmQovInfC::setSuffixLock(bool locked, const QString& why)
{
    updateState([locked](ProgramState& s) { s.suffixLocked = locked; });
    // The reason stays in sight also where the chapter that says it is no longer shown.
    m_suffixLockText = locked ? QString(why).replace(u'\n', u' ') : QString();
    m_hintPanel->setText(restingHint());
    followLocks();
}

QString TFrmQovInfC::restingHint() const
{
    // The pending operation's reason wins over the suffix's. When both locks are on and the first
    // is lifted, the suffix's reason comes back by itself, as the two texts are kept apart.
    if (!m_lockText.isEmpty())
        return m_lockText;
    return m_suffixLockText.isEmpty() ? readyHint : m_suffixLockText;
}

// The pending count is blank at once while locked, and counted again once the field is settled.
void TFrmQovInfC::followLocks()
{
    if (isLocked())
        m_pendingPanel->refreshNow();
    else
        m_pendingPanel->requestRefresh();
}

QString TFrmQovInfC::hintText() const
{
    return m_hintPanel->text();
}

QString TFrmQovInfC::versionPanelText() const
{
    return m_versionPanel->text();
}

bool TFrmQovInfC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::StatusTip || !watched->isWidgetType())
        return TFormFrame::eventFilter(watched, event);
    // A window of the program's own: one whose owners lead to this window.
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window != this) {
        // Walks up the chain of owners, so a dialog opened from another dialog of this window
        // counts as well. Tips for this window itself are left to event().
        for (const QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget()) {
            if (owner == this) {
                const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
                m_hintPanel->setText(tip.isEmpty() ? readyHint : tip);
                break;
            }
        }
    }
    // The tip is only copied, not consumed, so the dialog still receives it.
    return TFormFrame::eventFilter(watched, event);
}

bool TFrmQovInfC::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        m_hintPanel->setText(tip.isEmpty() ? restingHint() : tip);
        // Ends here without reaching QMainWindow, which would show the tip with the status bar's
        // showMessage and so hide the panels placed there with addWidget.
        return true;
    }
    if (event->type() == pendingOperationEventType) {
        const auto* lock = static_cast<PendingOperationEvent*>(event);
        const int argument = lock->argument;
        // Lock sets the flag and any other argument clears it. The state is set before the text
        // and followLocks, since both depend on it.
        updateState([argument](ProgramState& s) { s.pendingLocked = argument == Lock; });
        m_lockText = m_state.pendingLocked ? lock->text : QString();
        // The user reads why everything else is off.
        m_hintPanel->setText(restingHint());
        followLocks();
        // The questionnaire window hears the same message.
        if (QMdiSubWindow* chapterWindow = clientArea()->subWindowList().value(0)) {
            if (QWidget* content = chapterWindow->widget()) {
                // Only the argument is passed on, not the text, and only to the first window in
                // the area. sendEvent returns after delivery, so the event may live on the stack.
                PendingOperationEvent forwarded(argument);
                QCoreApplication::sendEvent(content, &forwarded);
            }
        }
        return true;
    }
    return TFormFrame::event(event);
}

void TFrmQovInfC::showEvent(QShowEvent* event)
{
    TFormFrame::showEvent(event);
    // The rest is for the first showing only; Qt sends a show event again when the window is
    // hidden and shown anew. Until then machineIdentity() is empty.
    if (m_shown)
        return;
    m_shown = true;
    QFont bold = statusBar()->font();
    bold.setBold(true);
    statusBar()->setFont(bold);
    m_machineIdentity = MachineIdentity::current();
}

void TFrmQovInfC::closeEvent(QCloseEvent* event)
{
    // While either lock is on, closing stops here, before the guard is asked or the questionnaire
    // window is touched.
    if (isLocked()) {
        QString text = QStringLiteral(
            "Sistema não pode ser fechado por que há uma operação pendente, em\r\n\r\n");
        // The place is named only while a widget with this object name exists anywhere below the
        // window, since findChild searches all levels.
        if (findChild<QWidget*>(QStringLiteral("TmdicCad03A")))
            text += QStringLiteral("DADOS CADASTRAIS DA SEDE DA EMPRESA");
        m_interaction.warning(text);
        event->ignore();
        return;
    }
    if (!closeStep()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TFrmQovInfC::closeStep()
{
    if (m_justificationGuard && !m_justificationGuard())
        return false;
    // Closing the questionnaire window saves it and stores its error mark;
    // the window may refuse, and then the program stays open.
    if (!clientArea()->subWindowList().isEmpty()) {
        clientArea()->closeAllSubWindows();
        // closeAllSubWindows does not tell whether a window refused, so the list is read again:
        // one still in it means a refusal.
        if (!clientArea()->subWindowList().isEmpty())
            return false;
    }
    // Last, because a refusal above leaves the program running, and the files must then still be
    // there.
    QuestionnaireTables::deleteWorkTableFiles(m_storeFolder);
    return true;
}

void TFrmQovInfC::keyPressEvent(QKeyEvent* event)
{
    // F1 that no control took: the help page.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        openExternally(QUrl(m_helpAddress), m_interaction);
        return;
    }
    TFormFrame::keyPressEvent(event);
}

void TFrmQovInfC::setDocumentsFolder(const QString& folder)
{
    m_documentsFolder = folder;
    // The constructor set the address from the executable's folder; this replaces it, so help and
    // documents both come from the given folder.
    m_helpAddress = Documents::helpAddress(folder);
}

void TFrmQovInfC::openDocument(const QString& fileName)
{
    // Looked up by bare name in the current folder, or the installed copy's documents
    // folder; a missing document shows nothing.
    const QString path = QDir(m_documentsFolder).absoluteFilePath(fileName);
    if (QFileInfo::exists(path))
        openExternally(QUrl::fromLocalFile(path), m_interaction);
}

void TFrmQovInfC::startCalculator()
{
    const SystemCalculator::Search search = SystemCalculator::locate();
    if (search.program.isEmpty()) {
        m_interaction.plainMessage(search.failure);
        return;
    }
    // Detached, so the calculator neither blocks this window nor ends with the program.
    QProcess::startDetached(search.program, {});
}

void TFrmQovInfC::showAbout()
{
    AboutBox about(m_settings.organisationWebAddress(), this);
    about.exec();
}

void TFrmQovInfC::importQuestionnaires()
{
    const QString file =
        m_interaction.chooseFileToOpen(QStringLiteral("Escolha o arquivo que deseja importar"),
                                       QStringLiteral("CSV (*.csv);;Todos os arquivos (*)"),
                                       Interaction::FileKind::LayoutFiles, QStringLiteral("CSV"));
    // The importer may finish after this method has returned, so it gets the reading of the list
    // as a callback, which must not be called once this window is gone. When the choice is
    // cancelled or no importer is set, the list is read at once.
    if (!file.isEmpty() && m_layoutImporter)
        m_layoutImporter(file, [this] { readCompanyList(); });
    else
        readCompanyList();
}

void TFrmQovInfC::readCompanyList()
{
    // On failure the state keeps its earlier flags, so the commands stay as they were before the
    // attempt.
    if (!m_dm || !m_dm->openCompanyList()) {
        m_interaction.error(QStringLiteral("Não foi possível abrir a tabela InfCadC"));
        return;
    }
    // A backup can work whenever a company is registered; the package commands stay as they were.
    const bool registered = !m_dm->QryCad().isEmpty();
    updateState([registered](ProgramState& s) {
        s.companiesRegistered = s.backupHasCompanies = registered;
    });
}
