/*
 * Stands in for the user in tests: messages are recorded with caption, icon and text, and
 * questions and dialogs are answered from a queue filled beforehand. All kinds of question draw on
 * the same queue, so the answers have to be scripted in the order in which the program asks. A
 * question is recorded before its answer is taken and is therefore on record even when no answer
 * was scripted.
 */
#include "ScriptedInteraction.h"

#include "core/app/ProgramConstants.h"

#include <gtest/gtest.h>

QStringList ScriptedInteraction::texts() const
{
    QStringList result;
    for (const Message& m : m_messages)
        result << m.text;
    return result;
}

void ScriptedInteraction::record(const QString& caption, const QString& icon, const QString& text)
{
    m_messages.append({caption, icon, text});
}

QVariant ScriptedInteraction::nextAnswer(const QString& what)
{
    if (m_answers.isEmpty()) {
        // The test fails but the program runs on with an invalid QVariant, which the callers turn
        // into false, an empty string or no print choice.
        ADD_FAILURE() << "unscripted " << what.toStdString();
        return QVariant();
    }
    return m_answers.dequeue();
}

void ScriptedInteraction::warning(const QString& text)
{
    record(QStringLiteral("Aviso!"), QStringLiteral("warning"), text);
}

void ScriptedInteraction::information(const QString& text)
{
    record(QStringLiteral("Informação!"), QStringLiteral("information"), text);
}

bool ScriptedInteraction::confirmation(const QString& text, DefaultAnswer defaultAnswer)
{
    record(QStringLiteral("Confirmação!"), QStringLiteral("question"), text);
    // Relies on record() having just appended this question, as last() would otherwise alter an
    // earlier message.
    m_messages.last().defaultAnswer =
        defaultAnswer == DefaultAnswer::No ? QStringLiteral("Não") : QStringLiteral("Sim");
    return nextAnswer(QStringLiteral("confirmation: ") + text).toBool();
}

void ScriptedInteraction::error(const QString& text)
{
    record(QStringLiteral("Erro!"), QStringLiteral("error"), text);
}

bool ScriptedInteraction::userQuestion(const QString& text)
{
    record(QStringLiteral("Aviso ao Usuário"), QStringLiteral("question"), text);
    return nextAnswer(QStringLiteral("user question: ") + text).toBool();
}

void ScriptedInteraction::userNotice(const QString& text)
{
    record(QStringLiteral("Aviso ao Usuário"), QStringLiteral("information"), text);
}

bool ScriptedInteraction::customQuestion(const QString& heading, const QString& message)
{
    // Recorded as one text, so a test has to expect the heading, a line break and the message.
    const QString text = heading + u'\n' + message;
    record(QStringLiteral("Confirmação"), QStringLiteral("question"), text);
    return nextAnswer(QStringLiteral("custom question: ") + text).toBool();
}

void ScriptedInteraction::plainMessage(const QString& text)
{
    record(Program::applicationTitle, QStringLiteral("none"), text);
}

void ScriptedInteraction::refusal(const QString& text)
{
    record(Program::applicationTitle, QStringLiteral("error"), text);
}

QString ScriptedInteraction::chooseFolder(const QString& caption, FileKind)
{
    // The choosers leave no message behind; their caption shows up only in the failure for a
    // missing answer.
    return nextAnswer(QStringLiteral("folder choice: ") + caption).toString();
}

QString ScriptedInteraction::chooseFileToOpen(const QString& caption, const QString&, FileKind,
                                              const QString&)
{
    return nextAnswer(QStringLiteral("file choice: ") + caption).toString();
}

std::optional<Interaction::PrintChoice> ScriptedInteraction::printChoice()
{
    const QVariant v = nextAnswer(QStringLiteral("print dialog"));
    // A test scripts a cancelled dialog by queueing an invalid QVariant; a valid answer is read as
    // an integer for the first member of PrintChoice.
    if (!v.isValid())
        return std::nullopt;
    return PrintChoice{v.toInt(), {}, {}};
}

void ScriptedInteraction::errorBox(const QString& caption, const QString& text)
{
    record(caption, QStringLiteral("error"), text);
}

QString ScriptedInteraction::chooseFileToSave(const QString& caption, const QString&, FileKind,
                                              const QString&)
{
    return nextAnswer(QStringLiteral("file to save: ") + caption).toString();
}
