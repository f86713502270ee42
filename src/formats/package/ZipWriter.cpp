/*
 * Collects entries in a libzip archive that writes to a memory buffer, then hands over the
 * finished bytes. Entries are added or removed first and finish is called once, as it closes the
 * archive and later calls fail.
 */
#include "formats/package/ZipWriter.h"

#include <zip.h>

ZipWriter::ZipWriter()
{
    zip_error_t error;
    zip_error_init(&error);
    m_buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (m_buffer) {
        // zip_close releases the archive's own reference to the source. This extra one lets finish
        // read the result, and the destructor gives it back.
        zip_source_keep(m_buffer);
        m_zip = zip_open_from_source(m_buffer, ZIP_TRUNCATE, &error);
    }
    zip_error_fini(&error);
}

ZipWriter::~ZipWriter()
{
    if (m_zip)
        zip_discard(m_zip);
    if (m_buffer)
        zip_source_free(m_buffer);
}

bool ZipWriter::add(const QString& name, const QByteArray& data, const QDateTime& modified)
{
    if (!m_zip)
        return false;
    // The source points at these bytes without copying them, so they must live until zip_close.
    // Growth of the list does not move the byte data itself.
    m_keep.append(data);
    zip_source_t* source =
        zip_source_buffer(m_zip, m_keep.last().constData(), zip_uint64_t(m_keep.last().size()), 0);
    if (!source)
        return false;
    const zip_int64_t index =
        zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    if (modified.isValid())
        zip_file_set_mtime(m_zip, zip_uint64_t(index), time_t(modified.toSecsSinceEpoch()), 0);
    return true;
}

void ZipWriter::remove(const QString& name)
{
    if (!m_zip)
        return;
    const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), 0);
    if (index >= 0)
        zip_delete(m_zip, zip_uint64_t(index));
}

std::optional<QByteArray> ZipWriter::finish()
{
    if (!m_zip)
        return std::nullopt;
    const int closed = zip_close(m_zip);
    if (closed != 0)
        return std::nullopt; // m_zip stays for the destructor to discard
    // zip_close has freed the handle, so the destructor must not discard it.
    m_zip = nullptr;
    QByteArray bytes;
    if (zip_source_open(m_buffer) != 0)
        return std::nullopt;
    char block[65536];
    zip_int64_t n = 0;
    while ((n = zip_source_read(m_buffer, block, sizeof block)) > 0)
        bytes.append(block, n);
    zip_source_close(m_buffer);
    if (n < 0)
        return std::nullopt;
    return bytes;
}
