/*
 * Reads and writes a single-file archive made of data blocks, a registry of fixed-size records and
 * a footer that locates the registry. The whole archive is held in memory: adding a file rebuilds
 * all its bytes and replaces the file on disk, and reading an entry takes its block from those
 * bytes. An archive must be created or opened before entries are added or read. Methods that can
 * fail return an error text, empty on success, and entries are checked against their recorded size
 * and checksum as they are copied out.
 */
#include "formats/archive/TZLBArchive.h"

#include "formats/common/EntryPath.h"
#include "formats/common/WholeFile.h"
#include "formats/common/Windows1252.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <zlib.h>

namespace
{

const QString notOpen = QStringLiteral("No archive is currently open");
const QString alreadyExists = QStringLiteral("File already exists");
const QString corrupted = QStringLiteral("The archive file appears to be corrupted");
const QString unreadableList = QStringLiteral("Unable to read archive file list");

QString unableToOpen(const QString& path)
{
    return QStringLiteral("Unable to open file (%1)").arg(QDir::toNativeSeparators(path));
}

QString corruptFile(int index)
{
    return QStringLiteral("File (%1) is corrupt").arg(index);
}

quint32 crc32Of(const char* data, qsizetype size)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes 32-bit lengths: feed it in slices.
    while (size > 0) {
        // A slice is at most 1 GiB, so 2.5 GiB goes through in three rounds, the running checksum
        // carried from one to the next.
        const uInt n = uInt(qMin<qsizetype>(size, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), n);
        data += n;
        size -= n;
    }
    return quint32(crc);
}

quint32 u32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

void appendU32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

int zlibLevel(int code)
{
    switch (code) {
    case TZLBArchive::None:
        return 0;
    case TZLBArchive::Fastest:
        return 1;
    case TZLBArchive::Maximum:
        return 9;
    }
    // A code outside the three named ones gets zlib's default level, not an error.
    return Z_DEFAULT_COMPRESSION;
}

std::optional<QByteArray> zlibCompress(const QByteArray& data, int level)
{
    // size goes in as the room available and comes back as the bytes used, which is why out is cut
    // afterwards.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()),
                  level) != Z_OK)
        return std::nullopt;
    out.truncate(qsizetype(size));
    return out;
}

// Inflates one zlib stream into device; it must give exactly expectedSize bytes.
// The output grows with what the stream really holds, never from the size claimed.
bool inflateTo(const QByteArray& block, quint64 expectedSize, QIODevice& device, quint32* crc)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData()));
    stream.avail_in = uInt(block.size());
    char chunk[65536];
    quint64 written = 0;
    uLong sum = crc32(0L, Z_NULL, 0);
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const qint64 produced = qint64(sizeof chunk - stream.avail_out);
        written += quint64(produced);
        // The size is tested before the write, so a chunk that passes expectedSize never reaches
        // the device. With 100,000 expected, the chunks are at most 65,536 bytes, and the total is
        // checked after each.
        if ((status != Z_OK && status != Z_STREAM_END) || written > expectedSize ||
            device.write(chunk, produced) != produced)
            status = Z_DATA_ERROR;
        else if (status == Z_OK && produced == 0 && stream.avail_in == 0)
            status = Z_DATA_ERROR; // truncated stream
        else
            sum = crc32(sum, reinterpret_cast<const Bytef*>(chunk), uInt(produced));
    }
    inflateEnd(&stream);
    if (crc)
        *crc = quint32(sum);
    // Both tests are needed: a stream can end properly and still hold fewer bytes than expected.
    return status == Z_STREAM_END && written == expectedSize;
}

// The bytes of a range of the file, without a copy.
QByteArray slice(const QByteArray& bytes, qint64 offset, qint64 size)
{
    // The result only points into bytes, so it must not outlive that array or be used after it
    // changes.
    return QByteArray::fromRawData(bytes.constData() + offset, qsizetype(size));
}

