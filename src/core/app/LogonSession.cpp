/*
 * Builds the suffix from the session number Windows gives the current process, so session 2 yields
 * "-2"; a failed query yields an empty string.
 */
#include "core/app/LogonSession.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace LogonSession
{

QString nameSuffix()
{
#ifdef Q_OS_WIN
    DWORD session = 0;
    if (ProcessIdToSessionId(GetCurrentProcessId(), &session))
        return u'-' + QString::number(session);
#endif
    return QString();
}

} // namespace LogonSession
