/*
 * Lets a workflow run to its end without blocking on a prompt, by answering each one at once with
 * a fixed value. Yes is returned whatever default answer the caller passes, and messages are
 * dropped, so a benchmark must learn of a failure from the workflow's own result.
 */
#pragma once

#include "core/app/Interaction.h"

// Answers for a workflow run without anyone at the screen: Yes to every
// question, the given folder and file, no print dialog, nothing shown.
class UnattendedInteraction : public Interaction
{
public:
    // Without a file, both file choosers return an empty path. With one, opening and saving get
    // the same path.
    explicit UnattendedInteraction(QString folder, QString file = QString())
        : m_folder(std::move(folder)), m_file(std::move(file))
    {
    }
    void warning(const QString&) override {}
    void information(const QString&) override {}
    bool confirmation(const QString&, DefaultAnswer) override { return true; }
    void error(const QString&) override {}
    bool userQuestion(const QString&) override { return true; }
    void userNotice(const QString&) override {}
    void plainMessage(const QString&) override {}
    void refusal(const QString&) override {}
    QString chooseFolder(const QString&, FileKind) override { return m_folder; }
    QString chooseFileToOpen(const QString&, const QString&, FileKind, const QString&) override
    {
        return m_file;
    }
    // An empty optional stands for no choice made, so no print settings are handed back.
    std::optional<PrintChoice> printChoice() override { return std::nullopt; }
    bool customQuestion(const QString&, const QString&) override { return true; }
    void errorBox(const QString&, const QString&) override {}
    QString chooseFileToSave(const QString&, const QString&, FileKind, const QString&) override
    {
        return m_file;
    }

private:
    QString m_folder;
    QString m_file;
};
