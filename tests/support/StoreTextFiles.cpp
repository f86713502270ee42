/*
 * Joins the lines into one text, encodes it once as Windows-1252 and writes it over whatever the
 * file held.
 */
#include "StoreTextFiles.h"

#include "formats/common/Windows1252.h"

#include <QDir>
#include <QFile>

bool writeStoreTextFile(const QString& folder, const QString& fileName, const QStringList& lines)
{
    QFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    // An empty list writes zero bytes, which still counts as success; a negative result is the
    // failure.
    return file.write(Windows1252::encode(text)) >= 0;
}
