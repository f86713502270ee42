#pragma once

#include <QDialog>

struct MemoryStatus;
class QLabel;
class QPushButton;

// "Sobre o Sistema ...": name, version, the survey organisation with a link to
// its web address, and the memory figures of this machine, read when shown.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    // webAddress comes from the settings; an empty one shows no link.
    explicit AboutBox(const QString& webAddress, QWidget* parent = nullptr);

    void showMemory(const MemoryStatus& status);

    QLabel* systemNameLabel() const { return m_systemName; }
    QLabel* versionLabel() const { return m_version; }
    QPushButton* webAddressLink() const { return m_webLink; }
    QLabel* physicalMemoryValue() const { return m_physical; }
    QLabel* swapValue() const { return m_swap; }
    QLabel* virtualMemoryValue() const { return m_virtual; }
    QPushButton* okButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_systemName = nullptr;
    QLabel* m_version = nullptr;
    QPushButton* m_webLink = nullptr;
    QLabel* m_physical = nullptr;
    QLabel* m_swap = nullptr;
    QLabel* m_virtual = nullptr;
    QPushButton* m_ok = nullptr;
};
