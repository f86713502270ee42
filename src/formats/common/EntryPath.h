#pragma once

#include <QString>

// Names stored inside packages and archives come from outside the program. Before
// anything is written for them they must name a place inside the target folder.
namespace EntryPath
{

// A relative path with '/' separators: not empty, no leading '/', no '\', ':' or
// control characters, no empty, "." or ".." segment. A trailing '/' (a folder entry) is allowed.
bool isSafeRelative(const QString& name);
// isSafeRelative and without any '/': a bare file name.
bool isSafeBareName(const QString& name);
// folder + name when name is safe and the result stays inside folder; empty otherwise.
QString resolveInside(const QString& folder, const QString& name);

} // namespace EntryPath
