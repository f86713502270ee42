/*
 * Asks for a CNPJ, checks it locally and starts the transmitter with the arguments for fetching
 * its receipt. The survey's year, code and type come from the caller and are passed on unchanged.
 * The dialog stays open afterwards, so another number can be entered.
 */
#include "ui/delivery/TfrmObterRecibo.h"

#include "core/app/Interaction.h"
#include "core/delivery/Transmitter.h"
#include "formats/common/Cnpj.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmObterRecibo::TfrmObterRecibo(Interaction& interaction, const QString& executableFolder,
                                 const Survey& survey, QWidget* parent)
    : QDialog(parent), m_interaction(interaction), m_executableFolder(executableFolder),
      m_survey(survey)
{
    setObjectName(QStringLiteral("frmObterRecibo"));
    setWindowTitle(QStringLiteral("Obter Recibo de Entrega"));
    setModal(true);
    m_cnpj = new QLineEdit(this);
    m_cnpj->setObjectName(QStringLiteral("edtCnpj"));
    // Punctuation shown, not part of the value; "_" marks the blanks.
    m_cnpj->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
    m_obtain = new QPushButton(QStringLiteral("Obter Recibo"), this);
    m_obtain->setObjectName(QStringLiteral("btnObterRecibo"));
    // Enter in the CNPJ field asks for the receipt.
    m_obtain->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    auto* cnpjLabel =
        new QLabel(QStringLiteral("Informe o CNPJ para obter o Recibo de Entrega:"), this);
    cnpjLabel->setBuddy(m_cnpj);
    layout->addWidget(cnpjLabel);
    layout->addWidget(m_cnpj);
    layout->addWidget(m_obtain, 0, Qt::AlignRight);
    connect(m_obtain, &QPushButton::clicked, this, &TfrmObterRecibo::obtainReceipt);
}

// The checks run from coarse to fine and the first that fails gives the message. The length comes
// first because the suffix is taken by position: in 12345678000095 the four digits after the first
// eight are 0000, so it is refused before the full validation, while 12345678000195 has 0001 and
// goes on to it.
void TfrmObterRecibo::obtainReceipt()
{
    const QString digits = Cnpj::digitsOnly(m_cnpj->text()).trimmed();
    QString refusal;
    if (digits.size() != 14)
        refusal = QStringLiteral("CNPJ Incompleto.");
    else if (digits.mid(8, 4) == QStringLiteral("0000"))
        refusal = QStringLiteral("Sufixo inválido.");
    else if (!Cnpj::isValid(digits))
        refusal = QStringLiteral("CNPJ Inválido.");
    if (!refusal.isEmpty()) {
        m_interaction.error(refusal);
        // The typed number is kept and gets the focus back for correction.
        m_cnpj->setFocus();
        return;
    }
    Transmitter::start(
        m_interaction, m_executableFolder,
        Transmitter::receiptArguments(m_survey.year, digits, m_survey.code, m_survey.type));
}
