/*
 * Declares the commands that list and extract an archive; each returns its exit status.
 */
#pragma once

#include <QStringList>
#include <QTextStream>

// qovinfc-cli list-archive / extract-archive: backup archives.
int listArchiveCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int extractArchiveCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
