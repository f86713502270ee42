#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

// The table keys of the process. SQLCipher stretches a password into the
// key of a file with 64,000 rounds over the file's 16-byte salt, which is by
// far the dearest part of opening a table. The keys are derived here once per
// (password, salt), kept in memory only, and files are keyed with the raw
// key and salt instead. Files created through it take the salt of the store's
// files, so they share that one derivation and still open with the password
// alone in any SQLCipher 3 reader.
class StoreKeys
{
public:
    static constexpr int saltSize = 16;
    static constexpr int keySize = 32;

    static StoreKeys& instance();

    // What to key the file with: SQLCipher's raw form x'<key><salt>' built
    // from the password and the file's salt, or, for a missing or empty file,
    // from the salt of the files keyed before it. The password itself when
    // the file has no readable salt (SQLCipher then reports the damage).
    QByteArray keying(const QString& path, const QString& password);

    // Derives the keys of a store's files, the distinct unknown salts in
    // parallel, so the opens that follow need no derivation. Files created
    // afterwards take the first file's salt.
    void prepare(const QStringList& paths, const QString& password);

    // The salt at the start of an existing file; empty for a missing, empty
    // or too short file.
    static QByteArray fileSalt(const QString& path);
    // SQLCipher 3's key of a password for a salt.
    static QByteArray derive(const QByteArray& password, const QByteArray& salt);

private:
    using Entry = std::pair<QByteArray, QByteArray>; // password, salt

    QByteArray keyFor(const QByteArray& password, const QByteArray& salt);
    QByteArray saltForNewFiles(const QByteArray& password);

    QMutex m_mutex;
    std::map<Entry, QByteArray> m_keys;
    // Per password: the salt new files get (the store's, else the first one keyed).
    std::map<QByteArray, QByteArray> m_newFileSalts;
};
