#pragma once

#include "core/app/ReportMessages.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/door/TableCopies.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Interaction;
class TPacker;

// The export of one company's questionnaire into a delivery package: the
// refusals, the delivery copies of the four questionnaire tables reduced to the
// company, their JSON files, the package with its header, and the read-back
// that checks it before success is reported.
//
// The package is written under a temporary name beside its final one and
// renamed only when every check passed, so a failure never leaves a partial or
// unchecked package under the final name, and an earlier package of that name
// is replaced only by a checked one.
class DeliveryExport
{
public:
    using CompanyRow = CompanyRecords::CompanyRow;

    enum class Outcome {
        Exported,
        NoCompany,         // no row selected
        ErrorMark,         // the critique left errors
        SurveyYear,        // a questionnaire of another year
        OverwriteDeclined, // the package exists and the user kept it
        Stopped,           // a table file could not be copied: its message only
        Failed,            // every other failure, after the failure warning
    };

    struct Result {
        Outcome outcome = Outcome::Failed;
        std::optional<CnpjRoot> root; // nothing when no company was selected
        QString packagePath;          // native separators
        qint64 kilobytes = 0;
        // Told by the work once the questions were over, still to be shown.
        ReportMessages messages;
        bool refused() const
        {
            return outcome == Outcome::NoCompany || outcome == Outcome::ErrorMark ||
                   outcome == Outcome::SurveyYear || outcome == Outcome::OverwriteDeclined;
        }
    };

    // What the questions chose: the company, and where its package goes.
    struct Plan {
        CompanyRow company;
        CnpjRoot root;
        QString path;                 // the package's path in the chosen folder
        bool replacesPackage = false; // the user agreed to replace the earlier one
    };
    // The plan, or, when there is nothing to do, the result, whose messages
    // were shown already.
    struct Asked {
        std::optional<Plan> plan;
        Result result;
    };

    DeliveryExport(Interaction& interaction, const QString& storeFolder,
                   const QString& tablePassword, const QString& packageTagKey);

    // The year the questionnaire must belong to; the program's survey year by default.
    void setSurveyYear(const QString& year) { m_surveyYear = year; }
    // Where the removable-drive question looks; RemovableDrive::rootOf by default.
    void setRemovableRootProbe(std::function<QString(const QString& folder)> probe)
    {
        m_removableRoot = std::move(probe);
    }
    // Offered after the refusal of a company marked with errors: true when the
    // questionnaire was checked there and came out clean, and the delivery goes on.
    void setPendingCheck(std::function<bool(const CnpjRoot& root)> check)
    {
        m_pendingCheck = std::move(check);
    }
    // Runs once the package is in place, before the success message: the
    // delivery window shows its results page there.
    void setOnExported(std::function<void(const Result&)> shown)
    {
        m_onExported = std::move(shown);
    }

    // The checks of the selected company and every question of the export,
    // before anything is written.
    Asked ask(const CompanyRow& company);
    // The export, asking nothing: its messages are kept in the result, and
    // setOnExported's call comes before its success message.
    Result work(const Plan& plan);
    // Ask, work and show the result's messages, then the failure warning.
    Result run(const CompanyRow& company);

    // State + product code "QOVXX" + two-digit year + "00-" + the 14-digit CNPJ.
    static QString baseName(const CompanyRow& company);
    static QStringList headerLines(const CompanyRow& company);
    // Integer part of bytes / 1024, plus one.
    static qint64 kilobytes(qint64 bytes);
    // The delivery copies and their JSON files, in package order.
    static const QStringList& packageFiles();
    // Deletes every delivery scratch file (G + table + .dat .idx .dbk .ibk .json).
    static void removeScratchFiles(const QString& storeFolder);
    static const QStringList& scratchSuffixes();

    static inline const QString folderCaption =
        QStringLiteral("Selecione o destino da gravação do questionário para transmissão via "
                       "Internet e clique no botão Ok");
    static inline const QString overwriteQuestionStart =
        QStringLiteral("Já existe um arquivo gravado com o nome: ");

private:
    Result exportCompany(const Plan& plan);
    bool copyTables();
    bool attachCopies();
    void detachCopies();
    bool reduceCopies(const CnpjRoot& root);
    void repairCopies();
    bool copiesVerify();
    bool consistent(const QString& year);
    bool writeJsonFiles();
    QString packagePath(const QString& folder, const CompanyRow& company) const;
    void recordPackage(const CnpjRoot& root, const QString& packageName);
    Result failed(const CnpjRoot& root, TPacker* packer, const QString& temporary,
                  Outcome outcome = Outcome::Failed);

    Interaction& m_interaction;
    QString m_storeFolder;
    QString m_password;
    QString m_tagKey;
    QString m_surveyYear;
    std::function<QString(const QString&)> m_removableRoot;
    std::function<void(const Result&)> m_onExported;
    std::function<bool(const CnpjRoot&)> m_pendingCheck;
    TableCopies::Attached m_work; // the delivery copies, on the export's own connection
    ReportMessages m_told;        // what the work tells, for its result
};
