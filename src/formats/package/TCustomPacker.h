#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// What a packer operation ended with. Failures carry the message the user sees.
struct PackerResult {
    QString error;          // "[E0xx] ..." or the cancel text; empty on success
    bool cancelled = false; // a handler cancelled: a silent abort, nothing to show
    int code = 0;           // checkIntegrity: the verification code
    bool ok() const { return error.isEmpty(); }
};

// One entry of a package.
struct TPackItem {
    QString path; // directory part of the stored name, "" for a bare name
    QString name; // stored name without the directory part
    qint64 size = 0;
    int ratio = 0; // 100 - compressed * 100 / size, 0 for an empty entry
    bool isHeader = false;
};

// The parts of the delivery package that do not depend on the zip layer: the
// properties, the trailer and its tags, the Files line syntax and the notifications.
//
// A package is a zip archive followed by a 40-byte trailer: "KVEX_2.0", the tag of
// the zip bytes and the tag of the header text. A tag is an MD5 digest with byte i
// XOR-ed with byte i of the tag key. The key is shared with the receiving side and
// is a setting, never built in.
class TCustomPacker : public QObject
{
    Q_OBJECT
public:
    // Verification codes of a package file.
    enum Verification {
        Valid = 0,
        HeaderTagMismatch = 1,
        ContentTagMismatch = 2,
        NotAPackage = 4,
        FileMissing = 255,
    };

    static constexpr int trailerSize = 40;
    static constexpr int tagKeyLength = 18;
    static inline const QString headerEntryName = QStringLiteral("_HDRFL__");

    // tagKey: the 18 characters of the package tag key (Windows-1252).
    explicit TCustomPacker(const QString& tagKey, QObject* parent = nullptr);

    static bool isValidTagKey(const QString& key);
    static QByteArray tag(const QByteArray& data, const QByteArray& key);
    // Each line followed by CR LF, in Windows-1252.
    static QByteArray headerText(const QStringList& lines);
    static QStringList headerLines(const QByteArray& text);
    static QString verificationMeaning(int code);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName);
    QString fullPath() const { return m_fullPath; }
    QString baseDirectory() const { return m_baseDirectory; }
    void setBaseDirectory(const QString& folder) { m_baseDirectory = folder; }
    QString tempDirectory() const { return m_tempDirectory; }
    void setTempDirectory(const QString& folder) { m_tempDirectory = folder; }

    // Reading loads the header entry of the package the first time after FileName changed.
    const QStringList& header();
    void setHeader(const QStringList& lines);

    // One line per selection: "mask[;exclusion mask[;attributes]]", relative to BaseDirectory.
    QStringList files() const { return m_files; }
    void setFiles(const QStringList& lines) { m_files = lines; }

    virtual void closePackage() = 0;

Q_SIGNALS:
    void beforePack();
    void afterPack();
    void beforeUnpack();
    void afterUnpack();
    // A handler stops the operation by setting *cancel.
    void progress(int percent, bool* cancel);
    void progressItem(int index, int percent, bool* cancel);
    void integrity(int percent, bool* cancel);
    void cancelled();

protected:
    // The header entry's bytes, or nothing when the package has none or cannot be read.
    virtual std::optional<QByteArray> readHeaderEntry() = 0;

    QByteArray tagKey() const { return m_tagKey; }
    // Loads Header from the package again, whatever it held.
    void reloadHeader();
    // Paths relative to BaseDirectory ('/' separated) of the files one Files line selects.
    QStringList selectFiles(const QString& line) const;
    // Raises progressItem and progress after item `index` of `total`; false when cancelled.
    bool itemDone(int index, int total);
    // Raises integrity; false when cancelled.
    bool integrityStep(int done, int total);
    static PackerResult cancelResult();

private:
    bool stopWhenCancelled(bool cancel);

    QByteArray m_tagKey;
    QString m_fileName;
    QString m_fullPath;
    QString m_baseDirectory;
    QString m_tempDirectory;
    QStringList m_header;
    bool m_headerLoaded = false;
    QStringList m_files;
};
