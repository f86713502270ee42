#pragma once

#include "formats/common/Cnpj.h"

#include <QDialog>
#include <optional>

class Interaction;
class QPlainTextEdit;
class QPushButton;
class TDmquestionario;

// The justification of one error. Whatever closes it, a typed text must pass
// the justification text check and is then stored; a blank text stores
// nothing once the user confirms leaving the error unjustified.
class TfrmJust : public QDialog
{
    Q_OBJECT
public:
    TfrmJust(TDmquestionario& dm, Interaction& interaction, const QString& referenceYear,
             const std::optional<CnpjRoot>& company, const QString& code, const QString& lineText,
             QWidget* parent = nullptr);

    QPlainTextEdit* textBox() const { return m_text; }
    QPushButton* closeButton() const { return m_close; }

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool mayClose();
    bool storeJustification(const QString& text);

    TDmquestionario& m_dm;
    Interaction& m_interaction;
    QString m_year;
    std::optional<CnpjRoot> m_company; // nothing when the open rows name no company
    QString m_code;
    QString m_lineText;
    QPlainTextEdit* m_text;
    QPushButton* m_close;
};
