#pragma once

#include "core/backup/BackupArchive.h"
#include "formats/common/Cnpj.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// Everything a restore or last year's import needs from the user, gathered
// before any work: the archive read from the chosen file, the chosen companies
// that can be taken in, in the archive's order, and the answer to each overwrite.
struct ArchivePlan {
    enum class Kind { Restore, PreviousYear };
    struct Company {
        CnpjRoot root;
        QString cnpj;     // the 14 digits the archive gives
        bool registered;  // the store held the company when asked
        bool overwritten; // the user chose to replace it
    };

    Kind kind = Kind::Restore;
    QString surveyYear;
    std::shared_ptr<const BackupArchive> archive;
    QList<Company> companies;
    // Chosen companies whose registration keys in the archive are damaged.
    QStringList damaged;
    // Import: the last chosen company met in the archive.
    std::optional<CnpjRoot> lastRoot;

    // A company of the run is new to the store: the restore then copies the
    // justifications of every company whose store has none.
    bool anyNew() const
    {
        for (const Company& company : companies) {
            if (!company.registered)
                return true;
        }
        return false;
    }
};
