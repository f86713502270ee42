/*
 * Stands in for the user when a command runs work that expects one. Every message and question
 * passes through say, which writes it to err and counts it; questions then get false and choices
 * an empty value. CliStore and CliCompany read the count to learn whether anything went wrong, so
 * an override that skips say also hides its message from them.
 */
#pragma once

#include "core/app/Interaction.h"

#include <QTextStream>

// Interaction without a user: messages go to standard error, questions are
// answered No and choices are cancelled.
class CliInteraction : public Interaction
{
public:
    explicit CliInteraction(QTextStream& err) : m_err(err) {}

    void warning(const QString& text) override { say(text); }
    void information(const QString& text) override { say(text); }
    // The comma operator runs say first and then yields false as the answer.
    bool confirmation(const QString& text, DefaultAnswer) override { return say(text), false; }
    void error(const QString& text) override { say(text); }
    bool userQuestion(const QString& text) override { return say(text), false; }
    void userNotice(const QString& text) override { say(text); }
    bool customQuestion(const QString& heading, const QString& message) override
    {
        return say(heading + u' ' + message), false;
    }
    void plainMessage(const QString& text) override { say(text); }
    void refusal(const QString& text) override { say(text); }
    QString chooseFolder(const QString&, FileKind) override { return {}; }
    QString chooseFileToOpen(const QString&, const QString&, FileKind, const QString&) override
    {
        return {};
    }
    std::optional<PrintChoice> printChoice() override { return std::nullopt; }
    void errorBox(const QString& caption, const QString& text) override
    {
        // Each carriage return becomes a space, then simplified folds all runs of whitespace, line
        // feeds included, so the box fits on one line.
        say(caption + u' ' + QString(text).replace(u'\r', u' ').simplified());
    }
    QString chooseFileToSave(const QString&, const QString&, FileKind, const QString&) override
    {
        return {};
    }

    int messageCount() const { return m_count; }

private:
    void say(const QString& text)
    {
        // Only the pair "\r\n" is replaced; a lone line feed still breaks the line.
        m_err << "qovinfc-cli: "
              << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << '\n';
        // Flushed for each message, so it appears at once even if the work that follows takes
        // long.
        m_err.flush();
        ++m_count;
    }

    QTextStream& m_err;
    int m_count = 0;
};
