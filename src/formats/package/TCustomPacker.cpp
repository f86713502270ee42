#include "formats/package/TCustomPacker.h"

#include "formats/common/Windows1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

// The key is kept as bytes because tag combines it with digest bytes. Its length is not checked
// here; isValidTagKey does that.
TCustomPacker::TCustomPacker(const QString& tagKey, QObject* parent)
    : QObject(parent), m_tagKey(Windows1252::encode(tagKey))
{
}

bool TCustomPacker::isValidTagKey(const QString& key)
{
    // A character without a byte comes back as '?' and so differs from the key, while a real '?'
    // survives the round trip.
    return key.size() == tagKeyLength && Windows1252::decode(Windows1252::encode(key)) == key;
}

QByteArray TCustomPacker::tag(const QByteArray& data, const QByteArray& key)
{
    QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    // An MD5 digest has 16 bytes, so the last two of the 18 key characters take no part. A digest
    // byte 0x5A with key byte 0x41 gives 0x1B.
    for (int i = 0; i < digest.size() && i < key.size(); ++i)
        digest[i] = char(digest[i] ^ key[i]);
    return digest;
}

QByteArray TCustomPacker::headerText(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines)
        text += Windows1252::encode(line) + "\r\n";
    return text;
}

QStringList TCustomPacker::headerLines(const QByteArray& text)
{
    // CR LF, a lone CR and a lone LF all end a line; a final line break adds no empty line.
    QStringList lines;
    QString line;
    const QString decoded = Windows1252::decode(text);
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(line);
            line.clear();
            // Skipping the line feed keeps CR LF from counting as two breaks, which would put an
            // empty line after each line.
            if (c == u'\r' && i + 1 < decoded.size() && decoded.at(i + 1) == u'\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

QString TCustomPacker::verificationMeaning(int code)
{
    switch (code) {
    case Valid:
        return QStringLiteral(
            "pacote válido: a assinatura, a marca do conteúdo e a marca do cabeçalho conferem");
    case HeaderTagMismatch:
        return QStringLiteral("a marca do cabeçalho não confere");
    case ContentTagMismatch:
        return QStringLiteral("a marca do conteúdo não confere: o pacote está corrompido");
    case NotAPackage:
        return QStringLiteral("não é um pacote: falta a assinatura final");
    case FileMissing:
        return QStringLiteral("o arquivo do pacote não existe");
    }
    return QStringLiteral("código desconhecido");
}

void TCustomPacker::setFileName(const QString& fileName)
{
    if (fileName == m_fileName)
        return;
    // Runs while the old name is still set, so the derived class closes the package that name
    // belongs to.
    closePackage();
    m_fileName = fileName;
    // The full path is fixed here with the base directory of this moment; a later setBaseDirectory
    // does not change it, so the directory has to be set first.
    const bool hasDirectory =
        fileName.contains(u'/') || fileName.contains(u'\\') || fileName.contains(u':');
    m_fullPath =
        hasDirectory || fileName.isEmpty() ? fileName : QDir(m_baseDirectory).filePath(fileName);
    m_headerLoaded = false;
}

const QStringList& TCustomPacker::header()
{
    if (!m_headerLoaded) {
        const std::optional<QByteArray> text = readHeaderEntry();
        if (text && !text->isEmpty())
            m_header = headerLines(*text);
        // Set even when nothing could be read, so a package without a header is not opened again
        // on every call.
        m_headerLoaded = true;
    }
    return m_header;
}

void TCustomPacker::reloadHeader()
{
    m_headerLoaded = false;
    header();
}

void TCustomPacker::setHeader(const QStringList& lines)
{
    m_header = lines;
    // Marks the header as loaded, otherwise the next header() would read the package over these
    // lines.
    m_headerLoaded = true;
}

QStringList TCustomPacker::selectFiles(const QString& line) const
{
    const QStringList fields = line.split(u';');
    QString mask = fields.value(0);
    mask.replace(u'\\', u'/');
    const QString exclusion = fields.value(1).replace(u'\\', u'/');
    // Attribute bits as the format defines them; on this platform only "hidden" (2)
    // changes what is listed: read-only and archive files are ordinary files here.
    const int attributes = fields.value(2).trimmed().toInt();
    constexpr int hiddenAttribute = 2;

    // The slash stays with the folder part, so folder and name can simply be joined again below. A
    // mask ending in a slash has no pattern and selects nothing.
    const qsizetype slash = mask.lastIndexOf(u'/');
    const QString directoryPart = slash < 0 ? QString() : mask.left(slash + 1);
    const QString pattern = mask.mid(slash + 1);
    if (pattern.isEmpty())
        return {};

    QDir::Filters filters = QDir::Files;
    if (attributes & hiddenAttribute)
        filters |= QDir::Hidden;
    const QDir folder(QDir(m_baseDirectory).filePath(directoryPart));
    // Only this one folder is listed, without its subfolders, in name order regardless of letter
    // case.
    const QStringList names = folder.entryList({pattern}, filters, QDir::Name | QDir::IgnoreCase);

    QRegularExpression excluded;
    if (!exclusion.isEmpty())
        excluded = QRegularExpression(QRegularExpression::wildcardToRegularExpression(exclusion),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList selected;
    for (const QString& name : names) {
        const QString relative = directoryPart + name;
        // An exclusion with a folder part is matched against the relative path.
        const QString subject = exclusion.contains(u'/') ? relative : name;
        if (!exclusion.isEmpty() && excluded.match(subject).hasMatch())
            continue;
        selected.append(relative);
    }
    return selected;
}

bool TCustomPacker::stopWhenCancelled(bool cancel)
{
    if (cancel)
        Q_EMIT cancelled();
    return !cancel;
}

bool TCustomPacker::itemDone(int index, int total)
{
    bool cancel = false;
    Q_EMIT progressItem(index, 100, &cancel);
    if (!cancel)
        Q_EMIT progress(total > 0 ? (index + 1) * 100 / total : 100, &cancel);
    return stopWhenCancelled(cancel);
}

bool TCustomPacker::integrityStep(int done, int total)
{
    bool cancel = false;
    Q_EMIT integrity(total > 0 ? done * 100 / total : 100, &cancel);
    return stopWhenCancelled(cancel);
}

PackerResult TCustomPacker::cancelResult()
{
    PackerResult result;
    // The text makes ok() false, so callers must look at cancelled to tell a stop from a failure.
    result.error = QStringLiteral("Operação cancelada pelo usuário");
    result.cancelled = true;
    return result;
}
