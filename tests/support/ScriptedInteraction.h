#pragma once

#include "QtPrinters.h"
#include "core/app/Interaction.h"

#include <QList>
#include <QQueue>
#include <QVariant>

// Records every message (caption, icon, text) and answers from a queue.
// An unscripted question fails the test instead of blocking it.
class ScriptedInteraction : public Interaction
{
public:
    struct Message {
        QString caption;
        QString icon; // "warning", "information", "question", "error", "none"
        QString text;
        // Questions: the answer Enter gives ("Sim" or "Não"); empty for messages.
        QString defaultAnswer = {};
    };

    // Answers are taken in order: bool for questions, QString for choices,
    // int (copies) or QVariant() (cancel) for the print dialog.
    void answer(const QVariant& value) { m_answers.enqueue(value); }
    void answerYes() { answer(true); }
    void answerNo() { answer(false); }

    const QList<Message>& messages() const { return m_messages; }
    QStringList texts() const;
    const Message& last() const { return m_messages.last(); }
    void clear() { m_messages.clear(); }
    int pendingAnswers() const { return int(m_answers.size()); }

    void warning(const QString& text) override;
    void information(const QString& text) override;
    bool confirmation(const QString& text, DefaultAnswer defaultAnswer) override;
    void error(const QString& text) override;
    bool userQuestion(const QString& text) override;
    void userNotice(const QString& text) override;
    // Recorded as caption "Confirmação", the heading and the message on two lines.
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
    void record(const QString& caption, const QString& icon, const QString& text);
    QVariant nextAnswer(const QString& what);

    QList<Message> m_messages;
    QQueue<QVariant> m_answers;
};
