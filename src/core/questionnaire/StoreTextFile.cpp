/*
 * Reads the lines of a text file in the store folder and builds the path and the message that name
 * such a file.
 */
#include "core/questionnaire/StoreTextFile.h"

#include "formats/common/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

std::optional<QStringList> readStoreTextLines(const QString& storeFolder, const QString& fileName)
{
    QFile file(QDir(storeFolder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = Windows1252::decode(file.readAll());
    // CR LF stands first in the alternation, so "a\r\nb" splits into two lines instead of three
    // with an empty one between.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    // A line end at the very end of the file leaves one extra empty piece. Only that piece goes,
    // so earlier blank lines stay and an empty file gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString storeTextFilePath(const QString& storeFolder, const QString& fileName)
{
    return QDir::toNativeSeparators(
        QFileInfo(QDir(storeFolder).filePath(fileName)).absoluteFilePath());
}

QString missingStoreFileMessage(const QString& storeFolder, const QString& fileName)
{
    return QStringLiteral("Arquivo inexistente: \r\n") + storeTextFilePath(storeFolder, fileName);
}
