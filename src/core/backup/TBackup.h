#pragma once

#include "core/app/ReportMessages.h"
#include "formats/common/Cnpj.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Interaction;

// The backup of one company's questionnaire: its rows of the five tables,
// as table copies and their JSON files, in one archive at a folder the user
// chooses. The archive is built in the TMP folder beside the program under a
// temporary name and reaches the destination by a rename, so the destination
// holds the complete archive or its earlier file, never a part. The tables are
// copied as files, so it needs no connection and can run on a worker; whoever
// holds the store's data sets closes them first. It asks first (the companies,
// the folder, whether an earlier archive may be replaced), then works without
// asking and returns the report, whose messages the caller shows.
class TBackup
{
public:
    enum class Outcome {
        Done,
        Cancelled, // the selection or the folder choice was cancelled
        Declined,  // an archive of that name is there and the user kept it
        Failed,    // the message was shown
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QString archivePath; // native separators, when done
        // Told by the work once the questions were over, still to be shown.
        ReportMessages messages;
    };
    // What the questions chose: the companies, the folder and the archive's name in it.
    struct Plan {
        QList<CnpjRoot> roots;
        QString destination; // without a trailing separator
        QString archiveName;
        bool replacesArchive = false; // the user agreed to replace the earlier one
    };
    // The plan, or, when there is nothing to do, the result, whose messages
    // were shown already.
    struct Asked {
        std::optional<Plan> plan;
        Result result;
    };
    // The companies to copy; nothing when the selection was cancelled.
    using Chooser = std::function<std::optional<QList<CnpjRoot>>()>;

    TBackup(QString storeFolder, QString tablePassword, Interaction& interaction,
            QString executableFolder);

    void setSurveyYear(const QString& year) { m_surveyYear = year; }

    Asked ask(const Chooser& chooseCompanies);
    Result work(const Plan& plan) const;
    // Ask, work and show the report's messages, on this thread.
    Result run(const Chooser& chooseCompanies);

    static inline const QString folderCaption =
        QStringLiteral("Selecione o destino para a gravação da cópia e clique no botão Ok");
    static inline const QString overwriteQuestionStart =
        QStringLiteral("Já existe uma cópia de segurança na pasta ");

private:
    QString scratchFolder() const;
    bool prepareCopies(const QList<CnpjRoot>& roots, Interaction& told) const;
    QString buildArchive(const QString& path) const;
    static bool deliver(const QString& archive, const QString& destination,
                        const QString& finalName, bool destinationIsScratch);

    QString m_storeFolder;
    QString m_tablePassword;
    Interaction& m_interaction;
    QString m_executableFolder;
    QString m_surveyYear;
};
