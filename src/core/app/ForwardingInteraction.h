#pragma once

#include "core/app/Interaction.h"

#include <QPointer>

class QObject;

// Work on a thread of its own asks its questions here: each call is answered
// by the given interaction on the thread of the context object (the window's
// thread), while the calling thread waits for the answer.
class ForwardingInteraction : public Interaction
{
public:
    ForwardingInteraction(Interaction& target, QObject& context);

    void warning(const QString& text) override;
    void information(const QString& text) override;
    bool confirmation(const QString& text, DefaultAnswer defaultAnswer) override;
    void error(const QString& text) override;
    bool userQuestion(const QString& text) override;
    void userNotice(const QString& text) override;
    bool customQuestion(const QString& heading, const QString& message) override;
    void plainMessage(const QString& text) override;
    void refusal(const QString& text) override;
    QString chooseFolder(const QString& caption, FileKind kind) override;
    QString chooseFileToOpen(const QString& caption, const QString& filter, FileKind kind,
                             const QString& defaultSuffix) override;
    std::optional<PrintChoice> printChoice() override;
    void errorBox(const QString& caption, const QString& text) override;
    QString chooseFileToSave(const QString& caption, const QString& filter, FileKind kind,
                             const QString& defaultSuffix) override;

private:
    template <typename Call> auto answered(Call call);

    Interaction& m_target;
    QPointer<QObject> m_context;
};
