#pragma once

#include "core/backup/ArchiveCopy.h"
#include "core/backup/ArchivePlan.h"
#include "core/backup/RestoreReport.h"
#include "core/store/door/CompanyRecords.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Interaction;
class TDmquestionario;

// Puts the rows of a backup archive back into the store (restore), or starts
// this year's questionnaires from last year's archive (previous-year import).
// Both ask first, then work: the questions (the file, the companies, each
// overwrite) are asked before anything is written and make the plan, and the
// work (ArchiveCopy) asks nothing and returns the report, whose messages the
// caller shows. restore() and importPrevious() do the three on one thread;
// the window asks on its thread and has the work done on a worker.
class TRestore
{
public:
    using Outcome = RestoreReport::Outcome;
    using CompanyReport = RestoreReport::Company;
    using Result = RestoreReport;
    // The companies chosen among the archive's (BkpRstInfCadc, in its order);
    // nothing when cancelled.
    using Chooser =
        std::function<std::optional<QStringList>(const QList<CompanyRecords::CompanyRow>&)>;
    using Progress = ArchiveCopy::Progress;

    // The questions asked: the plan, or, when there is nothing to do, the
    // result, whose messages were shown already.
    struct Asked {
        std::optional<ArchivePlan> plan;
        Result result;
    };

    // The records are read to ask whether a company may be overwritten, and
    // written by restore() and importPrevious().
    TRestore(CompanyRecords& records, QString storeFolder, Interaction& interaction);

    void setSurveyYear(const QString& year) { m_surveyYear = year; }
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // The archive to restore, instead of asking for it (a file the program was
    // started with).
    void setArchive(const QString& path) { m_givenArchive = path; }

    Asked askRestore(const Chooser& chooseCompanies);
    Asked askPreviousYear(const Chooser& chooseCompanies);

    // Ask, work and show the report's messages, on this thread.
    Result restore(const Chooser& chooseCompanies);
    Result importPrevious(const Chooser& chooseCompanies);

    // Opens the imported company's registration, economic and regional rows
    // for editing and runs the change rules of its totals in their fixed
    // order; false, after the message, when the rows do not open.
    static bool openImported(TDmquestionario& dm, Interaction& interaction, const CnpjRoot& root);

    static inline const QString fileCaption = QStringLiteral("Escolha um arquivo");

private:
    QString previousYear() const;
    // The chosen archive, or empty: a path that is not one gets the not-found
    // message, and so does a cancelled dialog unless quietWhenCancelled.
    QString chooseArchive(const QString& year, const QString& notFound,
                          bool quietWhenCancelled = false);
    // The archive read, or nothing after its message (result Unreadable).
    std::shared_ptr<const BackupArchive> readArchive(const QString& path, Result& result);
    ArchivePlan newPlan(ArchivePlan::Kind kind,
                        const std::shared_ptr<const BackupArchive>& archive) const;
    // A row whose keys cannot be a stored company's: its company is excluded and,
    // when chosen, reported once as damaged.
    bool refuseDamaged(const BackupArchive::Company& row, const QStringList& chosen,
                       QSet<QString>& excluded, QStringList& damaged, const QString& participle);
    // Each company's overwrite question, in order, into the plan; false after
    // the message when the store cannot tell whether one is registered.
    bool askOverwrites(ArchivePlan& plan, const QList<CnpjRoot>& roots,
                       const QHash<QString, QString>& cnpj, const QString& verb);
    // The questions are over and nothing is to be done: the company list read again.
    Asked stopped(Result result);
    Result work(Asked asked);

    CompanyRecords& m_records;
    QString m_storeFolder;
    Interaction& m_interaction;
    QString m_surveyYear;
    Progress m_progress;
    QString m_givenArchive;
};
