/*
 * Plays whole seconds at fixed frame rates and checks the average and lowest over a sliding window
 * of samples.
 */
#include "flow/FrameRateStats.h"

#include <gtest/gtest.h>

namespace Game {

TEST(FrameRateStats, CoversTheLastThirtySamples) {
    FrameRateStats stats;
    // Both 1/16 and 1/64 are exact in binary, so the frames add up to exactly one second.
    const auto playSecond = [&stats](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            stats.AddFrame(1.0f / static_cast<float>(frames));
    };

    playSecond(16);
    playSecond(64);
    EXPECT_EQ(stats.Average(), 40);

    for (int second = 3; second <= 30; ++second)
        playSecond(64);
    EXPECT_EQ(stats.Lowest(), 16);
    playSecond(64);
    EXPECT_EQ(stats.Lowest(), 64);
}

} // namespace Game
