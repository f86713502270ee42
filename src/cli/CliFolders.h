#pragma once

#include "cli/CliOptions.h"
#include "core/app/Settings.h"

#include <QString>
#include <QTextStream>

// The folders a command works in: "--db DIR" and "--settings INI" when given,
// otherwise the program's own, found as the window finds them and laid out
// from the shipped copies on first use. A copy that fails is reported on err;
// the command then fails on the missing store or settings as it would anyway.
namespace CliFolders
{

QString store(const CliOptions& options, QTextStream& err);
Settings settings(const CliOptions& options, QTextStream& err);
Settings programSettings(QTextStream& err);
// Where the program writes its temporary folders, in place of its own folder.
QString workFolder();
// Why a command that tags or checks packages refuses the settings' tag key.
QString tagKeyRefusal();

} // namespace CliFolders
