/*
 * Runs the full critique over the open company's rows in memory and returns its lines, or the
 * reason why it could not run. The environment used here answers justification checks from a set
 * read beforehand and keeps error texts to itself, so a failed look-up ends as a reason rather
 * than a message. The plain count comes from the same run.
 */
#include "core/critique/PendingCount.h"

#include "core/critique/CritiqueRun.h"
#include "core/critique/LookupEnvironment.h"
#include "core/critique/RowValues.h"
#include "core/critique/TCriticaCQOVINF.h"
#include "core/session/TDmquestionario.h"
#include "formats/table/QuestionnaireColumns.h"

#include <QSet>
#include <optional>

namespace
{

// The store's look-ups, with the justifications read once and only checked:
// a count never deletes the justification of an error that went away.
class CountingEnvironment : public LookupEnvironment
{
public:
    CountingEnvironment(TDmquestionario& dm, Interaction& interaction, QSet<QString> justified)
        : LookupEnvironment(dm.companyRecords(), interaction), m_justified(std::move(justified))
    {
    }

    bool verifyJustification(const QString& code, bool condition) override
    {
        // True lets the error be reported. With "077" stored, a firing rule 77 gets false and no
        // line; once the rule is quiet the answer is true, but the critique still adds nothing
        // because the condition is false.
        return !condition || !m_justified.contains(code);
    }
    void showError(const QString& text) override { m_failure = text; }
    QString failure() const { return m_failure; }

private:
    QSet<QString> m_justified;
    QString m_failure;
};

} // namespace

PendingCount PendingCount::of(TDmquestionario& dm, Interaction& interaction,
                              const QString& referenceYear)
{
    const PendingLines pending = PendingLines::of(dm, interaction, referenceYear);
    // A run that failed also gives 0 lines; only counted tells it from a company with nothing
    // pending.
    return {pending.counted, int(pending.lines.size()), pending.reason};
}

PendingLines PendingLines::of(TDmquestionario& dm, Interaction& interaction,
                              const QString& referenceYear)
{
    PendingLines pending;
    const std::optional<CnpjRoot> root = dm.openRoot();
    if (dm.QryCad().atEnd() || dm.QryEmp().atEnd() || dm.QryReg().atEnd() || !root) {
        pending.reason = QStringLiteral("Os dados do questionário não estão abertos.");
        return pending;
    }
    const CompanyRecords::JustifiedCodes justified = dm.companyRecords().justifiedCodes(*root);
    if (!justified.result) {
        pending.reason = QStringLiteral("Erro na Tabela InfJust: ") + justified.result.message;
        return pending;
    }
    const CompanyRows rows = CritiqueRun::openCompanyRows(dm);
    CountingEnvironment environment(dm, interaction, justified.codes);
    TCriticaCQOVINF critique(environment, referenceYear);
    try {
        critique.CriticaCompleta(rows.cad, rows.emp, rows.reg, rows.previousRegionalization);
    } catch (const TCustomCritica::Abandoned&) {
        // The critique calls showError just before it throws, so the text is already kept here.
        // Lines gathered up to then are dropped.
        pending.reason = environment.failure();
        return pending;
    }
    pending.counted = true;
    pending.lines = critique.lines();
    return pending;
}
