/*
 * Answers two look-ups with the first value of a one-parameter query, keeping "no such row" apart
 * from "could not read".
 */
#include "core/store/reference/CritiqueReference.h"

#include "core/store/door/CompanyRecords.h"

namespace
{

// A row gives its first field, no row gives an empty string, and a failed prepare or step gives
// nothing.
std::optional<QString> firstValue(SqlDatabase& db, const QString& sql, const QString& parameter,
                                  const QString& value)
{
    SqlStatement query = db.prepare(sql);
    if (!query.isValid())
        return std::nullopt;
    query.bind(parameter, value);
    switch (query.step()) {
    case SqlStatement::Step::Row:
        return query.value(0).toString();
    case SqlStatement::Step::Done:
        return QString();
    case SqlStatement::Step::Error:
        break;
    }
    return std::nullopt;
}

} // namespace

CritiqueReference::CritiqueReference(const CompanyRecords& door) : m_db(door.connection()) {}

// Both ends of a range are inclusive. Where ranges overlap, the one with the lowest cepini wins.
std::optional<QString> CritiqueReference::postalCodeMunicipality(const QString& cep)
{
    return firstValue(
        m_db,
        QStringLiteral(
            "select munic from v_cep where cepini <= :pCep and cepfin >= :pCep order by cepini"),
        QStringLiteral("pCep"), cep);
}

// Code "0111" with digit "3" gives "01113". A null digit makes the whole concatenation null, which
// reads as an empty string.
std::optional<QString> CritiqueReference::cnaeWithCheckDigit(const QString& cnae)
{
    return firstValue(m_db, QStringLiteral("select cnae || dvcnae from cnae where cnae = :pCnae"),
                      QStringLiteral("pCnae"), cnae);
}
