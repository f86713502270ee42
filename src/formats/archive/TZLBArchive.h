#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The backup archive: the entries' data blocks, then a registry of 532-byte
// records (one zlib stream), then a 36-byte footer whose CRC-32 covers every
// byte before it. Next year's edition reads these files, so the layout is fixed.
// Operations return the message of a failure, or an empty string.
class TZLBArchive
{
public:
    enum CompressionLevel { None = 0, Fastest = 1, Default = 2, Maximum = 3 };

    struct Entry {
        QString name;
        QString directory; // never used for extraction: backups do not keep paths
        quint32 size = 0;
        quint32 blockSize = 0;
        quint32 offset = 0;
        quint32 crc = 0;
        bool stored = true; // the block is the file itself, not a zlib stream
        quint8 level = 0;
    };

    static constexpr int footerSize = 36;
    static constexpr int recordSize = 532;

    void setCompressionLevel(CompressionLevel level) { m_level = level; }

    // Starts a new, empty archive; nothing is written before the first addFile.
    QString createArchive(const QString& path);
    // Adds the file under its bare name. The archive is rewritten as a whole
    // through a temporary file, so on failure it stays as it was.
    QString addFile(const QString& path);
    QString openArchive(const QString& path);
    // Writes every entry into folder, replacing existing files.
    QString extractAll(const QString& folder) const;
    // The content of one entry, into memory, checked as extraction checks it.
    QString readEntry(int index, QByteArray& content) const;
    void closeArchive();

    bool isOpen() const { return m_open; }
    // -1 and the message in *error when no archive is open.
    int entryCount(QString* error = nullptr) const;
    const QList<Entry>& entries() const { return m_entries; }

private:
    QString load(const QByteArray& bytes);
    QString writeEntry(int index, const QString& target) const;
    QString copyEntry(int index, QIODevice& device) const;

    CompressionLevel m_level = Default;
    bool m_open = false;
    QString m_path;
    QByteArray m_data; // the archive file as it is on disk
    QList<Entry> m_entries;
};
