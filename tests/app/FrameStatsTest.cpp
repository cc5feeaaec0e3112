/*
 * Feeds known frame times to a fresh FrameStats and checks the count, mean and quantiles it
 * reports, both for ordinary samples and for zero, negative and huge ones.
 */
#include "FrameStats.h"

#include <gtest/gtest.h>

namespace {

using Gaolkeeper::FrameStats;

TEST(FrameStats, QuantilesAreWithinOnePercentAndTheMaximumIsExact) {
    FrameStats stats;
    EXPECT_EQ(stats.Summary(), "no frames");
    for (int i = 1; i <= 1000; ++i) stats.Add(i * 1e-5);  // 0.01 ms .. 10 ms
    EXPECT_EQ(stats.Count(), 1000u);
    EXPECT_NEAR(stats.Mean(), 500.5e-5, 1e-12);
    EXPECT_NEAR(stats.Quantile(0.5), 500e-5, 500e-5 * 0.01);
    EXPECT_NEAR(stats.Quantile(0.95), 950e-5, 950e-5 * 0.01);
    EXPECT_DOUBLE_EQ(stats.Quantile(1.0), 1000e-5);
    EXPECT_NEAR(stats.Quantile(0.0), 1e-5, 1e-7);
}

TEST(FrameStats, ExtremeSamplesLandInTheEndBuckets) {
    FrameStats stats;
    stats.Add(0.0);
    stats.Add(-1.0);
    stats.Add(500.0);
    EXPECT_EQ(stats.Count(), 3u);
    // In order the samples are -1, 0 and 500, so the median is the zero one.
    EXPECT_LE(stats.Quantile(0.5), 1e-7);
    EXPECT_DOUBLE_EQ(stats.Quantile(1.0), 500.0);
}

}  // namespace
