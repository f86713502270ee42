#pragma once

#include <QStringList>
#include <QTextStream>

// qovinfc-cli verify-package / list-package. The tag key comes from qovcom.ini
// beside the program, or from the file given with --settings.
int verifyPackageCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int listPackageCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
