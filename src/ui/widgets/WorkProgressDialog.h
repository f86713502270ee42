#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// Work that runs on a thread of its own, shown while it runs: what it is
// doing and how far it got. The dialog is application-modal, so nothing else
// of the program takes input meanwhile, and it cannot be closed until the
// work is over; the work's questions show over it.
class WorkProgressDialog : public QDialog
{
    Q_OBJECT
public:
    WorkProgressDialog(const QString& caption, QWidget* parent);

    // A count of 0 has no measure yet: the bar only shows that work goes on.
    void setStep(const QString& text, int done, int count);
    // The work is over: the dialog closes and is deleted.
    void finish();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_text;
    QProgressBar* m_bar;
    bool m_running = true;
};
