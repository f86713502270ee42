/*
 * Moves one company's InfCadc row between the table and a map, over the connection borrowed from
 * the door. The keys that read() produces are the field names that write() looks up.
 */
#include "core/store/door/RegistrationRow.h"

#include "core/store/door/CompanyRecords.h"

RegistrationRow::RegistrationRow(const CompanyRecords& door) : m_db(door.connection()) {}

StoreResult RegistrationRow::read(const QString& root, QVariantMap& row)
{
    if (!readRows(m_db, QStringLiteral("Select * from InfCadc Where Empresa = :pempresa"),
                  {{QStringLiteral("pempresa"), root}}, [&row](const SqlStatement& query) {
                      // Upper-casing the names makes the keys independent of how the table spells
                      // them. Entries already in the map stay unless a column of the same name
                      // replaces them.
                      for (int c = 0; c < query.columnCount(); ++c)
                          row.insert(query.columnName(c).toUpper(), query.value(c));
                  }))
        return StoreResult::failure(m_db.lastError());
    return StoreResult::success();
}

StoreResult RegistrationRow::write(const QString& root, const QStringList& fields,
                                   const QVariantMap& row)
{
    QStringList assignments;
    // Fields "A" and "B" give "A = :A, B = :B". The same name then looks up the map, whose keys
    // are case-sensitive, so fields are passed in upper case.
    for (const QString& field : fields)
        assignments << field + QStringLiteral(" = :") + field;
    SqlStatement update = m_db.prepare(QStringLiteral("Update InfCadc Set ") +
                                       assignments.join(QStringLiteral(", ")) +
                                       QStringLiteral(" Where Empresa = :pempresa"));
    if (!update.isValid())
        return StoreResult::failure(update.error());
    for (const QString& field : fields)
        update.bind(field, row.value(field));
    update.bind(QStringLiteral("pempresa"), root);
    return update.run();
}
