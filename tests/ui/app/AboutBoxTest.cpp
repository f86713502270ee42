/*
 * Checks the about box from outside, through its labels, its link and its OK button. Memory
 * figures reach the labels in two ways: handed in by the test to check their format, or read by
 * the box itself when it is shown. The link is followed into an object that takes the browser's
 * place.
 */
#include "ui/app/AboutBox.h"
#include "AccessibleNames.h"

#include "core/app/MemoryStatus.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{

// Stands in for the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices finds this slot by its name, so the class needs its meta-object and the
    // .moc include further down.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

TEST(AboutBox, ShowsNameAndVersionOfThisEdition)
{
    AboutBox box("https://www.kvex.example");
    EXPECT_EQ(box.windowTitle(), "Sobre o Sistema ...");
    EXPECT_TRUE(box.isModal());
    EXPECT_EQ(box.systemNameLabel()->text(), "Morvandia de Comércio (Modelo: Completo) - QOV");
    EXPECT_TRUE(box.systemNameLabel()->font().bold());
    EXPECT_EQ(box.versionLabel()->text(), "Ver 1.02 - 30/09/2024");
}

TEST(AboutBox, MemoryFiguresFormatted)
{
    AboutBox box("");
    // Percentages are rounded to whole numbers, 37.4 down to 37 and 62.5 up to 63; kilobytes get a
    // dot every three digits, so 512 has none.
    struct Case {
        MemoryStatus status;
        QString physical, swap, virtualMemory;
    } cases[] = {
        {{16384256, 37.4, 62.5}, "16.384.256 KB", "37 %", "63 %"},
        {{512, 0, 100}, "512 KB", "0 %", "100 %"},
    };
    for (const Case& c : cases) {
        box.showMemory(c.status);
        EXPECT_EQ(box.physicalMemoryValue()->text(), c.physical);
        EXPECT_EQ(box.swapValue()->text(), c.swap);
        EXPECT_EQ(box.virtualMemoryValue()->text(), c.virtualMemory);
    }
}

TEST(AboutBox, ReadsMemoryWhenShownAndClosesWithOk)
{
    AboutBox box("");
    // The figures are filled in by showing the box, not by creating it.
    EXPECT_TRUE(box.physicalMemoryValue()->text().isEmpty());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_TRUE(box.physicalMemoryValue()->text().endsWith(" KB"));
    EXPECT_NE(box.physicalMemoryValue()->text(), "0 KB");
    EXPECT_TRUE(box.swapValue()->text().endsWith(" %"));
    EXPECT_FALSE(box.webAddressLink()->isVisible());
    QTest::mouseClick(box.okButton(), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBox, WebAddressOpensInTheBrowser)
{
    UrlCatcher browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    AboutBox box("https://www.kvex.example/pesquisas");
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.webAddressLink()->text(), "https://www.kvex.example/pesquisas");
    QTest::mouseClick(box.webAddressLink(), Qt::LeftButton);
    // The handler holds for the whole process, so it is taken off before the next test.
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl("https://www.kvex.example/pesquisas")});
}

#include "AboutBoxTest.moc"

TEST(AboutBox, EveryInputIsNamed)
{
    AboutBox box("");
    EXPECT_EQ(AccessibleNames::unnamedInputs(box), QStringList());
}
