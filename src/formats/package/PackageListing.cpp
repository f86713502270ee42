#include "formats/package/PackageListing.h"

#include <QDir>
#include <QFileInfo>

PackageListing PackageListing::of(TPacker& packer)
{
    PackageListing listing;
    listing.verification = packer.verifyPackage();
    // Any file that is there but lacks the package's trailer is no package.
    if (QFileInfo(packer.fullPath()).isFile() &&
        listing.verification == TCustomPacker::NotAPackage) {
        listing.error = QStringLiteral("O arquivo %1 não é um pacote do questionário.")
                            .arg(QDir::toNativeSeparators(packer.fullPath()));
        return listing;
    }
    if (const PackerResult opened = packer.openPackage(); !opened.ok()) {
        listing.error = opened.error;
        return listing;
    }
    for (int i = 0; i < packer.itemCount(); ++i) {
        const std::optional<TPackItem> item = packer.getItem(i);
        if (!item)
            continue;
        listing.entries.append({item->path.isEmpty() ? item->name : item->path + u'/' + item->name,
                                item->size, item->ratio});
    }
    listing.header = packer.header();
    return listing;
}
