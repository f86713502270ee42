/*
 * Checks the look of the start-up splash and that it gives way to boxes. The first test reads the
 * texts, shows the window and samples the pixels of its grabbed image. The second hands the splash
 * to QtInteraction as the covering window and looks, while each box is up, whether the splash is
 * still visible.
 */
#include "ui/widgets/SplashWindow.h"

#include "../app/ModalDriver.h"
#include "ui/widgets/QtInteraction.h"

#include <QDialog>

#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(SplashWindow, CentredBorderlessAndPaintedAtOnce)
{
    SplashWindow splash;
    EXPECT_EQ(splash.versionText(), "Versão 1.02 - 30/09/2024");
    EXPECT_EQ(splash.editionText(), "Completa - 2023");
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));

    // No event loop is run by the test between display() and the checks, so display() itself has
    // to bring the window up in its place.
    splash.display();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.geometry().center(), splash.screen()->availableGeometry().center());

    // Grey ground with black and white text on it.
    const QImage image = splash.grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, 40), QColor(192, 192, 192));
    bool black = false;
    bool white = false;
    // The flags collect over the area from x = 170 to the right edge; one pure black and one pure
    // white pixel are enough.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 170; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            black = black || colour == Qt::black;
            white = white || colour == Qt::white;
        }
    }
    EXPECT_TRUE(black);
    EXPECT_TRUE(white);
}

// A box at start-up (a store that does not open) must not open under the
// splash, which stays on top: the splash goes first, whatever box it is.
TEST(SplashWindow, ClosedBeforeAnyBoxOfTheStartUp)
{
    const QList<std::pair<const char*, std::function<void(QtInteraction&)>>> boxes{
        {"error",
         [](QtInteraction& i) {
             i.error(QStringLiteral("Não foi possível abrir a tabela InfCadc"));
         }},
        {"question", [](QtInteraction& i) { i.userQuestion(QStringLiteral("Continuar?")); }},
        {"own dialog",
         [](QtInteraction& i) {
             i.customQuestion(QStringLiteral("Título"), QStringLiteral("Texto"));
         }},
    };
    for (const auto& [name, show] : boxes) {
        SCOPED_TRACE(name);
        SplashWindow splash;
        splash.display();
        QtInteraction interaction;
        interaction.setCoveringWindow(&splash);
        // Starts as true, so a box that never comes up fails the check below instead of passing
        // unnoticed.
        bool splashShownWithTheBox = true;
        whenModalShown([&](QWidget* modal) {
            splashShownWithTheBox = splash.isVisible();
            qobject_cast<QDialog*>(modal)->reject();
        });
        show(interaction);
        EXPECT_FALSE(splashShownWithTheBox);
    }
}
