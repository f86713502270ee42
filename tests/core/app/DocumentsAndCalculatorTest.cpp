/*
 * Checks the text of the help address and the two searches for a calculator. A search result
 * carries either a program path or a failure message. A temporary folder plays the Windows folder
 * and a lambda plays the path lookup, so installed programs have no influence.
 */
#include "QtPrinters.h"
#include "core/app/Documents.h"
#include "core/app/SystemCalculator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(HelpAddress, ForwardSlashesBehindFileScheme)
{
    // The folder may end in a separator or not, and one slash must result either way. A path that
    // starts with a slash must not gain a fourth one after the scheme.
    EXPECT_EQ(Documents::helpAddress(QStringLiteral("C:\\Prog\\")),
              QStringLiteral("file:///C:/Prog/HelpQovComInfo23.HTM"));
    EXPECT_EQ(Documents::helpAddress(QStringLiteral("C:\\Arquivos de Programas\\Qov")),
              QStringLiteral("file:///C:/Arquivos de Programas/Qov/HelpQovComInfo23.HTM"));
    EXPECT_EQ(Documents::helpAddress(QStringLiteral("/opt/qov/")),
              QStringLiteral("file:///opt/qov/HelpQovComInfo23.HTM"));
}

TEST(SystemCalculator, WindowsFolderThenSystem32)
{
    QTemporaryDir windows;
    const QString folder = QDir::toNativeSeparators(windows.path());
    EXPECT_EQ(SystemCalculator::inWindowsFolder(QString()).failure,
              QStringLiteral("Não foi encontrado o diretório do Windows."));
    EXPECT_EQ(SystemCalculator::inWindowsFolder(folder).failure,
              QStringLiteral("Não foi encontrada a calculadora do sistema."));
    QDir(windows.path()).mkdir(QStringLiteral("SYSTEM32"));
    // An empty file is enough, since only its presence counts here.
    QFile(windows.filePath(QStringLiteral("SYSTEM32/CALC.EXE"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(SystemCalculator::inWindowsFolder(folder).program,
              folder + QStringLiteral("\\SYSTEM32\\CALC.EXE"));
    // Both places now hold the program, so this shows that the Windows folder itself comes before
    // SYSTEM32.
    QFile(windows.filePath(QStringLiteral("CALC.EXE"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(SystemCalculator::inWindowsFolder(folder).program,
              folder + QStringLiteral("\\CALC.EXE"));
}

TEST(SystemCalculator, FirstDesktopCalculatorOnThePath)
{
    // Two names are found, so the result shows which is tried first.
    const auto search = SystemCalculator::onPath([](const QString& name) {
        return name == QLatin1String("galculator") || name == QLatin1String("xcalc")
                   ? QStringLiteral("/usr/bin/") + name
                   : QString();
    });
    EXPECT_EQ(search.program, QStringLiteral("/usr/bin/galculator"));
    EXPECT_EQ(SystemCalculator::onPath([](const QString&) { return QString(); }).failure,
              QStringLiteral("Não foi encontrada a calculadora do sistema."));
}
