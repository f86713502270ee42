#pragma once

#include <QString>

// The folder each kind of file or folder dialog last ended in, kept in the
// user's settings of the program by the dialog's purpose, so that the next
// dialog for the same purpose starts there.
namespace FolderMemory
{

// The folder last used for the purpose while it still exists, else the given one.
QString startFolder(const QString& purpose, const QString& otherwise);
// Keeps the folder of a chosen file, or the chosen folder itself.
void rememberFile(const QString& purpose, const QString& file);
void rememberFolder(const QString& purpose, const QString& folder);

} // namespace FolderMemory
