#include "formats/package/TPacker.h"

#include "formats/common/Clock.h"
#include "formats/common/EntryPath.h"
#include "formats/common/WholeFile.h"
#include "formats/package/ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

namespace
{

const QByteArray signature = QByteArrayLiteral("KVEX_2.0");

PackerResult failure(const QString& message)
{
    PackerResult r;
    r.error = message;
    return r;
}

PackerResult failure(const char* message, const QString& argument)
{
    return failure(QString::fromUtf8(message).arg(argument));
}

PackerResult verdict(int code)
{
    PackerResult r;
    r.code = code;
    return r;
}

// The zip part of a package file: everything before the trailer, or the whole
// file when it has none (a plain zip can still be listed).
std::optional<QByteArray> readZipPart(const QString& path)
{
    std::optional<QByteArray> bytes = WholeFile::read(path);
    if (!bytes)
        return std::nullopt;
    // Negative for a file shorter than the trailer, which then stays whole. Only the signature is
    // compared here; the tags are left to verifyPackage.
    const qsizetype zipSize = bytes->size() - TCustomPacker::trailerSize;
    if (zipSize >= 0 && bytes->mid(zipSize, signature.size()) == signature)
        bytes->truncate(zipSize);
    return bytes;
}

bool isDirectoryEntry(const QString& name)
{
    return name.endsWith(u'/');
}

bool sameContents(const QString& a, const QString& b)
{
    // Sizes must match before a block is read, so the end of the left file is also the end of the
    // right one. Two empty files are equal; one that cannot be opened counts as different.
    QFile left(a);
    QFile right(b);
    if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly) ||
        left.size() != right.size())
        return false;
    constexpr qint64 blockSize = 1024;
    while (!left.atEnd()) {
        if (left.read(blockSize) != right.read(blockSize))
            return false;
    }
    return true;
}

} // namespace

TPacker::TPacker(const QString& tagKey, QObject* parent) : TCustomPacker(tagKey, parent) {}

TPacker::~TPacker() = default;

PackerResult TPacker::pack()
{
    const bool wasOpen = isOpen();
    closePackage();
    QSaveFile out(fullPath());
    if (fullPath().isEmpty() || !out.open(QIODevice::WriteOnly))
        return failure("[E016] Não foi possível abrir o arquivo %1", fullPath());
    if (files().isEmpty())
        return failure(QStringLiteral("[E010] Nenhum item encontrado"));

    ZipWriter zip;
    if (!zip.isValid())
        return failure("[E016] Não foi possível abrir o arquivo %1", fullPath());
    QStringList selected;
    for (const QString& line : files())
        selected += selectFiles(line);
    const QDir base(baseDirectory());
    for (int i = 0; i < selected.size(); ++i) {
        QFile file(base.filePath(selected.at(i)));
        const bool read = file.open(QIODevice::ReadOnly);
        const QByteArray data = read ? file.readAll() : QByteArray();
        if (!read || file.error() != QFileDevice::NoError ||
            !zip.add(selected.at(i), data, file.fileTime(QFileDevice::FileModificationTime)))
            return failure("[E014] Não foi possivel processar o item: %1", selected.at(i));
        if (!itemDone(i, int(selected.size())))
            return cancelResult();
    }

    const QByteArray headerBytes = headerText(header());
    Q_EMIT beforePack();
    zip.remove(headerEntryName);
    if (!zip.add(headerEntryName, headerBytes, Clock::now()))
        return failure("[E014] Não foi possivel processar o item: %1", headerEntryName);
    const std::optional<QByteArray> archive = zip.finish();
    if (!archive)
        return failure("[E016] Não foi possível abrir o arquivo %1", fullPath());

    const QByteArray trailer = signature + tag(*archive, tagKey()) + tag(headerBytes, tagKey());
    if (out.write(*archive) != archive->size() || out.write(trailer) != trailer.size() ||
        !out.commit())
        return failure("[E016] Não foi possível abrir o arquivo %1", fullPath());
    Q_EMIT afterPack();
    if (wasOpen)
        openPackage();
    return {};
}

// A package that is already open counts as success and is not read again, so a change on disk
// shows only after closePackage. The trailer is not verified here, and a plain zip opens too.
PackerResult TPacker::openPackage()
{
    if (isOpen())
        return {};
    if (fullPath().isEmpty())
        return failure(QStringLiteral("[E004] Nenhum arquivo foi definido para esta operação"));
    if (!QFileInfo(fullPath()).isFile())
        return failure("[E003] Arquivo não encontrado: %1", fileName());
    const std::optional<QByteArray> bytes = readZipPart(fullPath());
    if (!bytes || !m_zip.open(*bytes))
        return failure("[E016] Não foi possível abrir o arquivo %1", fullPath());
    return {};
}

