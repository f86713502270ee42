#include "core/questionnaire/CnaeConsultation.h"

#include "core/questionnaire/AccentFolding.h"
#include "core/store/SqlDatabase.h"

#include <sqlite3.h>

namespace {

// The name the statements below call.
constexpr const char* plainUpperFunction = "qov_plain_upper";

// Without accents and in upper case: how both sides of a comparison are put.
QString plainUpper(const QString& text)
{
    return foldAccents(text).toUpper();
}

void plainUpperOf(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray upper = plainUpper(QString::fromUtf8(text)).toUtf8();
    sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

// Registered before each statement: the connection may have been reopened since.
bool registerPlainUpper(SqlDatabase& db)
{
    return db.isOpen() &&
           sqlite3_create_function_v2(db.handle(), plainUpperFunction, 1,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, plainUpperOf,
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString column(const SqlStatement& row, const QString& name)
{
    for (int c = 0; c < row.columnCount(); ++c) {
        if (row.columnName(c).compare(name, Qt::CaseInsensitive) == 0)
            return row.value(c).toString();
    }
    return QString();
}

} // namespace

std::optional<QList<CnaeConsultation::Row>> CnaeConsultation::read(const QString& sql,
                                                                   const QString& text)
{
    if (!registerPlainUpper(m_db))
        return std::nullopt;
    QVariantMap params;
    if (!text.isNull())
        params.insert(QStringLiteral("pTexto"), plainUpper(text));
    QList<Row> rows;
    if (!readRows(m_db, sql, params, [&rows](const SqlStatement& row) {
            rows << Row{column(row, QStringLiteral("CNAE")), column(row, QStringLiteral("DVCNAE")),
                        column(row, QStringLiteral("DSCCNAE"))};
        }))
        return std::nullopt;
    return rows;
}

std::optional<QList<CnaeConsultation::Row>> CnaeConsultation::all()
{
    return read(QStringLiteral("SELECT * FROM CNAE ORDER BY CNAE"), QString());
}

std::optional<QList<CnaeConsultation::Row>> CnaeConsultation::search(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return all();
    static const QString byDescription = QStringLiteral(
        "SELECT * FROM CNAE WHERE instr(qov_plain_upper(DSCCNAE), :pTexto) > 0 ORDER BY CNAE");
    static const QString byCode =
        QStringLiteral("SELECT * FROM CNAE WHERE instr(qov_plain_upper(CNAE), :pTexto) > 0 ORDER BY CNAE");
    return read(trimmed.front().isDigit() ? byCode : byDescription, trimmed);
}

int CnaeConsultation::typeAheadRow(const QList<Row>& rows, const QString& text)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].code.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
