#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;
struct zip;

// Read access to a standard zip archive held in memory (libzip underneath).
class ZipReader
{
public:
    struct Entry {
        QString name; // as stored, '/' separated
        quint64 size = 0;
        quint64 compressedSize = 0;
    };

    ZipReader() = default;
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Any earlier archive is closed first. False when the bytes are not a zip archive.
    bool open(const QByteArray& archive);
    void close();
    bool isOpen() const { return m_zip != nullptr; }

    int count() const;
    std::optional<Entry> entry(int index) const;
    // -1 when there is no entry of that exact name.
    int indexOf(const QString& name) const;
    // Streams the entry's uncompressed bytes (checked against its CRC) into device.
    bool extract(int index, QIODevice& device) const;
    std::optional<QByteArray> read(int index) const;

private:
    QByteArray m_data; // libzip reads from this buffer while the archive is open
    zip* m_zip = nullptr;
};
