#pragma once

#include "core/delivery/DeliveryExport.h"

#include <QDialog>
#include <functional>

class IContextoPesquisa;
class Interaction;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

// The delivery window: the registered companies, "&Gravar" to export the
// chosen one, and the results page once its package is written.
class TFrmGravaCnpj : public QDialog
{
    Q_OBJECT
public:
    struct Setup {
        QString storeFolder;
        QString tablePassword;
        QString packageTagKey;
        QString deliveryAddress; // the link of the results page
    };

    TFrmGravaCnpj(Interaction& interaction, IContextoPesquisa& context, const Setup& setup,
                  QWidget* parent = nullptr);
    ~TFrmGravaCnpj() override;

    // The Internet delivery's caption and prompt.
    void setInternetMode();
    // Fills the grid, positioned on the start company (the first row when
    // none). False when there is nothing to deliver or the list cannot be
    // read: the message was shown, do not show the window.
    bool load(const CompanyRecords& records, const std::optional<CnpjRoot>& start = std::nullopt);
    // What the results page's backup button runs.
    void setBackupCommand(std::function<void()> backup) { m_backup = std::move(backup); }
    // What a company refused for its error mark is offered: true when it was
    // checked and no error remains (see PendingCheck).
    void setPendingCheck(std::function<bool(const CnpjRoot& root)> check)
    {
        m_pendingCheck = std::move(check);
    }
    // Where "Removable drive" questions look; the system's answer by default.
    void setRemovableRootProbe(std::function<QString(const QString&)> probe)
    {
        m_removableRoot = std::move(probe);
    }

    // The root as the selected line shows it.
    QString selectedRoot() const;
    bool resultsShown() const;

    void done(int result) override;

private:
    QWidget* buildGridPage();
    QWidget* buildResultsPage();
    void record();
    void showResults(const DeliveryExport::Result& result);
    void openDeliveryAddress();

    Interaction& m_interaction;
    IContextoPesquisa& m_context;
    Setup m_setup;
    QList<DeliveryExport::CompanyRow> m_companies;
    std::function<void()> m_backup;
    std::function<bool(const CnpjRoot&)> m_pendingCheck;
    std::function<QString(const QString&)> m_removableRoot;
    QLabel* m_prompt = nullptr;
    QStackedWidget* m_pages = nullptr;
    QTreeWidget* m_grid = nullptr;
    QLabel* m_packageLabel = nullptr;
    QPushButton* m_link = nullptr;
    QPushButton* m_record = nullptr;
    QPushButton* m_cancel = nullptr;
};
