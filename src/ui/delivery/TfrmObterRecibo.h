#pragma once

#include <QDialog>

class Interaction;
class QLineEdit;
class QPushButton;

// "Obter Recibo de Entrega": the CNPJ whose delivery receipt the transmitter fetches.
class TfrmObterRecibo : public QDialog
{
    Q_OBJECT
public:
    struct Survey {
        QString year;
        QString code;
        QString type;
    };

    TfrmObterRecibo(Interaction& interaction, const QString& executableFolder, const Survey& survey,
                    QWidget* parent = nullptr);

private:
    void obtainReceipt();

    Interaction& m_interaction;
    QString m_executableFolder;
    Survey m_survey;
    QLineEdit* m_cnpj;
    QPushButton* m_obtain;
};
