#pragma once

#include "core/app/Interaction.h"

#include <QString>
#include <QStringList>

// The folder each kind of file dialog last ended in, kept in the user's
// settings of the program, so that the next dialog of the same kind starts
// there: one folder for the backups (written and restored), one for the
// packages (written and transmitted), one for the layout files, one for the
// printed reports.
namespace FolderMemory
{

using Kind = Interaction::FileKind;

// The folder last used for the kind while it still exists and is fit to start
// in, else the user's documents folder.
QString startFolder(Kind kind, const QStringList& programFolders);
// Keeps the folder of a chosen file, or the chosen folder itself.
void rememberFile(Kind kind, const QString& file);
void rememberFolder(Kind kind, const QString& folder);

// A dialog never starts in the file system's root, nor in the program's own
// folders (the executable's among them) or below them.
bool fitToStartIn(const QString& folder, const QStringList& programFolders);

} // namespace FolderMemory
