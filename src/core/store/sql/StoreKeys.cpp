/*
 * Turns a store password into the raw keying string a database file is opened with, and keeps each
 * slow derivation so that it is reused for the life of the process. A file's first bytes give its
 * salt; password and salt together look up the key, which is derived on a miss. Calling prepare
 * first fills the cache on several threads, so later keying calls mostly just look up. One mutex
 * guards both maps and is released while a key is derived.
 */
#include "core/store/sql/StoreKeys.h"

#include <openssl/evp.h>

#include <QFile>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace
{

// SQLCipher 3's default key derivation: PBKDF2-HMAC-SHA1, 64,000 rounds.
constexpr int derivationRounds = 64000;

// The key gives 64 hex digits and the salt 32, so the quotes hold 96 digits.
QByteArray rawKeying(const QByteArray& key, const QByteArray& salt)
{
    return "x'" + key.toHex().toUpper() + salt.toHex().toUpper() + "'";
}

} // namespace

StoreKeys& StoreKeys::instance()
{
    static StoreKeys keys;
    return keys;
}

QByteArray StoreKeys::fileSalt(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(saltSize);
    // A short read counts as no salt, so a 10-byte file gives an empty result.
    return salt.size() == saltSize ? salt : QByteArray();
}

QByteArray StoreKeys::derive(const QByteArray& password, const QByteArray& salt)
{
    QByteArray key(keySize, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.constData()),
                           int(salt.size()), derivationRounds, keySize,
                           reinterpret_cast<unsigned char*>(key.data()));
    return key;
}

// Two threads that miss on the same pair both derive it; the results are equal and emplace keeps
// the first.
QByteArray StoreKeys::keyFor(const QByteArray& password, const QByteArray& salt)
{
    {
        QMutexLocker lock(&m_mutex);
        if (const auto it = m_keys.find({password, salt}); it != m_keys.end())
            return it->second;
    }
    // Derived outside the lock: other files' keys may be derived meanwhile.
    const QByteArray key = derive(password, salt);
    QMutexLocker lock(&m_mutex);
    m_keys.emplace(Entry{password, salt}, key);
    // emplace leaves a salt already chosen for this password in place; only prepare overwrites it.
    m_newFileSalts.emplace(password, salt);
    return key;
}

QByteArray StoreKeys::saltForNewFiles(const QByteArray& password)
{
    QMutexLocker lock(&m_mutex);
    if (const auto it = m_newFileSalts.find(password); it != m_newFileSalts.end())
        return it->second;
    QByteArray salt(saltSize, '\0');
    // Filled as four 32-bit words, 16 / 4, straight into the array's bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), saltSize / 4);
    m_newFileSalts.emplace(password, salt);
    return salt;
}

QByteArray StoreKeys::keying(const QString& path, const QString& password)
{
    const QByteArray secret = password.toUtf8();
    QByteArray salt = fileSalt(path);
    if (salt.isEmpty()) {
        // A file with content but no full salt must not be treated as new, so it gets the
        // password.
        if (QFile::exists(path) && QFile(path).size() > 0)
            return secret;
        salt = saltForNewFiles(secret);
    }
    return rawKeying(keyFor(secret, salt), salt);
}

void StoreKeys::prepare(const QStringList& paths, const QString& password)
{
    const QByteArray secret = password.toUtf8();
    QList<QByteArray> salts;
    {
        QMutexLocker lock(&m_mutex);
        for (const QString& path : paths) {
            const QByteArray salt = fileSalt(path);
            if (salt.isEmpty())
                continue;
            // New files take the salt of the first file of the store opened last.
            if (salts.isEmpty())
                m_newFileSalts[secret] = salt;
            if (!salts.contains(salt))
                salts << salt;
        }
        // Reads m_keys directly because the mutex is already held; keyFor would lock it again and
        // hang.
        salts.removeIf([&](const QByteArray& salt) { return m_keys.count({secret, salt}) > 0; });
    }
    if (salts.isEmpty())
        return;
    // The calling thread works too, hence both subtractions: 3 salts on 8 cores give min(7, 2) = 2
    // helpers.
    const unsigned helpers = std::min<unsigned>(
        std::max(1u, std::thread::hardware_concurrency()) - 1, unsigned(salts.size() - 1));
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one thread, and the list stays unchanged until
        // all have joined.
        for (qsizetype n = next++; n < salts.size(); n = next++)
            keyFor(secret, salts[n]);
    };
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
}
