#include "core/critique/StoreCritiqueEnvironment.h"

#include "core/app/Interaction.h"
#include "core/store/TDmquestionario.h"

StoreCritiqueEnvironment::StoreCritiqueEnvironment(TDmquestionario& dm, Interaction& interaction)
    : m_dm(dm), m_interaction(interaction)
{
}

bool StoreCritiqueEnvironment::verifyJustification(const QString& code, bool condition)
{
    // Check-only while the rule fires; removal once it no longer does.
    return m_dm.checkJustification(code, condition);
}

namespace {

// One query per look-up, opened and released by the call. Nothing on failure.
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

std::optional<QString> StoreCritiqueEnvironment::postalCodeMunicipality(const QString& cep)
{
    return firstValue(m_dm.dbQovCom(),
                      QStringLiteral("select munic from v_cep where cepini <= :pcep and cepfin >= :pcep "
                                     "order by cepini"),
                      QStringLiteral("pcep"), cep);
}

std::optional<QString> StoreCritiqueEnvironment::cnaeWithCheckDigit(const QString& cnae)
{
    return firstValue(m_dm.dbQovCom(), QStringLiteral("select cnae || dvcnae from cnae where cnae = :pcnae"),
                      QStringLiteral("pcnae"), cnae);
}

void StoreCritiqueEnvironment::showError(const QString& text)
{
    m_interaction.error(text);
}
