#pragma once

#include "core/app/Settings.h"
#include "ui/app/MainCommands.h"
#include "ui/app/ProgramState.h"
#include "ui/app/TFormFrame.h"
#include "ui/questionnaire/QuestionnaireHost.h"
#include "ui/widgets/IContextoPesquisa.h"

#include <QEvent>
#include <QHash>
#include <functional>

class Interaction;
class ErrorListPanel;
class PendingPanel;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class QTreeWidget;
struct CommandInfo;
class TDmquestionario;

// The program's main window: every command in the menu and toolbar, the
// client area for the questionnaire window, the error list above it, the
// status bar, and the survey context every other window reads.
class TFrmQovInfC : public TFormFrame, public IContextoPesquisa, public QuestionnaireHost
{
    Q_OBJECT
public:
    TFrmQovInfC(Interaction& interaction, const Settings& settings, const QString& executableFolder,
                QWidget* parent = nullptr);
    ~TFrmQovInfC() override;

    // Menu item and toolbar button of a command; the button is nullptr for
    // commands without one.
    QAction* menuAction(Command command) const;
    QAction* toolAction(Command command) const;
    QMenu* menu(const QString& name) const;
    QToolBar* toolBar() const { return m_toolBar; }
    QTreeWidget* errorListView() const override { return m_errorList; }
    ErrorListPanel* errorPanel() const { return m_errorPanel; }
    PendingPanel* pendingPanel() const override { return m_pendingPanel; }

    // What a command does; both its menu item and its button run it.
    void setCommandHandler(Command command, std::function<void()> handler);
    // Runs the command as the user would: the justification guard first when it is guarded.
    void runCommand(Command command);
    // True when the commands may go on; false when an unsaved justification
    // took the focus instead.
    void setJustificationGuard(std::function<bool()> guard)
    {
        m_justificationGuard = std::move(guard);
    }
    // The data module, once the store is opened after the window was created.
    void setDataModule(TDmquestionario* dm);
    // Imports the questionnaires of a layout file chosen by "Importar Questionário".
    // The importer calls `done` when the import it started has ended.
    using LayoutImporter = std::function<void(const QString& file, std::function<void()> done)>;
    void setLayoutImporter(LayoutImporter importer) { m_layoutImporter = std::move(importer); }
    // Shows the history of changes of one field of the open questionnaire.
    using FieldHistoryViewer = std::function<void(const QString& field)>;
    void setFieldHistoryViewer(FieldHistoryViewer viewer)
    {
        m_fieldHistoryViewer = std::move(viewer);
    }

    enum class Place { Menu, Tool };
    bool isCommandEnabled(Command command, Place place) const;
    // While a command runs: whether its toolbar button or anything else started it.
    Place triggeredFrom() const { return m_triggeredFrom; }

    // What the commands depend on; every change sets them all again.
    void updateState(const std::function<void(ProgramState&)>& change);
    // The company list was read: whether it holds a company.
    void setCompaniesRegistered(bool registered);
    // The questionnaire window opened or closed.
    void setQuestionnaireOpen(bool open) override;
    bool isLocked() const;
    QString lockText() const { return m_lockText; }
    // While the head office's suffix is invalid: the toolbar, the error list
    // and "&Ferramentas" are off; the outline and the other menus stay usable.
    // `why` is shown in the status bar while locked.
    void setSuffixLock(bool locked, const QString& why = {}) override;
    bool isSuffixLocked() const override { return m_state.suffixLocked; }
    // The questionnaire closed: the critique's list emptied and put away.
    void clearErrorList() override;
    // Shows or hides the error list; the toggle command's caption and hint follow.
    void setErrorListShown(bool shown);

    QString storeFolder() const { return m_storeFolder; }
    // The help page and documents of an installed copy, which are not beside
    // its executable nor in the current folder.
    void setDocumentsFolder(const QString& folder);
    QString helpAddress() const override { return m_helpAddress; }
    QString machineIdentity() const override { return m_machineIdentity; }
    QString hintText() const;
    QString versionPanelText() const;

    // IContextoPesquisa
    QString surveyYear() const override { return m_surveyYear; }
    void setSurveyYear(const QString& year) override { m_surveyYear = year; }
    QTreeWidget* errorList() const override { return m_contextErrorList; }
    void setErrorList(QTreeWidget* list) override { m_contextErrorList = list; }
    std::optional<CnpjRoot> currentCompany() const override { return m_currentCompany; }
    void setCurrentCompany(const std::optional<CnpjRoot>& root) override
    {
        m_currentCompany = root;
    }
    QString programTitle() const override { return m_programTitle; }
    void setProgramTitle(const QString& title) override { m_programTitle = title; }

    // QuestionnaireHost
    QWidget* hostWindow() override { return this; }
    QMdiArea* questionnaireArea() const override;
    void showFieldHistory(const QString& field) override;

protected:
    bool event(QEvent* event) override;
    // The hints of the controls in the program's dialogs, which stop at their
    // own window, reach the status bar here.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void buildErrorPanel();
    void connectOwnCommands();
    QAction* createAction(const CommandInfo& info, const QString& prefix);
    void applyState();
    void followLocks();
    // The status bar's text when no hint is shown: why the program is locked, if it is.
    QString restingHint() const;
    bool closeStep();
    void openDocument(const QString& fileName);
    void startCalculator();
    void showAbout();
    void importQuestionnaires();
    void readCompanyList();

    Interaction& m_interaction;
    Settings m_settings;
    QString m_executableFolder;
    QString m_storeFolder;
    QString m_surveyYear;
    QString m_programTitle;
    std::optional<CnpjRoot> m_currentCompany;
    QString m_helpAddress;
    QString m_documentsFolder; // empty: the current folder
    QString m_machineIdentity;
    QTreeWidget* m_contextErrorList = nullptr;

    QHash<Command, QAction*> m_menuActions;
    QHash<Command, QAction*> m_toolActions;
    QHash<Command, std::function<void()>> m_handlers;
    QHash<QString, QMenu*> m_menus;
    std::function<bool()> m_justificationGuard;
    LayoutImporter m_layoutImporter;
    FieldHistoryViewer m_fieldHistoryViewer;
    TDmquestionario* m_dm = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_hintPanel = nullptr;
    QLabel* m_versionPanel = nullptr;
    PendingPanel* m_pendingPanel = nullptr;
    QSplitter* m_splitter = nullptr;
    ErrorListPanel* m_errorPanel = nullptr;
    QTreeWidget* m_errorList = nullptr;
    bool m_shown = false;
    ProgramState m_state;
    QString m_lockText;
    QString m_suffixLockText;
    Place m_triggeredFrom = Place::Menu;
};
