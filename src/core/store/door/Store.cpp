/*
 * Opens the store's connection and takes single tables off it or puts them back. The folder and
 * password given to open() are kept, because attachTable() needs both later. Detaching and
 * attaching first ask the engine what is attached, so repeating either is harmless.
 */
#include "core/store/door/Store.h"

#include "core/store/repair/TableRepair.h"
#include "core/store/sql/StoreConnection.h"
#include "core/store/sql/TableFiles.h"
#include "formats/table/QuestionnaireTables.h"

#include <QFileInfo>

StoreResult Store::open(const QString& storeFolder, const QString& tablePassword)
{
    m_folder = storeFolder;
    m_password = tablePassword;
    // Interrupted repairs are settled before the connection opens, while it does not yet hold the
    // tables' files.
    for (const QString& table : QuestionnaireTables::questionnaireTables())
        TableRepair::recoverInterrupted(storeFolder, table);
    StoreResult opened = StoreConnection::open(m_db, storeFolder, tablePassword);
    m_connected = opened.ok;
    return opened;
}

bool Store::isAttached(const QString& table)
{
    SqlStatement list = m_db.prepare(QStringLiteral("PRAGMA database_list"));
    while (list.step() == SqlStatement::Step::Row) {
        // Column 1 of database_list is the schema name, which SQLite matches without regard to
        // case.
        if (list.value(1).toString().compare(table, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

StoreResult Store::detachTable(const QString& table)
{
    return isAttached(table) ? m_db.detach(table) : StoreResult::success();
}

StoreResult Store::attachTable(const QString& table)
{
    if (isAttached(table))
        return StoreResult::success();
    const QString file = TableFiles::dataFile(m_folder, table);
    if (!QFileInfo::exists(file))
        return StoreResult::failure(QStringLiteral("A tabela %1 não existe").arg(table));
    return m_db.attach(file, table, m_password);
}