// One length byte, the characters, zeros up to 256 bytes.
QByteArray shortString(const QByteArray& text)
{
    // The text must be 255 bytes or less: the length has one byte and the characters have 255
    // places after it.
    QByteArray field(256, '\0');
    field[0] = char(text.size());
    std::copy(text.begin(), text.end(), field.begin() + 1);
    return field;
}

QString readShortString(const char* field)
{
    // Read as unsigned so that lengths from 128 up do not turn negative; at most 255, it stays
    // within the 256-byte field.
    const int length = static_cast<unsigned char>(field[0]);
    return Windows1252::decode(QByteArray(field + 1, length));
}

// Field order and widths must match the offsets load reads: 2 × 256 for the strings, 4 × 4 for the
// numbers, then 1 + 1 + 2, which makes 532 bytes.
QByteArray record(const TZLBArchive::Entry& e)
{
    QByteArray r =
        shortString(Windows1252::encode(e.name)) + shortString(Windows1252::encode(e.directory));
    appendU32(r, e.size);
    appendU32(r, e.blockSize);
    appendU32(r, e.offset);
    appendU32(r, e.crc);
    r.append(char(e.stored ? 1 : 0));
    r.append(char(e.level));
    r.append(2, '\0');
    return r;
}

} // namespace

// Nothing is written yet: the file first appears when addFile succeeds. An existing path is
// refused before closeArchive, so an archive already open stays open in that case.
QString TZLBArchive::createArchive(const QString& path)
{
    if (QFileInfo::exists(path))
        return alreadyExists;
    closeArchive();
    m_path = path;
    m_open = true;
    return QString();
}

