/*
 * Lets work on another thread use an Interaction that belongs to the context object's thread.
 * Every override wraps the same call on the target in a lambda and passes it to answered, which
 * has it run on that thread and returns its answer. No override decides anything itself, so the
 * behaviour is the target's throughout.
 */
#include "core/app/ForwardingInteraction.h"

#include "core/app/ThreadCall.h"

// The target is held as a plain reference and must outlive this object. The context is held in a
// QPointer, which turns null when the object is destroyed.
ForwardingInteraction::ForwardingInteraction(Interaction& target, QObject& context)
    : m_target(target), m_context(&context)
{
}

// The return type follows the lambda, be it void, bool, QString or an optional. Being deduced, it
// requires this definition to stand above the first use.
template <typename Call> auto ForwardingInteraction::answered(Call call)
{
    // The call is captured by reference, as are the arguments inside it. This holds only because
    // the calling thread waits; a queued call that did not wait would find them gone.
    return callOnThreadOf(m_context, [this, &call] { return call(m_target); });
}

void ForwardingInteraction::warning(const QString& text)
{
    answered([&](Interaction& i) { i.warning(text); });
}

void ForwardingInteraction::information(const QString& text)
{
    answered([&](Interaction& i) { i.information(text); });
}

bool ForwardingInteraction::confirmation(const QString& text, DefaultAnswer defaultAnswer)
{
    // The return inside the lambda matters: without it the answer would be dropped and answered
    // would deduce void.
    return answered([&](Interaction& i) { return i.confirmation(text, defaultAnswer); });
}

void ForwardingInteraction::error(const QString& text)
{
    answered([&](Interaction& i) { i.error(text); });
}

bool ForwardingInteraction::userQuestion(const QString& text)
{
    return answered([&](Interaction& i) { return i.userQuestion(text); });
}

void ForwardingInteraction::userNotice(const QString& text)
{
    answered([&](Interaction& i) { i.userNotice(text); });
}

bool ForwardingInteraction::customQuestion(const QString& heading, const QString& message)
{
    return answered([&](Interaction& i) { return i.customQuestion(heading, message); });
}

void ForwardingInteraction::plainMessage(const QString& text)
{
    answered([&](Interaction& i) { i.plainMessage(text); });
}

void ForwardingInteraction::refusal(const QString& text)
{
    answered([&](Interaction& i) { i.refusal(text); });
}

QString ForwardingInteraction::chooseFolder(const QString& caption, FileKind kind)
{
    return answered([&](Interaction& i) { return i.chooseFolder(caption, kind); });
}

QString ForwardingInteraction::chooseFileToOpen(const QString& caption, const QString& filter,
                                                FileKind kind, const QString& defaultSuffix)
{
    // The choice comes back by value, so nothing of the target's is shared between the two threads
    // through the result.
    return answered(
        [&](Interaction& i) { return i.chooseFileToOpen(caption, filter, kind, defaultSuffix); });
}

std::optional<Interaction::PrintChoice> ForwardingInteraction::printChoice()
{
    // There are no arguments to pass on, so nothing is captured.
    return answered([](Interaction& i) { return i.printChoice(); });
}

void ForwardingInteraction::errorBox(const QString& caption, const QString& text)
{
    answered([&](Interaction& i) { i.errorBox(caption, text); });
}

QString ForwardingInteraction::chooseFileToSave(const QString& caption, const QString& filter,
                                                FileKind kind, const QString& defaultSuffix)
{
    return answered(
        [&](Interaction& i) { return i.chooseFileToSave(caption, filter, kind, defaultSuffix); });
}