void TPacker::closePackage()
{
    m_zip.close();
}

// Tests existence, then length and signature, then the archive tag, then the header tag; the first
// that fails gives the code. The file is read from disk even when a package is open in m_zip.
int TPacker::verifyPackage()
{
    QFile file(fullPath());
    if (fullPath().isEmpty() || !file.exists())
        return FileMissing;
    if (!file.open(QIODevice::ReadOnly) || file.size() < trailerSize)
        return NotAPackage;
    const QByteArray bytes = file.readAll();
    const qsizetype zipSize = bytes.size() - trailerSize;
    const QByteArray trailer = bytes.mid(zipSize);
    if (zipSize < 0 || !trailer.startsWith(signature))
        return NotAPackage;
    if (trailer.mid(8, 16) != tag(bytes.left(zipSize), tagKey()))
        return ContentTagMismatch;
    if (trailer.mid(24, 16) != tag(headerText(header()), tagKey()))
        return HeaderTagMismatch;
    return Valid;
}

PackerResult TPacker::unpackAll()
{
    if (!isOpen()) {
        if (fullPath().isEmpty())
            return failure(QStringLiteral("[E004] Nenhum arquivo foi definido para esta operação"));
        if (!QFileInfo(fullPath()).isFile())
            return failure("[E003] Arquivo não encontrado: %1", fileName());
    }
    // The trailer is checked before the zip is parsed, so a file that is not a
    // package is reported as such rather than as unreadable.
    switch (verifyPackage()) {
    case HeaderTagMismatch:
        return failure(QStringLiteral("[E009] Header corrompido"));
    case ContentTagMismatch:
        return failure("[E002] Arquivo corrompido: %1", fileName());
    case NotAPackage:
        return failure("[E001] Arquivo inválido: %1", fileName());
    case FileMissing:
        return failure("[E003] Arquivo não encontrado: %1", fileName());
    }
    // Only Valid gets this far, as it has no case above.
    if (PackerResult opened = openPackage(); !opened.ok())
        return opened;
    return extractEntries();
}

PackerResult TPacker::extractEntries()
{
    const int count = m_zip.count();
    QStringList targets;
    // Every name is checked before anything is written: a name that leaves
    // BaseDirectory marks the package as corrupt and nothing is extracted.
    for (int i = 0; i < count; ++i) {
        const std::optional<ZipReader::Entry> entry = m_zip.entry(i);
        if (!entry)
            return failure("[E014] Não foi possivel processar o item: %1", QString::number(i));
        const QString target = entry->name == headerEntryName
                                   ? QString()
                                   : EntryPath::resolveInside(baseDirectory(), entry->name);
        if (entry->name != headerEntryName && target.isEmpty())
            return failure("[E002] Arquivo corrompido: %1", fileName());
        targets.append(isDirectoryEntry(entry->name) ? target + u'/' : target);
    }

    Q_EMIT beforeUnpack();
    for (int i = 0; i < count; ++i) {
        const QString& target = targets.at(i);
        if (isDirectoryEntry(target)) {
            if (!QDir().mkpath(target))
                return failure("[E014] Não foi possivel processar o item: %1",
                               m_zip.entry(i)->name);
        } else if (!target.isEmpty()) {
            // Scratch copies for the caller: no temporary name, but no half-written file either.
            QFile out(target);
            if (!QDir().mkpath(QFileInfo(target).path()) || !out.open(QIODevice::WriteOnly) ||
                !m_zip.extract(i, out) || !out.flush()) {
                out.remove();
                return failure("[E014] Não foi possivel processar o item: %1",
                               m_zip.entry(i)->name);
            }
        }
        if (!itemDone(i, count))
            return cancelResult();
    }
    reloadHeader();
    Q_EMIT afterUnpack();
    return {};
}

// A check that cannot run gives an error text, one that reaches a verdict gives a code. The
// temporary folder takes the scratch copies and the base folder holds the files to compare. The
// package is left open or closed as it was found.
PackerResult TPacker::checkIntegrity()
{
    if (tempDirectory().isEmpty() || !QDir(tempDirectory()).exists())
        return failure(QStringLiteral("[E006] Pasta temporaria de trabalho inexistente"));
    if (baseDirectory().isEmpty() || !QDir(baseDirectory()).exists())
        return failure(QStringLiteral("[E007] Pasta base de trabalho inexistente"));
    if (const int code = verifyPackage(); code != Valid)
        return verdict(code);
    const bool wasOpen = isOpen();
    PackerResult result = openPackage();
    if (result.ok())
        result = compareEntries();
    if (!wasOpen)
        closePackage();
    return result;
}

