/*
 * Records each message as a function that replays it on a real Interaction. The methods that tell
 * something append to m_messages, and showTo() later runs the list in order against the
 * interaction it is given.
 */
#include "core/app/ReportMessages.h"

void ReportMessages::showTo(Interaction& interaction) const
{
    // The list is not emptied, so a second call shows the same messages again.
    for (const auto& show : m_messages)
        show(interaction);
}

void ReportMessages::warning(const QString& text)
{
    // The text is captured by value, here and in the methods below: the caller's string may be
    // gone by the time the message is shown.
    m_messages.append([text](Interaction& i) { i.warning(text); });
}

void ReportMessages::information(const QString& text)
{
    m_messages.append([text](Interaction& i) { i.information(text); });
}

void ReportMessages::error(const QString& text)
{
    m_messages.append([text](Interaction& i) { i.error(text); });
}

void ReportMessages::userNotice(const QString& text)
{
    m_messages.append([text](Interaction& i) { i.userNotice(text); });
}

void ReportMessages::plainMessage(const QString& text)
{
    m_messages.append([text](Interaction& i) { i.plainMessage(text); });
}

void ReportMessages::refusal(const QString& text)
{
    m_messages.append([text](Interaction& i) { i.refusal(text); });
}

void ReportMessages::errorBox(const QString& caption, const QString& text)
{
    m_messages.append([caption, text](Interaction& i) { i.errorBox(caption, text); });
}
