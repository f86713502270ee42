#pragma once

#include <QString>

namespace LogonSession
{

// What tells this logon session from the user's others, for names that must be
// one per session: "-N" with the Windows session number (a user's sessions
// share the temporary folder); empty elsewhere.
QString nameSuffix();

} // namespace LogonSession