// The first pass finds the file for each entry and the second extracts and compares, so a missing
// file is reported before anything is extracted. The first difference ends the run.
PackerResult TPacker::compareEntries()
{
    const int count = m_zip.count();
    if (count == 0)
        return failure(QStringLiteral("[E010] Nenhum item encontrado"));

    // Entries with a folder part are looked up under BaseDirectory, where
    // unpackAll puts them.
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const std::optional<ZipReader::Entry> entry = m_zip.entry(i);
        if (!entry)
            return failure("[E014] Não foi possivel processar o item: %1", QString::number(i));
        if (entry->name == headerEntryName || isDirectoryEntry(entry->name)) {
            // The empty placeholder keeps files.at(i) in step with entry i; the second pass skips
            // the comparison but still reports progress.
            files.append(QString());
            continue;
        }
        const QString path = EntryPath::resolveInside(baseDirectory(), entry->name);
        if (path.isEmpty())
            return verdict(ContentTagMismatch);
        if (!QFileInfo(path).isFile())
            return failure("[E011] Arquivo não localizado: %1", QDir::toNativeSeparators(path));
        files.append(path);
    }

    for (int i = 0; i < count; ++i) {
        if (!files.at(i).isEmpty()) {
            QFile temp(QDir(tempDirectory()).filePath(tempFileName()));
            // NewOnly refuses an existing file, so a name taken since tempFileName tested it is
            // not overwritten.
            if (!temp.open(QIODevice::NewOnly))
                return failure("[E014] Não foi possivel processar o item: %1",
                               m_zip.entry(i)->name);
            const bool extracted = m_zip.extract(i, temp);
            // Closed before comparing, because sameContents opens the file by name and must find
            // the buffered bytes there.
            temp.close();
            const bool same = extracted && sameContents(temp.fileName(), files.at(i));
            temp.remove();
            if (!same)
                return verdict(ContentTagMismatch);
        }
        if (!integrityStep(i + 1, count))
            return cancelResult();
    }
    return verdict(Valid);
}

// Fifteen digits of date and time down to the millisecond, then three random letters, drawn again
// while the temporary folder holds that name.
QString TPacker::tempFileName() const
{
    QString name;
    do {
        name = Clock::now().toString(QStringLiteral("yyMMddHHmmsszzz"));
        for (int i = 0; i < 3; ++i)
            name += QChar(u'A' + QRandomGenerator::global()->bounded(26));
    } while (QFileInfo::exists(QDir(tempDirectory()).filePath(name)));
    return name;
}

int TPacker::itemCount(QString* error) const
{
    if (!isOpen()) {
        if (error)
            *error =
                QStringLiteral("[E005] Operação não pode ser executada com um arquivo fechado");
        return -1;
    }
    return m_zip.count();
}

// itemCount serves as the open check and fills *error itself. Indexes are those of the archive, so
// the header can be returned too, marked by isHeader.
std::optional<TPackItem> TPacker::getItem(int index, QString* error) const
{
    if (itemCount(error) < 0)
        return std::nullopt;
    const std::optional<ZipReader::Entry> entry = m_zip.entry(index);
    if (!entry) {
        if (error)
            *error = QStringLiteral("[E014] Não foi possivel processar o item: %1").arg(index);
        return std::nullopt;
    }
    TPackItem item;
    // "docs/a.txt" gives path "docs" and name "a.txt". Without a slash the index is -1, so the
    // path is empty and mid(0) takes the whole name.
    const qsizetype slash = entry->name.lastIndexOf(u'/');
    item.path = slash < 0 ? QString() : entry->name.left(slash);
    item.name = entry->name.mid(slash + 1);
    item.size = qint64(entry->size);
    if (entry->size > 0) {
        // Sizes come from the archive: a damaged one must not overflow the percentage.
        const quint64 percent = entry->compressedSize <= UINT64_MAX / 100
                                    ? entry->compressedSize * 100 / entry->size
                                    : UINT64_MAX;
        // The ratio is the percentage saved: 200 bytes stored as 50 give 25 and a ratio of 75,
        // while 220 give 110 and -10. The cap keeps the value within int.
        item.ratio = 100 - int(qMin<quint64>(percent, 1000000));
    }
    item.isHeader = entry->name == headerEntryName;
    return item;
}

// With no package open, a local reader loads the file and m_zip stays closed. An archive without
// the header gives index -1, which read turns into no value.
std::optional<QByteArray> TPacker::readHeaderEntry()
{
    if (isOpen())
        return m_zip.read(m_zip.indexOf(headerEntryName));
    const std::optional<QByteArray> bytes = readZipPart(fullPath());
    ZipReader zip;
    if (!bytes || !zip.open(*bytes))
        return std::nullopt;
    return zip.read(zip.indexOf(headerEntryName));
}
