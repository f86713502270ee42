#pragma once

#include <QString>
#include <optional>

class Interaction;
class Store;

// "Reparar Banco de Dados": rebuilds and compacts the four questionnaire
// tables of the store folder, one after the other, and tells the user how it
// went. A damaged table is rebuilt from every row that can still be read.
class StoreRepair
{
public:
    StoreRepair(Store& store, Interaction& interaction);

    // True when every table was there and was repaired. Whoever holds data
    // sets over the tables closes them first; the next command that needs
    // them opens them.
    bool run(const QString& storeFolder);

    // The second line of the warning about a table rebuilt without some rows.
    static QString unreadableRowsText(qint64 rows);

private:
    // Nothing when the table was rebuilt whole; otherwise what to add to the
    // warning that names it (empty when there is nothing to add).
    std::optional<QString> repairTable(const QString& storeFolder, const QString& table);

    Store& m_store;
    Interaction& m_interaction;
};
