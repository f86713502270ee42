/*
 * Reads from the store the rows a printout needs, leaving out those that no chosen section uses.
 * Both functions empty their output first, so without a company they succeed with nothing in it,
 * and rows of an earlier company do not remain.
 */
#include "core/printing/PrintRows.h"

#include "core/printing/ChapterSelection.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/reference/ReferenceLookups.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireTables.h"

namespace PrintRows
{

StoreResult readCompany(const CompanyRecords& records, const std::optional<CnpjRoot>& company,
                        QVariantMap& cad)
{
    cad.clear();
    if (!company)
        return StoreResult::success();
    return records.readRow(QuestionnaireTables::InfCadc, *company, cad);
}

StoreResult readQuestionnaire(const CompanyRecords& records, Interaction& interaction,
                              const std::optional<CnpjRoot>& company, const QString& year,
                              quint32 flags, QuestionnaireRows& rows)
{
    rows = {};
    if (!company)
        return StoreResult::success();
    const auto prints = [flags](std::initializer_list<int> sections) {
        for (int section : sections)
            if (ChapterSelection::printsSection(flags, section))
                return true;
        return false;
    };
    // The justifications' heading names the company too.
    if (prints({1, 8}))
        if (StoreResult r = records.readRow(QuestionnaireTables::InfCadc, *company, rows.cad); !r)
            return r;
    // When the lookup finds no activity, selectionCnae stays empty and reading goes on; this is
    // not treated as a failure.
    if (prints({1})) {
        if (const auto cnae = ReferenceLookups(records, interaction).selectionCnae(*company, year))
            rows.selectionCnae = {cnae->code, cnae->checkDigit, cnae->description};
    }
    // Sections 2 to 5 share one InfEmpc row, read once however many are chosen. A failure returns
    // at once and leaves in rows what was read before it.
    if (prints({2, 3, 4, 5}))
        if (StoreResult r = records.readRow(QuestionnaireTables::InfEmpc, *company, rows.emp); !r)
            return r;
    if (prints({6, 7}))
        if (StoreResult r = records.readRow(QuestionnaireTables::InfRegc, *company, rows.reg); !r)
            return r;
    // With section 8 alone, only InfCadc and the justifications are read.
    if (prints({8}))
        return records.readPrintedJustifications(*company, rows.justifications);
    return StoreResult::success();
}

} // namespace PrintRows
