/*
 * Defines the names that tie a backup together: the copied tables, the entries inside the archive
 * and the archive file itself. Everything about the copies derives from the single list in
 * copies(), which reading, loading and cleaning up also walk through, so a table added there
 * reaches all of them.
 */
#include "core/backup/BackupFiles.h"

#include "formats/table/QuestionnaireTables.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace BackupFiles
{

namespace
{

QString twoDigits(const QString& year)
{
    // "2023" gives "23"; a text of two characters or fewer gives an empty string.
    return year.mid(2, 2);
}

} // namespace

const QStringList& scratchSuffixes()
{
    using namespace QuestionnaireTables;
    static const QStringList suffixes{dataSuffix, indexSuffix, jsonSuffix};
    return suffixes;
}

const QList<TableCopies::Copy>& copies()
{
    using namespace QuestionnaireTables;
    static const QList<TableCopies::Copy> list{
        {InfCadc, QStringLiteral("BkpRstInfCadc")},
        {InfEmpc, QStringLiteral("BkpRstInfEmpc")},
        {InfRegc, QStringLiteral("BkpRstInfRegc")},
        {InfJust, QStringLiteral("BkpRstInfJust")},
        {InfRegc_Imp, QStringLiteral("BkpRstInfregc_Imp")},
    };
    return list;
}

QString copyName(const QString& table)
{
    // The table name must match exactly, letter case included; an unknown one gives an empty
    // string.
    for (const TableCopies::Copy& copy : copies()) {
        if (copy.table == table)
            return copy.name;
    }
    return QString();
}

const QStringList& entryNames()
{
    static const QStringList names = [] {
        using namespace QuestionnaireTables;
        QStringList list;
        for (const TableCopies::Copy& copy : copies()) {
            // The data, JSON, index order is part of the archive's layout and differs from that of
            // scratchSuffixes.
            for (const QString& suffix : {dataSuffix, jsonSuffix, indexSuffix})
                list << copy.name + suffix;
        }
        return list;
    }();
    return names;
}

QString archiveName(const QString& year, const CnpjRoot& root)
{
    // Year "2023" and root "12345678" give "BkpQovCom23_12345678.dat".
    return QStringLiteral("BkpQovCom") + twoDigits(year) + u'_' + root.text() +
           QStringLiteral(".dat");
}

QString archivePattern(const QString& year)
{
    return QStringLiteral("BkpQovCom") + twoDigits(year) + QStringLiteral("*.dat");
}

bool isArchiveName(const QString& fileName)
{
    // Only the last part of a path is tested. The two characters need not be digits, and nothing
    // has to follow the underscore before ".dat".
    static const QRegularExpression name(QStringLiteral("^BkpQovCom.{2}_.*\\.dat$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return name.match(QFileInfo(fileName).fileName()).hasMatch();
}

void removeScratchFiles(const QString& storeFolder)
{
    TableCopies::removeFiles(storeFolder, copies(), scratchSuffixes());
}

} // namespace BackupFiles
