/*
 * Pins down the counters that turn frame times into thirtieths of a second, the rate of the baked
 * frames. `advance_frame_counters` adds a frame time, and `wrapped` compares the new count with
 * the previous one, `frameant`, to tell whether a clip has entered another cycle. The capped frame
 * time bounds a single step, and `turn_frames` derives the length of a smooth turn from the frame
 * time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/render/crowd/frame_counters.h"

namespace {

TEST(FrameCounters, OneSecondOfFramesCountsThirtyBakedFrames) {
    crowd::contadores_frame c;
    // 1/64 s sums exactly, so the second ends on the counter's 30th frame.
    for (int i = 0; i < 64; ++i) crowd::advance_frame_counters(c, 1.0f / 64.0f);
    EXPECT_EQ(c.contframe, 30);
    EXPECT_EQ(c.contframe2, 10);
    // The call before the last stops at 63/64 s, or 29.5 thirtieths, so the previous count is 29.
    EXPECT_EQ(c.frameant, 29);
    EXPECT_TRUE(c.frametope);
}

TEST(FrameCounters, AFrameThatAddsNoWholeThirtiethChangesNothing) {
    crowd::contadores_frame c;
    crowd::advance_frame_counters(c, 0.04f);
    ASSERT_EQ(c.contframe, 1);
    // 0.04 s is 1.2 thirtieths and 0.05 s is 1.5: the whole count stays at 1 and `frameant`
    // catches up with it.
    crowd::advance_frame_counters(c, 0.01f);
    EXPECT_EQ(c.contframe, 1);
    EXPECT_EQ(c.frameant, 1);
    EXPECT_FALSE(c.frametope);
}

TEST(FrameCounters, ACappedStallAdvancesAThirdOfASecond) {
    EXPECT_FLOAT_EQ(crowd::capped_frame_time(5.0f), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(crowd::capped_frame_time(0.02f), 0.02f);
    crowd::contadores_frame c;
    crowd::advance_frame_counters(c, crowd::capped_frame_time(5.0f));
    EXPECT_EQ(c.contframe, 10);
}

TEST(FrameCounters, ACycleWrapsWhenTheCounterEntersItsNextCycle) {
    struct caso {
        const char* nombre;
        int contframe, frameant, n, desfase;
        bool wrapped;
    };
    // The expected values compare whole cycles, (count + desfase) / n, not positions. From 5 to 14
    // with n = 9 the position is 5 both times, but the cycle goes from 0 to 1. With a shift of 15,
    // 29 gives 44 / 45 = 0 and 30 gives 45 / 45 = 1.
    const std::vector<caso> casos = {
        {"one frame inside the cycle", 5, 4, 9, 0, false},
        {"onto the cycle's first frame", 9, 8, 9, 0, true},
        {"no new frame", 9, 9, 9, 0, false},
        {"a jump past a whole short cycle at 3 frames a second", 19, 9, 9, 0, true},
        {"a jump that ends on the same position of the next cycle", 14, 5, 9, 0, true},
        {"shifted a third of a 45-frame clip ahead", 30, 29, 45, 15, true},
        {"shifted, not yet", 29, 28, 45, 15, false},
        {"no clip", 10, 0, 0, 0, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(crowd::wrapped(c.contframe, c.frameant, c.n, c.desfase), c.wrapped);
    }
}

TEST(FrameCounters, ASmoothTurnTakesHalfASecondOfFramesAndAtLeastFive) {
    EXPECT_EQ(crowd::turn_frames(1.0f / 60.0f), 30);
    EXPECT_EQ(crowd::turn_frames(1.0f / 30.0f), 15);
    EXPECT_EQ(crowd::turn_frames(1.0f / 10.0f), 5);
    // Half a second is just 1.5 of these frames, so the minimum of 5 applies.
    EXPECT_EQ(crowd::turn_frames(1.0f / 3.0f), 5);
    // 0.5 / 0.0625 = 8 exactly; 0.5 / 0.04 = 12.5 rounds half to even.
    EXPECT_EQ(crowd::turn_frames(0.0625f), 8);
    EXPECT_EQ(crowd::turn_frames(0.04f), 12);
}

}  // namespace
