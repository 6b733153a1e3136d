/*
 * Checks that poll_each_frame calls a client's poll once in each frame and holds the client only
 * weakly, so that dropping the last shared_ptr ends the polling.
 */
#include "platform/core/headless_runner.h"
#include "platform/web/poll_each_frame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct counting_client {
    int polls = 0;
    void poll() { ++polls; }
};

TEST(PollEachFrame, PollsOnceAFrameUntilTheClientIsGone) {
    plat::headless_runner runner;
    auto client = std::make_shared<counting_client>();
    plat::poll_each_frame(runner.engine(), std::weak_ptr<counting_client>(client));
    runner.run_frames(3, 0.1);
    EXPECT_EQ(client->polls, 3);
    client.reset();
    runner.run_frames(2, 0.1);  // a client that is gone is skipped, not called
}

}  // namespace
