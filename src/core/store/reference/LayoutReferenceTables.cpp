/*
 * Reads the tables that describe and check a layout. definitions() fills a vector by position with
 * one reused statement and reports failures, while the other look-ups share column(), which
 * gathers the first field of each row as text.
 */
#include "core/store/reference/LayoutReferenceTables.h"

StoreResult LayoutReferenceTables::definitions(int last,
                                               std::vector<std::optional<LayoutDefinition>>& rows)
{
    // One slot more than last lets a position be its own index: last = 3 gives slots 0 to 3, and
    // slot 0 stays empty.
    rows.assign(std::size_t(last + 1), std::nullopt);
    SqlStatement row =
        m_db.prepare(QStringLiteral("SELECT TIPO, TAMANHO, CAMPO, IND_SONUMEROS, IND_VALIDACAO "
                                    "FROM T_DEF_INF WHERE POSICAO = :pPosicao "));
    if (!row.isValid())
        return StoreResult::failure(row.error());
    for (int position = 1; position <= last; ++position) {
        // The statement is prepared once and must be reset before it takes the next position.
        row.reset();
        row.bind(QStringLiteral("pPosicao"), position);
        switch (row.step()) {
        case SqlStatement::Step::Row:
            // The values are taken out of select order, CAMPO first, to match the order of the
            // structure's members.
            rows[std::size_t(position)] = LayoutDefinition{
                row.value(2).toString(), row.value(0).toString(), row.value(1).toInt(),
                row.value(3).toInt() == 1, row.value(4).toString()};
            break;
        // A position without a row is no error; its slot stays empty.
        case SqlStatement::Step::Done:
            break;
        case SqlStatement::Step::Error:
            return StoreResult::failure(row.error());
        }
    }
    return StoreResult::success();
}

QStringList LayoutReferenceTables::column(const QString& sql, const QVariantMap& params)
{
    QStringList values;
    readRows(m_db, sql, params,
             [&values](const SqlStatement& row) { values << row.value(0).toString(); });
    return values;
}

QStringList LayoutReferenceTables::cnaeCheckDigits(const QString& cnae)
{
    return column(QStringLiteral("SELECT DVCNAE FROM CNAE WHERE CNAE = :pCnae "),
                  {{QStringLiteral("pCnae"), cnae}});
}

QStringList LayoutReferenceTables::streetTypes()
{
    return column(QStringLiteral("SELECT DESC_LOG FROM LOGRAD"), {});
}

QStringList LayoutReferenceTables::federalDistrictStreetTypes()
{
    return column(QStringLiteral("SELECT DESC_LOGRAD FROM LOGRAD_DF"), {});
}

// The count comes back as text in a single row. An empty list gives an empty string, which
// converts to 0.
int LayoutReferenceTables::localUnitCount(const CnpjRoot& root)
{
    return column(QStringLiteral("SELECT count(1) as QTDE FROM T_CADUL WHERE EMPRESA = :pEmpresa "),
                  {{QStringLiteral("pEmpresa"), root.text()}})
        .value(0)
        .toInt();
}

// Any returned row means the unit exists. This looks in INFCADUL, whereas localUnitCount() counts
// in T_CADUL, so the two need not agree.
bool LayoutReferenceTables::localUnitExists(const CnpjRoot& root, const QString& suffix)
{
    return !column(
                QStringLiteral("SELECT SUFIXOUL FROM INFCADUL WHERE EMPRESA = :pEmpresa AND "
                               "SUFIXOUL = :pSufixoUl"),
                {{QStringLiteral("pEmpresa"), root.text()}, {QStringLiteral("pSufixoUl"), suffix}})
                .isEmpty();
}
