#pragma once

#include "formats/package/TCustomPacker.h"
#include "formats/package/ZipReader.h"

// The delivery package on libzip: writes it, reads it back and checks it.
class TPacker : public TCustomPacker
{
    Q_OBJECT
public:
    explicit TPacker(const QString& tagKey, QObject* parent = nullptr);
    ~TPacker() override;

    // Writes the package: the files of Files, the header entry last, then the trailer.
    // The file is replaced as a whole, so a failure leaves any earlier file untouched.
    PackerResult pack();
    // Verifies the trailer and extracts every entry but the header into BaseDirectory.
    PackerResult unpackAll();
    // Compares every entry with the file of the same name in BaseDirectory; the
    // verification code (2 on the first difference) is in the result's code.
    PackerResult checkIntegrity();
    int verifyPackage();

    // Opens the package for ItemCount and GetItem (E004, E003, E016 on failure).
    PackerResult openPackage();
    bool isOpen() const { return m_zip.isOpen(); }
    void closePackage() override;
    // -1 and E005 in *error when no package is open.
    int itemCount(QString* error = nullptr) const;
    std::optional<TPackItem> getItem(int index, QString* error = nullptr) const;

protected:
    std::optional<QByteArray> readHeaderEntry() override;

private:
    PackerResult extractEntries();
    PackerResult compareEntries();
    QString tempFileName() const;

    ZipReader m_zip;
};
