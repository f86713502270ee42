/*
 * Reads the memory figures from Windows or Linux into one structure, with percent() turning
 * amounts into shares. When the system call fails, the figures stay at their initial zeros.
 */
#include "core/app/MemoryStatus.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/sysinfo.h>
#endif

double MemoryStatus::percent(quint64 available, quint64 total)
{
    if (total == 0)
        return 0;
    // Computed in double, so the multiplication by 100 cannot overflow an integer: 512 of 2048
    // gives 25.
    return double(available) * 100.0 / double(total);
}

MemoryStatus MemoryStatus::read()
{
    MemoryStatus status;
#ifdef Q_OS_WIN
    MEMORYSTATUSEX memory{};
    // Windows requires the structure's size to be filled in before the call, which fails
    // otherwise.
    memory.dwLength = sizeof(memory);
    if (!GlobalMemoryStatusEx(&memory))
        return status;
    status.totalPhysicalKb = memory.ullTotalPhys / 1024;
    status.swapAvailablePercent = percent(memory.ullAvailPageFile, memory.ullTotalPageFile);
    status.virtualAvailablePercent = percent(memory.ullAvailVirtual, memory.ullTotalVirtual);
#else
    struct sysinfo info {
    };
    if (sysinfo(&info) != 0)
        return status;
    // sysinfo() counts in units of mem_unit bytes; a zero is taken as plain bytes. The percentages
    // below skip the unit because it cancels out.
    const quint64 unit = info.mem_unit == 0 ? 1 : info.mem_unit;
    status.totalPhysicalKb = quint64(info.totalram) * unit / 1024;
    status.swapAvailablePercent = percent(info.freeswap, info.totalswap);
    // Linux has no per-process address-space quota worth showing; RAM plus
    // swap is what programs can actually get.
    status.virtualAvailablePercent =
        percent(quint64(info.freeram) + info.freeswap, quint64(info.totalram) + info.totalswap);
#endif
    return status;
}
