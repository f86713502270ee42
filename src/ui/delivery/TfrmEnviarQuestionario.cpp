/*
 * Leads the user through three steps, each unlocking the next: accept the declaration, choose a
 * package, start the transmitter. The state is the check box plus two paths, and forgetPackage
 * resets the paths, the field and the send button together. Withdrawing the declaration therefore
 * also drops the chosen package. The sending itself is left to Transmitter, which gets the
 * executable folder and the arguments built from the package path.
 */
#include "ui/delivery/TfrmEnviarQuestionario.h"

#include "core/app/Interaction.h"
#include "core/delivery/Transmitter.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmEnviarQuestionario::TfrmEnviarQuestionario(Interaction& interaction,
                                               const QString& executableFolder, QWidget* parent)
    : QDialog(parent), m_interaction(interaction), m_executableFolder(executableFolder)
{
    setObjectName(QStringLiteral("frmEnviarQuestionario"));
    setWindowTitle(QStringLiteral("Transmitir Questionário via Internet"));
    setModal(true);

    m_declaration = new QCheckBox(this);
    m_declaration->setObjectName(QStringLiteral("cbCiente"));
    auto* declarationText = new QLabel(
        QStringLiteral("Ciente de que as informações preenchidas no questionário do KVEX são "
                       "verdadeiras e que, "
                       "no caso de declaração falsa, estarei sujeito às sanções previstas em lei."),
        this);
    declarationText->setWordWrap(true);
    declarationText->setBuddy(m_declaration);
    m_package = new QLineEdit(this);
    m_package->setObjectName(QStringLiteral("edtPacote"));
    m_package->setReadOnly(true);
    m_choose = new QPushButton(QStringLiteral("..."), this);
    m_choose->setObjectName(QStringLiteral("btnSelecionar"));
    m_choose->setToolTip(QStringLiteral("Selecionar questionário"));
    // The visible caption is only dots, so assistive technology gets the tooltip text as the name.
    m_choose->setAccessibleName(m_choose->toolTip());
    m_send = new QPushButton(QStringLiteral("Transmitir"), this);
    m_send->setObjectName(QStringLiteral("btnEnviar"));
    m_send->setToolTip(QStringLiteral("Transmitir Questionário"));
    for (QPushButton* b : {m_choose, m_send}) {
        b->setStatusTip(b->toolTip());
        b->setAutoDefault(false);
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_declaration, 0, 0, Qt::AlignTop);
    layout->addWidget(declarationText, 0, 1, 1, 2);
    auto* packageLabel =
        new QLabel(QStringLiteral("Selecione o questionário a ser enviado:"), this);
    packageLabel->setBuddy(m_package);
    layout->addWidget(packageLabel, 1, 0, 1, 3);
    layout->addWidget(m_package, 2, 0, 1, 2);
    layout->addWidget(m_choose, 2, 2);
    layout->addWidget(m_send, 3, 2);
    layout->setColumnStretch(1, 1);
    resize(520, 180);

    connect(m_declaration, &QCheckBox::toggled, this, &TfrmEnviarQuestionario::declarationToggled);
    connect(m_choose, &QPushButton::clicked, this, &TfrmEnviarQuestionario::choosePackage);
    connect(m_send, &QPushButton::clicked, this, &TfrmEnviarQuestionario::send);
}

void TfrmEnviarQuestionario::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not discard a package already chosen.
    if (event->spontaneous())
        return;
    // The check box keeps its state between showings, so the button follows it instead of being
    // simply disabled.
    m_choose->setEnabled(m_declaration->isChecked());
    forgetPackage();
}

// Keeps the rule that the send button is enabled only while a package is chosen.
void TfrmEnviarQuestionario::forgetPackage()
{
    m_package->clear();
    m_transmitterPath.clear();
    m_packagePath.clear();
    m_send->setEnabled(false);
}

void TfrmEnviarQuestionario::declarationToggled(bool accepted)
{
    m_choose->setEnabled(accepted);
    if (!accepted)
        forgetPackage();
}

void TfrmEnviarQuestionario::choosePackage()
{
    // The file dialog starts in the db folder below the executable: for C:/app that is
    // "C:/app/db/".
    const QString file = m_interaction.chooseFileToOpen(
        QStringLiteral("Transmitir questionário via internet"), QStringLiteral("PCK (*.pck)"),
        QDir(m_executableFolder).filePath(QStringLiteral("db")) + u'/', QStringLiteral("pck"));
    // An empty name means nothing was chosen; an earlier choice stays valid.
    if (file.isEmpty())
        return;
    m_transmitterPath = Transmitter::path(m_executableFolder);
    m_packagePath = file;
    // Native separators are for display only; m_packagePath keeps the name as the file dialog
    // returned it.
    m_package->setText(QDir::toNativeSeparators(file));
    m_send->setEnabled(true);
}

void TfrmEnviarQuestionario::send()
{
    // Nothing is started while either path is blank. The transmitter path is only tested here,
    // since start works from the executable folder.
    if (m_transmitterPath.trimmed().isEmpty() || m_packagePath.trimmed().isEmpty())
        return;
    Transmitter::start(m_interaction, m_executableFolder,
                       Transmitter::sendArguments(m_packagePath));
}
