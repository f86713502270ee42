#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

struct zip;
struct zip_source;

// Builds a standard zip archive (deflate) in memory with libzip, so the caller
// decides where and how the bytes are written.
class ZipWriter
{
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool isValid() const { return m_zip != nullptr; }
    // Adds or replaces the entry; later entries come after earlier ones.
    bool add(const QString& name, const QByteArray& data, const QDateTime& modified);
    void remove(const QString& name);
    // The finished archive; the writer cannot be used afterwards.
    std::optional<QByteArray> finish();

private:
    zip_source* m_buffer = nullptr; // where the archive is written, kept past zip_close
    zip* m_zip = nullptr;
    QList<QByteArray> m_keep; // libzip reads the entries' bytes only when the archive is closed
};
