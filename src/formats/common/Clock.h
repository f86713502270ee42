#pragma once

#include <QDateTime>
#include <functional>

// The one source of "now", replaceable so tests can fix the time.
class Clock
{
public:
    static QDateTime now();
    static void setSource(std::function<QDateTime()> source); // empty restores the system clock
};
