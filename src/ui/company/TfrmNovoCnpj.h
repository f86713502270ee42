#pragma once

#include "formats/common/Cnpj.h"

#include <QDialog>

class Interaction;
class QLabel;
class QLineEdit;
class QPushButton;
class TDmquestionario;

// Registration of a new questionnaire: the head office's CNPJ is checked while
// it is typed, and a complete valid one leads straight to the recovery question.
class TfrmNovoCnpj : public QDialog
{
    Q_OBJECT
public:
    TfrmNovoCnpj(TDmquestionario& dm, Interaction& interaction, QWidget* parent = nullptr);

    // Set after "Sim" to the recovery question, cleared when the dialog closes.
    bool recoveryInProgress() const { return m_recovery; }
    QString root() const;

    void done(int result) override;

Q_SIGNALS:
    // "Sim": whoever listens starts the previous-year import; the dialog stays open.
    void recoveryRequested(const CnpjRoot& root);
    // "Não": the rows are written and the dialog accepted; the caller opens the questionnaire.
    void questionnaireCreated(const CnpjRoot& root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    bool handleKey(QLineEdit* field, const class QKeyEvent* key);
    void rootChanged(const QString& text);
    void suffixChanged(const QString& text);
    void checkDigitsChanged(const QString& text);
    void rootEnter();
    void suffixEnter();
    void checkDigitsEnter();
    void checkDigitsEntered(const QString& typedRoot, const QString& typedSuffix);
    void press();
    // OK stays out of use while the root already has a questionnaire.
    void allowOk();
    void refuseRegistered();
    bool complete() const;
    QString suffix() const;
    QString checkDigits() const;

    TDmquestionario& m_dm;
    Interaction& m_interaction;
    QLineEdit* m_root;
    QLineEdit* m_suffix;
    QLineEdit* m_checkDigits;
    QLabel* m_status;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_recovery = false;
    bool m_rootRegistered = false;
};
