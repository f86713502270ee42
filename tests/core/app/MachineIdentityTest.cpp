/*
 * Checks how a machine's identity line is joined, shortened and read from the system. The compose
 * and address tests pass in fixed values, so the computer that runs them does not matter. The name
 * tests do read the real environment: the platform decides which of the two is compiled, and it
 * changes process-wide variables that it must put back for the tests that follow.
 */
#include "core/app/MachineIdentity.h"

#include <gtest/gtest.h>

TEST(MachineIdentity, ComposesAddressComputerAndUser)
{
    EXPECT_EQ(MachineIdentity::compose("192.168.0.7", "ESTACAO01", "maria").toStdString(),
              "192.168.0.7 (ESTACAO01) - maria");
}

TEST(MachineIdentity, UnreadablePartsFallBack)
{
    // An empty address or user turns into Desconhecido, while an empty computer leaves bare
    // parentheses.
    struct Case {
        QString address, computer, user, expected;
    } cases[] = {
        {"", "PC", "ana", "Desconhecido (PC) - ana"},
        {"10.0.0.1", "", "ana", "10.0.0.1 () - ana"},
        {"10.0.0.1", "PC", "", "10.0.0.1 (PC) - Desconhecido"},
        {"", "", "", "Desconhecido () - Desconhecido"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MachineIdentity::compose(c.address, c.computer, c.user), c.expected);
}

TEST(MachineIdentity, CutToSixtyCharacters)
{
    // The text before the user takes 40 characters (15 + 2 + 19 + 4), so the whole is 80 and the
    // cut keeps 20 of the 40 letters.
    const QString user(40, u'u');
    const QString identity =
        MachineIdentity::compose("192.168.100.200", "ESTACAO-DE-TRABALHO", user);
    const QString full = "192.168.100.200 (ESTACAO-DE-TRABALHO) - " + user;
    EXPECT_EQ(identity.size(), 60);
    EXPECT_EQ(identity, full.left(60));
    // Exactly 60 stays whole.
    const QString sixty = MachineIdentity::compose("1.2.3.4", "PC", QString(60 - 15, u'x'));
    EXPECT_EQ(sixty.size(), 60);
    EXPECT_TRUE(sixty.endsWith(u'x'));
}

TEST(MachineIdentity, FirstIpv4AddressSkipsOtherProtocols)
{
    EXPECT_EQ(MachineIdentity::firstIpv4Address(
                  {QHostAddress("fe80::1"), QHostAddress("10.1.2.3"), QHostAddress("10.9.9.9")}),
              "10.1.2.3");
    // Without an IPv4 address the result is an empty string, which compose then shows as
    // Desconhecido.
    EXPECT_TRUE(MachineIdentity::firstIpv4Address({QHostAddress("::1")}).isEmpty());
    EXPECT_TRUE(MachineIdentity::firstIpv4Address({}).isEmpty());
}

#ifdef Q_OS_WIN

// Windows names the computer and the logged-in user itself; a USER variable
// (left by a Unix-like shell) changes neither.
TEST(MachineIdentity, WindowsNamesComeFromTheSystem)
{
    const QByteArray savedUser = qgetenv("USER");
    qputenv("USER", "someone-else");
    EXPECT_FALSE(MachineIdentity::userName().isEmpty());
    EXPECT_EQ(
        MachineIdentity::userName().compare(qEnvironmentVariable("USERNAME"), Qt::CaseInsensitive),
        0);
    EXPECT_EQ(MachineIdentity::computerName().compare(qEnvironmentVariable("COMPUTERNAME"),
                                                      Qt::CaseInsensitive),
              0);
    // A null array means the variable was unset, which differs from set but empty.
    if (savedUser.isNull())
        qunsetenv("USER");
    else
        qputenv("USER", savedUser);
}

#else

TEST(MachineIdentity, UserNameFromEnvironment)
{
    const QByteArray savedUser = qgetenv("USER");
    const QByteArray savedUserName = qgetenv("USERNAME");
    // USER is asked first; USERNAME counts once USER is gone.
    qputenv("USER", "joana");
    EXPECT_EQ(MachineIdentity::userName(), "joana");
    qunsetenv("USER");
    qputenv("USERNAME", "pedro");
    EXPECT_EQ(MachineIdentity::userName(), "pedro");
    qunsetenv("USERNAME");
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("USER", savedUser);
    restore("USERNAME", savedUserName);
}

#endif
