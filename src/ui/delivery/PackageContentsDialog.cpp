/*
 * Builds a read-only view of a package from a listing that was read beforehand. Everything happens
 * in the constructor, from top to bottom: path, verification result, an error if there is one, the
 * table of entries and the header text. No package is opened here and the listing is not kept, so
 * later changes to the file do not show.
 */
#include "ui/delivery/PackageContentsDialog.h"

#include "formats/package/PackageListing.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

PackageContentsDialog::PackageContentsDialog(const QString& packagePath,
                                             const PackageListing& listing, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConteudoPacote"));
    setWindowTitle(QStringLiteral("Pacote %1").arg(QFileInfo(packagePath).fileName()));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QDir::toNativeSeparators(packagePath), this));

    auto* verification =
        new QLabel(QStringLiteral("Verificação: %1")
                       .arg(TCustomPacker::verificationMeaning(listing.verification)),
                   this);
    verification->setObjectName(QStringLiteral("lblVerificacao"));
    verification->setWordWrap(true);
    layout->addWidget(verification);
    // The error line exists only when the listing carries an error. The entries and the header are
    // still shown below it, with whatever the listing holds.
    if (!listing.error.isEmpty()) {
        auto* error = new QLabel(listing.error, this);
        error->setObjectName(QStringLiteral("lblErro"));
        error->setWordWrap(true);
        layout->addWidget(error);
    }

    auto* entries = new QTreeWidget(this);
    entries->setObjectName(QStringLiteral("lstArquivos"));
    entries->setAccessibleName(QStringLiteral("Arquivos do pacote"));
    entries->setRootIsDecorated(false);
    entries->setHeaderLabels(
        {QStringLiteral("Arquivo"), QStringLiteral("Tamanho"), QStringLiteral("Compressão")});
    for (const PackageListing::Entry& entry : listing.entries) {
        // Constructing the item with the tree as parent appends it and gives the tree its
        // ownership. The last percent sign in the format is literal, so a ratio of 45 reads "45%".
        auto* item = new QTreeWidgetItem(entries, {entry.name, QString::number(entry.size),
                                                   QStringLiteral("%1%").arg(entry.ratio)});
        item->setTextAlignment(1, Qt::AlignRight);
        item->setTextAlignment(2, Qt::AlignRight);
    }
    entries->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(entries);

    // The ampersand makes C the shortcut letter, and the buddy set below sends the focus to the
    // header box.
    auto* headerLabel = new QLabel(QStringLiteral("&Cabeçalho:"), this);
    auto* header = new QPlainTextEdit(listing.header.join(u'\n'), this);
    header->setObjectName(QStringLiteral("memCabecalho"));
    header->setAccessibleName(QStringLiteral("Cabeçalho do pacote"));
    header->setReadOnly(true);
    headerLabel->setBuddy(header);
    layout->addWidget(headerLabel);
    layout->addWidget(header);

    auto* buttons = new QDialogButtonBox(this);
    // The reject role makes the button emit rejected, which is connected to reject below, so
    // closing by button ends the dialog just as Esc does.
    buttons->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnFechar"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 460);
}
