#pragma once

#include "core/store/door/CompanyRecords.h"
#include "formats/archive/BackupCompany.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Interaction;
class TDmquestionario;

// Puts the rows of a backup archive back into the store (restore), or starts
// this year's questionnaires from last year's archive (previous-year import).
// The archive's rows are read from its JSON entries into the connection's
// temporary tables BkpRstInfCadc …, where the selection dialog lists them.
//
// Each company lands in one transaction over all its tables: a failure on the
// way leaves that company as it was before the run. It works on the door it is
// given, so it can run on a worker's connection; whoever holds the store's
// data sets closes them first.
class TRestore
{
public:
    enum class Outcome {
        Done,       // the closing message was shown; see restored
        Cancelled,  // no file, no selection: nothing was changed
        Refused,    // the archive is of another year
        Unreadable, // the archive or one of its JSON entries cannot be used: nothing was changed
        Failed,     // stopped on an error after the selection
    };
    struct CompanyReport {
        QString root;
        QStringList tables; // the store tables written
    };
    struct Result {
        Outcome outcome = Outcome::Cancelled;
        // Restore: something was restored. Import: registration data were brought in.
        bool restored = false;
        // Import: ended normally (imported or cancelled), so the commands may be enabled.
        bool endedNormally = false;
        // The company list read again: whether any company is registered.
        std::optional<bool> companiesRegistered;
        // Import: the main window's current company, and the one to open (exactly one imported).
        QString currentCompany;
        QString companyToOpen;
        QList<CompanyReport> companies;
        // Chosen companies whose registration keys in the archive are damaged: not written.
        QStringList damaged;

        // Steps after the work ran: the command states follow the result.
        bool ran() const { return outcome == Outcome::Done || outcome == Outcome::Failed; }
    };
    // The companies chosen among the archive's (BkpRstInfCadc, in its order);
    // nothing when cancelled.
    using Chooser =
        std::function<std::optional<QStringList>(const QList<CompanyRecords::CompanyRow>&)>;
    // Before each chosen company is written and once all are: how many are
    // done of how many.
    using Progress = std::function<void(int done, int count)>;

    TRestore(CompanyRecords& records, QString storeFolder, Interaction& interaction);

    void setSurveyYear(const QString& year) { m_surveyYear = year; }
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // The archive to restore, instead of asking for it (a file the program was
    // started with).
    void setArchive(const QString& path) { m_givenArchive = path; }

    Result restore(const Chooser& chooseCompanies);
    Result importPrevious(const Chooser& chooseCompanies);

    // Opens the imported company's registration, economic and regional rows
    // for editing and runs the change rules of its totals in their fixed
    // order; false, after the message, when the rows do not open.
    static bool openImported(TDmquestionario& dm, Interaction& interaction, const QString& root);

    static inline const QString fileCaption = QStringLiteral("Escolha um arquivo");

private:
    struct BackupRow {
        BackupCompany::Keys keys;
        std::optional<CnpjRoot> root; // when the keys are a stored company's
    };
    struct Run;

    QString previousYear() const;
    // The chosen archive, or empty: a path that is not one gets the not-found
    // message, and so does a cancelled dialog unless quietWhenCancelled.
    QString chooseArchive(const QString& year, const QString& notFound,
                          bool quietWhenCancelled = false);
    std::optional<QList<BackupRow>> backupCompanies();
    // The chooser over the archive's companies; nothing, after the message,
    // when they cannot be read.
    std::optional<QStringList> choose(const Chooser& chooseCompanies, const QString& unreadable);
    void readCompanyList(Result& result);

    // Whether the company is registered and, if so, whether the user chose to
    // overwrite it (its registration row then deleted); nothing on a store failure.
    struct Registration {
        bool registered;
        bool overwritten;
    };
    std::optional<Registration> askOverwrite(const CnpjRoot& root, const Run& run,
                                             const QString& verb);
    bool restoreCompany(const CnpjRoot& root, Run& run, Result& result);
    bool importCompany(const CnpjRoot& root, Run& run, Result& result);
    // A row whose keys cannot be a stored company's: its company is excluded and,
    // when chosen, reported once as damaged.
    bool refuseDamaged(const BackupRow& row, Run& run, Result& result, const QString& participle);
    bool failed(const QString& message);

    CompanyRecords& m_records;
    QString m_storeFolder;
    Interaction& m_interaction;
    QString m_surveyYear;
    Progress m_progress;
    QString m_givenArchive;
};
