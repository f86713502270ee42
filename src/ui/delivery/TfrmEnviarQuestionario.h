#pragma once

#include <QDialog>

class Interaction;
class QCheckBox;
class QLineEdit;
class QPushButton;

// "Transmitir Questionário via Internet": the declaration, the package to
// send and the button that hands it to the transmitter.
class TfrmEnviarQuestionario : public QDialog
{
    Q_OBJECT
public:
    TfrmEnviarQuestionario(Interaction& interaction, const QString& executableFolder,
                           QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void declarationToggled(bool accepted);
    void choosePackage();
    void send();
    void forgetPackage();

    Interaction& m_interaction;
    QString m_executableFolder;
    QString m_transmitterPath;
    QString m_packagePath;
    QCheckBox* m_declaration;
    QLineEdit* m_package;
    QPushButton* m_choose;
    QPushButton* m_send;
};
