/*
 * Cuts the lines of the description file into fixed-width fields, with the folded copies made once
 * so that searches need not fold each row again. One parsed list is kept per store folder, and its
 * callers share it as read-only.
 */
#include "core/questionnaire/CnaeDescriptionList.h"

#include "core/questionnaire/AccentFolding.h"
#include "core/questionnaire/StoreTextFile.h"

#include <QDir>
#include <QHash>

CnaeDescriptionList CnaeDescriptionList::fromLines(const QStringList& lines)
{
    CnaeDescriptionList list;
    list.m_rows.reserve(std::size_t(lines.size()));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        Row row;
        row.idCnae = line.left(codeSize);
        // The separator at position 6 is dropped and the description starts at position 7,
        // counting from 0. A line that ends before that leaves the description empty.
        row.descCnae = line.mid(codeSize + 1, descriptionSize);
        row.foldedId = foldAccents(row.idCnae);
        row.foldedDesc = foldAccents(row.descCnae);
        list.m_rows.push_back(std::move(row));
    }
    return list;
}

std::shared_ptr<const CnaeDescriptionList> CnaeDescriptionList::shared(const QString& storeFolder)
{
    static QHash<QString, std::shared_ptr<const CnaeDescriptionList>> lists;
    // With the absolute path as key, a relative and an absolute spelling of one folder share the
    // same entry.
    const QString key = QDir(storeFolder).absolutePath();
    if (const auto found = lists.constFind(key); found != lists.cend())
        return *found;
    const std::optional<QStringList> lines = readStoreTextLines(storeFolder, fileName);
    if (!lines)
        return nullptr;
    auto list = std::make_shared<const CnaeDescriptionList>(fromLines(*lines));
    lists.insert(key, list);
    return list;
}
