#pragma once

#include "core/backup/ArchivePlan.h"
#include "core/backup/RestoreReport.h"

#include <QString>
#include <functional>

class CompanyRecords;
struct CopyRecipe;

// The work of a restore and of last year's import, one copy path for both:
// the planned companies of an archive land in the store, each in one
// transaction over all its tables, so a failure on the way leaves that company
// as it was. A new or overwritten company's registration row is built from
// the archive, its address normalized, and then written. It asks nothing and
// works on the door it is given, so it can run on a worker's connection; what
// it tells is kept in the report.
class ArchiveCopy
{
public:
    // Before each planned company is written and once all are: how many are
    // done of how many.
    using Progress = std::function<void(int done, int count)>;

    ArchiveCopy(CompanyRecords& records, QString storeFolder);
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    RestoreReport run(const ArchivePlan& plan);

    // The company list read again: whether any company is registered; nothing,
    // after the message, when it cannot be read.
    static std::optional<bool> companiesRegistered(const CompanyRecords& records,
                                                   Interaction& interaction);

private:
    struct Counts {
        int inserted = 0;
        int imported = 0; // registration rows brought in
        bool overwritten = false;
    };
    bool copyCompany(const ArchivePlan& plan, const ArchivePlan::Company& company, Counts& counts,
                     RestoreReport& report);
    bool writeRegistration(const ArchivePlan& plan, const CopyRecipe& recipe, const CnpjRoot& root,
                           ReportMessages& messages);
    // Restore: copied when the company is overwritten or, where the store has
    // none, when any company of the run is new.
    bool copyJustifications(const ArchivePlan& plan, const CnpjRoot& root, bool isNew,
                            bool overwritten, int& inserted, RestoreReport::Company& written);
    void finish(const ArchivePlan& plan, const Counts& counts, RestoreReport& report);

    CompanyRecords& m_records;
    QString m_storeFolder;
    Progress m_progress;
};
