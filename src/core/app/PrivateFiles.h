#pragma once

#include <QString>

// The user's data are the user's alone: folders the program keeps them in are
// 0700 and files 0600, whatever the umask the program was started with.
namespace PrivateFiles
{

// Every file and folder the process creates from now on is the user's only.
void restrictNewFiles();
// Makes the folder (and its parents) when missing; the folder itself private.
bool makeFolder(const QString& folder);
// A store laid out by an earlier version: the folder, every folder below it
// and every file in them made private. False when one could not be.
bool tighten(const QString& folder);
// One file.
bool makePrivate(const QString& file);

} // namespace PrivateFiles
