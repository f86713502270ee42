#pragma once

#include <QtGlobal>

// Memory figures of the about box, read from the operating system.
struct MemoryStatus {
    quint64 totalPhysicalKb = 0;
    // Available share of the paging file (swap), 0 to 100.
    double swapAvailablePercent = 0;
    // Available share of the virtual memory, 0 to 100.
    double virtualAvailablePercent = 0;

    static MemoryStatus read();
    // available × 100 / total; 0 when the total is 0.
    static double percent(quint64 available, quint64 total);
};
