#include "ui/app/FocusedButtonEnter.h"

#include <QApplication>
#include <gtest/gtest.h>

// UI tests drive real widgets, so they need an application object.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does: a focused button takes Enter in every window.
    FocusedButtonEnter::install(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
