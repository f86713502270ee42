/*
 * Reads the CNAE table whole or filtered by a folded text search. Both public methods go through
 * read(), which registers the fold as an SQL function on the shared connection before running the
 * statement. The engine then calls foldOf() for each value searched, while the text sought is
 * folded once in C++.
 */
#include "core/store/reference/CnaeTable.h"

#include "core/store/door/CompanyRecords.h"

#include <sqlite3.h>

namespace
{

// The name the statements below call.
constexpr const char* foldFunction = "qov_plain_upper";

void foldOf(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    // A null column stays null, so instr() yields null and the row does not match.
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    // The user data points to a heap copy of the function pointer, since a function pointer cannot
    // portably travel as a void pointer.
    const CnaeTable::Fold fold = *static_cast<CnaeTable::Fold*>(sqlite3_user_data(context));
    const QByteArray folded = fold(QString::fromUtf8(text)).toUtf8();
    // SQLITE_TRANSIENT makes the engine take its own copy of the bytes, which vanish with folded
    // on return.
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

void releaseFold(void* fold)
{
    delete static_cast<CnaeTable::Fold*>(fold);
}

// The statements select every field, so values are found by name, not position; an absent column
// reads as empty.
QString column(const SqlStatement& row, const QString& name)
{
    for (int c = 0; c < row.columnCount(); ++c) {
        if (row.columnName(c).compare(name, Qt::CaseInsensitive) == 0)
            return row.value(c).toString();
    }
    return QString();
}

} // namespace

CnaeTable::CnaeTable(const CompanyRecords& door, Fold fold) : m_db(door.connection()), m_fold(fold)
{
}

// Registered before each statement: the connection may have been reopened since.
bool CnaeTable::registerFold()
{
    // The engine owns its copy of the fold and releases it when the function
    // is registered again or the connection closes.
    return m_db.isOpen() &&
           sqlite3_create_function_v2(m_db.handle(), foldFunction, 1,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC, new Fold(m_fold), foldOf,
                                      nullptr, nullptr, releaseFold) == SQLITE_OK;
}

std::optional<QList<CnaeTable::Row>> CnaeTable::read(const QString& sql, const QVariantMap& params)
{
    if (!registerFold())
        return std::nullopt;
    QList<Row> rows;
    if (!readRows(m_db, sql, params, [&rows](const SqlStatement& row) {
            rows << Row{column(row, QStringLiteral("CNAE")), column(row, QStringLiteral("DVCNAE")),
                        column(row, QStringLiteral("DSCCNAE"))};
        }))
        return std::nullopt;
    return rows;
}

std::optional<QList<CnaeTable::Row>> CnaeTable::all()
{
    return read(QStringLiteral("SELECT * FROM CNAE ORDER BY CNAE"), {});
}

std::optional<QList<CnaeTable::Row>> CnaeTable::containing(Column searched, const QString& text)
{
    // A column name cannot be a bound parameter, hence one statement per column. instr() counts
    // from 1 and gives 0 for no match: "ARROZ" in "CULTIVO DE ARROZ" is at 12, so the row is kept.
    static const QString byDescription = QStringLiteral(
        "SELECT * FROM CNAE WHERE instr(qov_plain_upper(DSCCNAE), :pTexto) > 0 ORDER BY CNAE");
    static const QString byCode = QStringLiteral(
        "SELECT * FROM CNAE WHERE instr(qov_plain_upper(CNAE), :pTexto) > 0 ORDER BY CNAE");
    return read(searched == Column::Code ? byCode : byDescription,
                {{QStringLiteral("pTexto"), m_fold(text)}});
}
