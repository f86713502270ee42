#include "ui/widgets/FocusedButtonEnter.h"

#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

// UI tests drive real widgets, so they need an application object.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does: a focused button takes Enter in every window.
    FocusedButtonEnter::install(app);
#ifdef Q_OS_WIN
    // Offscreen on Windows knows no system font (Qt's default is 12 points). The
    // tests measure widgets in the one offscreen gives them on Linux.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
