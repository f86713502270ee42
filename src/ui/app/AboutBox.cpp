/*
 * Builds a fixed-size modal dialog with the program's name and version, a web link and three
 * memory figures. The constructor creates the memory labels empty; showEvent fills them through
 * showMemory each time the dialog is shown, so the figures are never older than the last showing.
 * showMemory is separate from the reading, so a caller can also pass in a status of its own.
 */
#include "ui/app/AboutBox.h"

#include "core/app/MemoryStatus.h"
#include "core/app/NumberFormat.h"
#include "core/app/ProgramConstants.h"
#include "ui/widgets/SplashWindow.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

// The share is passed on without scaling, so it must already be a percentage, not a fraction of 1.
QString percentText(double share)
{
    return NumberFormat::formatNumber(share, 0) + QStringLiteral(" %");
}

} // namespace

AboutBox::AboutBox(const QString& webAddress, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sobre o Sistema ..."));
    // QDialog centres itself on its parent, or on the screen without one.
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));

    m_systemName = new QLabel(
        QStringLiteral("%1 - %2").arg(QStringLiteral("Morvandia de Comércio (Modelo: Completo)"),
                                      QStringLiteral("QOV")),
        this);
    // font() returns a const reference, so the font is copied, changed and set back.
    QFont bold = m_systemName->font();
    bold.setBold(true);
    m_systemName->setFont(bold);
    m_version =
        new QLabel(QStringLiteral("Ver %1 - %2").arg(Program::version, Program::versionDate), this);
    auto* organisation = new QLabel(SplashWindow::organisationShortName, this);

    m_webLink = new QPushButton(webAddress, this);
    m_webLink->setFlat(true);
    m_webLink->setCursor(Qt::PointingHandCursor);
    m_webLink->setStyleSheet(
        QStringLiteral("QPushButton { color: blue; text-decoration: underline; border: none; "
                       "text-align: left; }"));
    m_webLink->setVisible(!webAddress.isEmpty());
    // The address is captured by value because the constructor's reference parameter may be gone
    // by the time of the click. fromUserInput also accepts an address typed without its scheme.
    connect(m_webLink, &QPushButton::clicked, this,
            [webAddress] { QDesktopServices::openUrl(QUrl::fromUserInput(webAddress)); });

    m_physical = new QLabel(this);
    m_swap = new QLabel(this);
    m_virtual = new QLabel(this);
    auto* memory = new QFormLayout;
    memory->addRow(QStringLiteral("Memória Física "), m_physical);
    memory->addRow(QStringLiteral("Swap Disponível"), m_swap);
    memory->addRow(QStringLiteral("Memória Virtual"), m_virtual);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_systemName);
    texts->addWidget(m_version);
    texts->addSpacing(8);
    texts->addWidget(organisation);
    texts->addWidget(m_webLink);
    texts->addSpacing(8);
    texts->addLayout(memory);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    // Ties the dialog to its layout's size hint: the user cannot resize it, and it adapts when
    // showMemory puts longer texts into the labels.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::showMemory(const MemoryStatus& status)
{
    m_physical->setText(NumberFormat::formatNumber(double(status.totalPhysicalKb), 0) +
                        QStringLiteral(" KB"));
    m_swap->setText(percentText(status.swapAvailablePercent));
    m_virtual->setText(percentText(status.virtualAvailablePercent));
}

void AboutBox::showEvent(QShowEvent* event)
{
    // Read before the base class handles the event, so the labels are already filled when the
    // dialog appears.
    showMemory(MemoryStatus::read());
    QDialog::showEvent(event);
}
