/*
 * Rebuilds the questionnaire tables of one folder in a single pass and reports the result to the
 * user. For each table, run recovers an interrupted repair, skips a missing file, and has
 * repairTable detach, rebuild and reattach the table over the store's connection. Trouble with one
 * table does not stop the others. After the loop come the overall message, another attach of the
 * tables present and the removal of the backup files.
 */
#include "core/repair/StoreRepair.h"

#include "core/app/Interaction.h"
#include "core/store/door/Store.h"
#include "core/store/repair/TableRepair.h"
#include "core/store/sql/TableFiles.h"
#include "formats/table/QuestionnaireTables.h"

#include <QDir>
#include <QFile>

StoreRepair::StoreRepair(Store& store, Interaction& interaction)
    : m_store(store), m_interaction(interaction)
{
}

bool StoreRepair::run(const QString& storeFolder)
{

    using namespace QuestionnaireTables;
    bool repaired = true;
    for (const QString& table : questionnaireTables()) {
        TableRepair::recoverInterrupted(storeFolder, table);
        // A missing table only keeps the success message away.
        if (!QFile::exists(TableFiles::dataFile(storeFolder, table))) {
            repaired = false;
            continue;
        }
        // A value here means trouble and nullopt means success; an empty string gives a warning
        // that only names the table.
        if (const std::optional<QString> lost = repairTable(storeFolder, table)) {
            m_interaction.warning(
                QStringLiteral("Não foi possível reparar banco de dados. Tabela: ") + table +
                (lost->isEmpty() ? QString() : QStringLiteral("\r\n") + *lost));
            repaired = false;
        }
    }
    if (repaired)
        m_interaction.warning(QStringLiteral("Banco de dados reparado com sucesso!"));
    // Whatever failed, every table that is there ends attached.
    if (m_store.isConnected()) {
        for (const QString& table : questionnaireTables()) {
            if (QFile::exists(TableFiles::dataFile(storeFolder, table)))
                m_store.attachTable(table);
        }
    }

    QDir folder(storeFolder);
    for (const QString& suffix : {dataBackupSuffix, indexBackupSuffix}) {
        for (const QString& table : questionnaireTables())
            folder.remove(table + suffix);
    }
    return repaired;
}

QString StoreRepair::unreadableRowsText(qint64 rows)
{
    // A negative count stands for rows lost in unknown number; repairTable passes on every count
    // other than 0, so it does reach this branch.
    if (rows < 0)
        return QStringLiteral("Alguns registros não puderam ser lidos.");
    return rows == 1 ? QStringLiteral("1 registro não pôde ser lido.")
                     : QStringLiteral("%1 registros não puderam ser lidos.").arg(rows);
}

std::optional<QString> StoreRepair::repairTable(const QString& storeFolder, const QString& table)
{
    // A table another program holds stays attached: detached, it would be out
    // of reach until the store is opened again.
    if (!TableRepair::checkNotHeld(storeFolder, table, m_store.tablePassword()))
        return QString();
    // Files still attached must not be replaced under the connection.
    if (!m_store.detachTable(table))
        return QString();
    const TableRepair::Rebuilt rebuilt = TableRepair::rebuild(
        storeFolder, *QuestionnaireTables::schema(table), m_store.tablePassword());
    // The attach is tried even when the rebuild failed, so that the table does not stay detached.
    // Without a connection there is nothing to attach to, and that counts as success.
    const bool attached = !m_store.isConnected() || m_store.attachTable(table);
    if (!rebuilt.result || !attached)
        return QString();
    if (rebuilt.unreadableRows != 0)
        return unreadableRowsText(rebuilt.unreadableRows);
    return std::nullopt;
}
