/*
 * Copies the shipped store's files into a db folder under a temporary directory and records
 * whether every copy succeeded.
 */
#include "TempStore.h"

#include "core/app/Settings.h"

#include <QDir>
#include <QFile>

TempStore::TempStore()
{
    const QDir shipped(QStringLiteral(QOV_SHIPPED_STORE_DIR));
    if (!m_dir.isValid() || !QDir().mkpath(folder()))
        return;
    m_valid = true;
    // The copy stands before the && so that one failure does not skip the files after it, while
    // m_valid stays false.
    for (const QString& name : shipped.entryList(QDir::Files))
        m_valid = QFile::copy(shipped.filePath(name), QDir(folder()).filePath(name)) && m_valid;
}

QString TempStore::password()
{
    return Settings::beside(QStringLiteral(QOV_BIN_DIR)).storePassword();
}
