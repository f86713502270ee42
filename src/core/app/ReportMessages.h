#pragma once

#include "core/app/Interaction.h"

#include <QList>
#include <functional>

// What work tells while it runs, kept in its report and shown once it is over.
// The work asks nothing: it is handed this instead of the user's interaction,
// and so are the store's readers it uses, which tell their failures here. A
// question reaching it is a fault of the caller: it is answered No (or with
// nothing) without being shown.
class ReportMessages : public Interaction
{
public:
    // The messages, in the order they were told.
    void showTo(Interaction& interaction) const;
    bool isEmpty() const { return m_messages.isEmpty(); }

    void warning(const QString& text) override;
    void information(const QString& text) override;
    void error(const QString& text) override;
    void userNotice(const QString& text) override;
    void plainMessage(const QString& text) override;
    void refusal(const QString& text) override;
    void errorBox(const QString& caption, const QString& text) override;

    bool confirmation(const QString&, DefaultAnswer) override { return false; }
    bool userQuestion(const QString&) override { return false; }
    bool customQuestion(const QString&, const QString&) override { return false; }
    QString chooseFolder(const QString&, FileKind) override { return {}; }
    QString chooseFileToOpen(const QString&, const QString&, FileKind, const QString&) override
    {
        return {};
    }
    QString chooseFileToSave(const QString&, const QString&, FileKind, const QString&) override
    {
        return {};
    }
    std::optional<PrintChoice> printChoice() override { return std::nullopt; }

private:
    QList<std::function<void(Interaction&)>> m_messages;
};
