#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <type_traits>

// Runs the call on the thread of the context object and waits for its result:
// work on a thread of its own asks the window's thread this way. With the
// context gone nobody can answer, and the result's default value comes back.
template <typename Call> auto callOnThreadOf(const QPointer<QObject>& context, Call&& call)
{
    using Answer = std::invoke_result_t<Call>;
    if (context && context->thread() == QThread::currentThread())
        return call();
    if (!context)
        return Answer();
    if constexpr (std::is_void_v<Answer>) {
        QMetaObject::invokeMethod(
            context, [&call] { call(); }, Qt::BlockingQueuedConnection);
    } else {
        Answer answer{};
        QMetaObject::invokeMethod(
            context, [&call, &answer] { answer = call(); }, Qt::BlockingQueuedConnection);
        return answer;
    }
}
