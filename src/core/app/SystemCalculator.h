#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Finds the system calculator. On Windows it is CALC.EXE in the Windows
// folder or its SYSTEM32; elsewhere the first known calculator on PATH.
namespace SystemCalculator
{

struct Search {
    QString program; // empty when not found
    QString failure; // the message to show then
};

inline const QString windowsFolderMissing =
    QStringLiteral("Não foi encontrado o diretório do Windows.");
inline const QString notFound = QStringLiteral("Não foi encontrada a calculadora do sistema.");

// Calculators tried in order where there is no Windows folder.
const QStringList& desktopCalculators();

// Windows: looks in the given Windows folder (empty = unreadable).
Search inWindowsFolder(const QString& windowsFolder);
// Elsewhere: the first desktop calculator the finder resolves to a path.
Search onPath(const std::function<QString(const QString&)>& findExecutable);

// The search for this platform.
Search locate();

} // namespace SystemCalculator