// Works on copies and changes m_data and m_entries only after the file is replaced, so a failure
// at any step leaves the open archive as it was.
QString TZLBArchive::addFile(const QString& path)
{
    if (!m_open)
        return notOpen;
    Entry entry;
    entry.name = QFileInfo(path).fileName();
    // Names are unique without regard to case, and only the file name counts: the same name from
    // another folder is refused.
    for (const Entry& e : std::as_const(m_entries)) {
        if (e.name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return alreadyExists;
    }
    // Measured after encoding, since the record's length byte counts encoded bytes.
    if (Windows1252::encode(entry.name).size() > 255)
        return QStringLiteral("File name too long (%1)").arg(entry.name);
    const std::optional<QByteArray> content = WholeFile::read(path);
    if (!content)
        return unableToOpen(path);
    const QByteArray& data = *content;

    entry.size = quint32(data.size());
    entry.crc = crc32Of(data.constData(), data.size());
    const std::optional<QByteArray> compressed = zlibCompress(data, zlibLevel(m_level));
    // Content that compression does not shrink is kept as it is. An empty file is such a case: its
    // zlib stream would be longer than its 0 bytes.
    entry.stored = !compressed || compressed->size() >= data.size();
    const QByteArray& block = entry.stored ? data : *compressed;
    entry.blockSize = quint32(block.size());
    entry.level = entry.stored ? 0 : quint8(m_level);

    // The new file: the blocks already present, the new block, the registry, the footer.
    QList<Entry> entries = m_entries;
    QByteArray out;
    for (int i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        // The sum is made in 64 bits so that it cannot wrap, and the check comes before mid, which
        // would quietly return a shorter block.
        if (qint64(e.offset) + e.blockSize > m_data.size() - footerSize)
            return corruptFile(i);
        const QByteArray old = m_data.mid(e.offset, e.blockSize);
        // The offset changes only after the old block is read through it. Blocks end up back to
        // back: with old blocks of 100 and 40 bytes the offsets become 0 and 100, and the new
        // block starts at 140.
        e.offset = quint32(out.size());
        out += old;
    }
    entry.offset = quint32(out.size());
    out += block;
    entries.append(entry);

    QByteArray registry;
    for (const Entry& e : std::as_const(entries))
        registry += record(e);
    const quint32 registryOffset = quint32(out.size());
    // If packing fails, the plain records are written and the footer says so with a packed size of
    // 0 and a flag of 0; load then works out the size from the count.
    const std::optional<QByteArray> packedRegistry = zlibCompress(registry, Z_DEFAULT_COMPRESSION);
    out += packedRegistry ? *packedRegistry : registry;
    // Sizes and offsets were already cut to 32 bits above; this test rejects any that did not fit
    // before the file is touched.
    if (data.size() > qint64(UINT32_MAX) || out.size() > qint64(UINT32_MAX) - footerSize)
        return QStringLiteral("File too large (%1)").arg(QDir::toNativeSeparators(path));

    QByteArray footer;
    // Must follow the appending of the registry, because the checksum covers every byte before the
    // footer.
    appendU32(footer, crc32Of(out.constData(), out.size()));
    appendU32(footer, quint32(entries.size()));
    appendU32(footer, 1);
    appendU32(footer, packedRegistry ? quint32(packedRegistry->size()) : 0);
    appendU32(footer, registryOffset);
    footer.append(char(packedRegistry ? 1 : 0));
    // The padding brings the footer to 36 bytes: five 4-byte numbers, the flag and these 15. load
    // finds its fields by counting from the end of the file.
    footer.append(15, '\0');
    out += footer;

    // The archive is either the old one or the new one. No sync to disk: a backup
    // adds 15 files one by one, and the archive is copied to its destination afterwards.
    if (!WholeFile::replaceContents(m_path, out))
        return unableToOpen(m_path);
    // m_data must stay identical to the file written, as the new offsets refer to these bytes.
    m_data = out;
    m_entries = entries;
    return QString();
}

QString TZLBArchive::openArchive(const QString& path)
{
    // The previous archive is closed first, so a failed open leaves none open.
    closeArchive();
    if (!QFileInfo(path).isFile())
        return QStringLiteral("Archive file not found");
    const std::optional<QByteArray> bytes = WholeFile::read(path);
    if (!bytes)
        return unableToOpen(path);
    if (const QString error = load(*bytes); !error.isEmpty())
        return error;
    m_path = path;
    m_open = true;
    return QString();
}

// Sets m_entries and m_data only at the very end, so a rejected file leaves both as closeArchive
// cleared them.
QString TZLBArchive::load(const QByteArray& bytes)
{
    const qsizetype end = bytes.size() - footerSize;
    // The length is tested first: with fewer bytes than a footer, end is negative and nothing
    // could be read at it.
    if (end < 0 || crc32Of(bytes.constData(), end) != u32At(bytes, end))
        return corrupted;
    // Taken as signed, a count of 2^31 or more comes out negative and is refused below.
    const qint32 count = qint32(u32At(bytes, end + 4));
    const quint32 packedSize = u32At(bytes, end + 12);
    const quint32 registryOffset = u32At(bytes, end + 16);
    const bool packed = bytes.at(end + 20) == 1;
    // Every count and size is held against the file before anything is allocated
    // for it: the registry lies inside the file, and each record of a compressed
    // one still takes at least a byte there (no two records are alike).
    const qint64 registrySize = qint64(count) * recordSize;
    const qint64 registryStored = packed ? qint64(packedSize) : registrySize;
    if (count < 0 || qint64(registryOffset) + registryStored > end ||
        (packed && count > qint64(packedSize)))
        return unreadableList;

    QByteArray registry;
    if (packed) {
        QBuffer out(&registry);
        out.open(QIODevice::WriteOnly);
        // Inflating must give exactly registrySize bytes, which keeps the record loop below inside
        // the buffer.
        if (!inflateTo(slice(bytes, registryOffset, packedSize), quint64(registrySize), out,
                       nullptr))
            return unreadableList;
    } else {
        registry = slice(bytes, registryOffset, registrySize);
    }

    QList<Entry> entries;
    // Block offsets and sizes are not checked here but where they are used, so an archive with one
    // bad entry still opens and lists the others.
    for (qint32 i = 0; i < count; ++i) {
        const char* r = registry.constData() + qsizetype(i) * recordSize;
        Entry e;
        e.name = readShortString(r);
        e.directory = readShortString(r + 256);
        e.size = qFromLittleEndian<quint32>(r + 512);
        e.blockSize = qFromLittleEndian<quint32>(r + 516);
        e.offset = qFromLittleEndian<quint32>(r + 520);
        e.crc = qFromLittleEndian<quint32>(r + 524);
        e.stored = r[528] != 0;
        e.level = quint8(r[529]);
        entries.append(e);
    }
    m_entries = entries;
    m_data = bytes;
    return QString();
}

// Stops at the first entry that fails, and the files written before it stay. Existing files with
// the same names are overwritten, and the recorded directory plays no part in the target path.
QString TZLBArchive::extractAll(const QString& folder) const
{
    if (!m_open)
        return notOpen;
    // A name that is not a plain file name could write outside the folder: the
    // archive is refused as a whole before anything is written.
    for (const Entry& e : m_entries) {
        if (!EntryPath::isSafeBareName(e.name))
            return corrupted;
    }
    if (!QDir().mkpath(folder))
        return QStringLiteral("Unable to create destination path");
    for (int i = 0; i < m_entries.size(); ++i) {
        if (const QString error = writeEntry(i, QDir(folder).filePath(m_entries.at(i).name));
            !error.isEmpty())
            return error;
    }
    return QString();
}

QString TZLBArchive::writeEntry(int index, const QString& target) const
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return unableToOpen(target);
    const QString error = copyEntry(index, out);
    // The flush is part of success: buffered bytes may fail to reach the disk only at this point.
    if (error.isEmpty() && out.flush())
        return QString();
    // copyEntry reports a failed write as a corrupt entry, so the file's own error tells a full
    // disk from damaged data. It is read before remove, which can reset it.
    const bool writeFailed = out.error() != QFileDevice::NoError;
    out.remove(); // never leave half an entry behind
    return writeFailed ? unableToOpen(target) : error;
}

