/*
 * Reads one stored company's tables into row snapshots that a critique can use without the data
 * sets. Each table is opened in its own short-lived set, and its outcome and row come back
 * together. A failure in the main tables is told through the interaction and the loop goes on to
 * the next table.
 */
#include "core/critique/StoredCompanyRows.h"

#include "core/app/Interaction.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/sql/DataSet.h"
#include "formats/table/QuestionnaireTables.h"

#include <memory>
#include <utility>

namespace
{

struct TableRead {
    StoreResult result;
    bool found = false;
    RowValues row;
};

TableRead readTable(const CompanyRecords& door, const QString& table, const CnpjRoot& root)
{
    const std::unique_ptr<DataSet> set(door.companySet(table, table, nullptr));
    const StoreResult opened = CompanyRecords::openCompanyRows(*set, root);
    // The values are copied out of the set, so the row stays usable after the set is destroyed on
    // return.
    return {opened, opened && !set->isEmpty(), RowValues::fromCurrentRow(*set)};
}

} // namespace

StoredCompanyRows StoredCompanyRows::of(const CompanyRecords& door, const CnpjRoot& root,
                                        Interaction& interaction)
{
    using namespace QuestionnaireTables;
    StoredCompanyRows stored;
    // The justifications are read too, as opening the company reads them.
    const QList<std::pair<QString, RowValues*>> tables{{InfCadc, &stored.rows.cad},
                                                       {InfEmpc, &stored.rows.emp},
                                                       {InfRegc, &stored.rows.reg},
                                                       {InfJust, nullptr}};
    for (const auto& [table, row] : tables) {
        const TableRead read = readTable(door, table, root);
        if (!read.result)
            interaction.error(CompanyRecords::openFailureMessage(table, read.result));
        // InfJust has no row to fill; it is read only so that a failure to open it is told.
        if (row)
            *row = read.row;
        // A failed read leaves this false too, since found needs a successful open and at least
        // one row.
        if (table == InfCadc)
            stored.registered = read.found;
    }
    // Last year's regionalization is there or not; neither is a failure.
    if (const TableRead previous = readTable(door, InfRegc_Imp, root); previous.found)
        stored.rows.previousRegionalization = previous.row;
    return stored;
}
