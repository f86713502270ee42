#pragma once

#include <QString>

// Where a destination folder lies, for the question asked before writing a
// package onto a removable medium that already holds something.
namespace RemovableDrive
{

// The root of the drive holding the folder when that drive is removable; empty
// when it is not, or when the system cannot tell.
QString rootOf(const QString& folder);

} // namespace RemovableDrive