QString TZLBArchive::readEntry(int index, QByteArray& content) const
{
    content.clear();
    if (!m_open)
        return notOpen;
    if (index < 0 || index >= m_entries.size())
        return corruptFile(index);
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    // The buffer fills content as it goes, so a failure found late leaves partial bytes that are
    // cleared below.
    const QString error = copyEntry(index, buffer);
    if (!error.isEmpty())
        content.clear();
    return error;
}

// The caller must pass a valid index. Bytes reach the device before the checksum is known, so on
// an error the caller has to discard what was written.
QString TZLBArchive::copyEntry(int index, QIODevice& device) const
{
    const Entry& e = m_entries.at(index);
    // The block must end before the footer, and a stored block, having no compression, must be as
    // long as its content.
    if (qint64(e.offset) + e.blockSize > m_data.size() - footerSize ||
        (e.stored && e.blockSize != e.size))
        return corruptFile(index);
    const QByteArray block = slice(m_data, e.offset, e.blockSize);
    quint32 crc = 0;
    if (e.stored) {
        crc = crc32Of(block.constData(), block.size());
        if (device.write(block) != block.size())
            return corruptFile(index);
    } else if (!inflateTo(block, e.size, device, &crc)) {
        return corruptFile(index);
    }
    // The content must be what was put in: a changed block or record is a damaged entry.
    return crc == e.crc ? QString() : corruptFile(index);
}

// Also the reset that createArchive and openArchive start from; it only clears memory, since
// addFile has already written each change to disk.
void TZLBArchive::closeArchive()
{
    m_open = false;
    m_path.clear();
    m_data.clear();
    m_entries.clear();
}

int TZLBArchive::entryCount(QString* error) const
{
    if (!m_open) {
        if (error)
            *error = notOpen;
        // -1 sets a closed archive apart from an open one with 0 entries; error is left untouched
        // on success.
        return -1;
    }
    return int(m_entries.size());
}
