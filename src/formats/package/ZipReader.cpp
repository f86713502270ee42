/*
 * Wraps libzip to list and decompress the entries of an archive held in memory. open keeps the
 * bytes in m_data and the handle in m_zip, and the other calls work on that handle, giving an
 * empty or failed result when it is null. read is extract into a memory buffer.
 */
#include "formats/package/ZipReader.h"

#include <QBuffer>
#include <zip.h>

ZipReader::~ZipReader()
{
    close();
}

bool ZipReader::open(const QByteArray& archive)
{
    close();
    m_data = archive;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(m_data.constData(), zip_uint64_t(m_data.size()), 0, &error);
    if (source)
        m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    // An opened archive owns the source, so it is freed here only when opening failed.
    if (source && !m_zip)
        zip_source_free(source);
    zip_error_fini(&error);
    if (!m_zip)
        m_data.clear();
    return m_zip != nullptr;
}

void ZipReader::close()
{
    // The handle goes before m_data is cleared, because libzip still points into that buffer.
    if (m_zip)
        zip_discard(m_zip);
    m_zip = nullptr;
    m_data.clear();
}

int ZipReader::count() const
{
    if (!m_zip)
        return 0;
    const zip_int64_t n = zip_get_num_entries(m_zip, 0);
    return n < 0 ? 0 : int(qMin<zip_int64_t>(n, INT_MAX));
}

std::optional<ZipReader::Entry> ZipReader::entry(int index) const
{
    zip_stat_t st;
    if (!m_zip || index < 0 || zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_NAME))
        return std::nullopt;
    Entry e;
    e.name = QString::fromUtf8(st.name);
    e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    e.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    return e;
}

int ZipReader::indexOf(const QString& name) const
{
    if (!m_zip)
        return -1;
    const zip_int64_t i = zip_name_locate(m_zip, name.toUtf8().constData(), 0);
    return i < 0 || i > INT_MAX ? -1 : int(i);
}

bool ZipReader::extract(int index, QIODevice& device) const
{
    if (!m_zip || index < 0)
        return false;
    zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!file)
        return false;
    char block[65536];
    zip_int64_t n = 0;
    bool ok = true;
    while (ok && (n = zip_fread(file, block, sizeof block)) > 0)
        ok = device.write(block, n) == n;
    zip_fclose(file);
    // zip_fread returns 0 at the end and a negative number on error, so a read error fails here.
    // After a failed write ok is already false.
    return ok && n == 0;
}

std::optional<QByteArray> ZipReader::read(int index) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!extract(index, buffer))
        return std::nullopt;
    return bytes;
}
