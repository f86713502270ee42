/*
 * Checks the percentage arithmetic with fixed figures, then takes one real reading, where only
 * ranges can be tested because the values depend on the machine.
 */
#include "core/app/MemoryStatus.h"

#include <gtest/gtest.h>

TEST(MemoryStatus, PercentOfAvailableOverTotal)
{
    EXPECT_DOUBLE_EQ(MemoryStatus::percent(37, 100), 37.0);
    EXPECT_DOUBLE_EQ(MemoryStatus::percent(1, 3), 100.0 / 3.0);
    EXPECT_DOUBLE_EQ(MemoryStatus::percent(5, 0), 0.0); // no swap configured
    // Large figures do not overflow.
    EXPECT_DOUBLE_EQ(MemoryStatus::percent(Q_UINT64_C(1) << 62, Q_UINT64_C(1) << 63), 50.0);
}

TEST(MemoryStatus, ReadsThisMachine)
{
    const MemoryStatus status = MemoryStatus::read();
    EXPECT_GT(status.totalPhysicalKb, 0u);
    for (double share : {status.swapAvailablePercent, status.virtualAvailablePercent}) {
        EXPECT_GE(share, 0.0);
        EXPECT_LE(share, 100.0);
    }
}
