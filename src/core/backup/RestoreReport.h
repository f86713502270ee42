#pragma once

#include "core/app/ReportMessages.h"
#include "formats/common/Cnpj.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What a restore or last year's import did, for the window or the command
// line to present: the outcome, the companies written and the messages the
// work told, in order.
struct RestoreReport {
    enum class Outcome {
        Done,       // the closing message was told; see restored
        Cancelled,  // no file, no selection: nothing was changed
        Refused,    // the archive is of another year
        Unreadable, // the archive or one of its JSON entries cannot be used: nothing was changed
        Failed,     // stopped on an error after the selection
    };
    struct Company {
        CnpjRoot root;
        QStringList tables; // the store tables written
    };

    Outcome outcome = Outcome::Cancelled;
    // Restore: something was restored. Import: registration data were brought in.
    bool restored = false;
    // Import: ended normally (imported or cancelled), so the commands may be enabled.
    bool endedNormally = false;
    // The company list read again: whether any company is registered.
    std::optional<bool> companiesRegistered;
    // Import: the main window's current company, and the one to open (exactly one imported).
    std::optional<CnpjRoot> currentCompany;
    std::optional<CnpjRoot> companyToOpen;
    QList<Company> companies;
    // Chosen companies whose registration keys in the archive are damaged: not written.
    QStringList damaged;
    // Told by the work once the questions were over, still to be shown.
    ReportMessages messages;

    // Steps after the work ran: the command states follow the result.
    bool ran() const { return outcome == Outcome::Done || outcome == Outcome::Failed; }
};
