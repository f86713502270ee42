/*
 * Shows the splash window once and checks its texts, frameless flag, centring and pixels, the last
 * from a grab of the widget.
 */
#include "app/SplashWindow.h"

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

    splash.display();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.geometry().center(), splash.screen()->availableGeometry().center());

    // Grey ground with black and white text on it.
    const QImage image = splash.grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, 40), QColor(192, 192, 192));
    bool black = false;
    bool white = false;
    for (int y = 0; y < image.height(); ++y) {
        // Only columns from 170 rightwards count, so black or white further left cannot satisfy
        // the two checks; a flag once set stays set.
        for (int x = 170; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            black = black || colour == Qt::black;
            white = white || colour == Qt::white;
        }
    }
    EXPECT_TRUE(black);
    EXPECT_TRUE(white);
}
