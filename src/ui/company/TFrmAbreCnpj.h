#pragma once

#include "core/store/door/CompanyRecords.h"
#include "formats/common/Cnpj.h"

#include <QDialog>
#include <functional>
#include <optional>

class Interaction;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDmquestionario;

// Choice of one company: the questionnaire to open or delete, or the company
// to back up, to restore or to import from a backup.
class TFrmAbreCnpj : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Backup = 0, Restore = 1, Open = 2, Import = 3 };

    TFrmAbreCnpj(TDmquestionario& dm, Interaction& interaction, Mode mode,
                 QWidget* parent = nullptr);

    // Restore and import: the archive's companies to choose from, in its order.
    void setArchivedCompanies(QList<CompanyRecords::CompanyRow> companies)
    {
        m_archived = std::move(companies);
    }
    // The registration dialog is recovering this root: only it can be imported.
    void setRecoveryRoot(const std::optional<CnpjRoot>& root) { m_recoveryRoot = root; }
    // False when the dialog must not be shown (the message was shown, the outcome is cancelled).
    bool prepare();
    // Opens the questionnaire of a root; false when opening failed and the dialog stays open.
    void setOpener(std::function<bool(const CnpjRoot& root)> opener)
    {
        m_opener = std::move(opener);
    }
    void setHelpAddress(const QString& helpAddress) { m_helpAddress = helpAddress; }

    // The dialog's caption in a mode, which the work it starts shows too.
    static QString caption(Mode mode);

    bool proceeds() const { return m_proceeds; }
    QStringList selectedRoots() const;
    // Import: the one selected root, which the import opens after restoring it.
    std::optional<CnpjRoot> companyToOpen() const;
    bool oneCompanyChosen() const { return companyToOpen().has_value(); }

    void done(int result) override;

Q_SIGNALS:
    // After a deletion: whether any company is still registered.
    void companiesRegisteredChanged(bool registered);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void fillList();
    void selectionChanged();
    QTreeWidgetItem* selectedLine() const;
    void openSelected();
    void deleteSelected();
    void openHelp();

    TDmquestionario& m_dm;
    Interaction& m_interaction;
    const Mode m_mode;
    QList<CompanyRecords::CompanyRow> m_archived;
    std::optional<CnpjRoot> m_recoveryRoot;
    QString m_helpAddress;
    std::function<bool(const CnpjRoot&)> m_opener;
    bool m_proceeds = false;
    QLabel* m_prompt;
    QTreeWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_delete;
    QPushButton* m_action;
    QPushButton* m_cancel;
    QPushButton* m_help;
};
