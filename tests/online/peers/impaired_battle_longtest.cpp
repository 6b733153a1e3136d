// Online battles between two game processes whose relay traffic passes the impairment
// proxy: delay, jitter and lost datagrams, which the relay connection resends. The
// lockstep horizon keeps every commit ahead of every peer, so none may come late.
#include <gtest/gtest.h>

#include <string>

#include "servers/harness/services_process.h"
#include "servers/netimpair/impairment_proxy.h"
#include "support/online/loopback_battle.h"
#include "support/platform/temp_directory.h"

namespace {

using test_support::game_peer;

struct link_case {
    const char* what;
    double delay_ms;  // each way of each leg: four legs make one round trip between the peers
    double jitter_ms;
    double loss;
};

// Both peers play the same battle through the proxy, and no commit comes late.
void play_through_the_proxy(const link_case& c) {
    srv::impairment_proxy proxy(srv::impairment{c.delay_ms, c.jitter_ms, c.loss, {}, 7});
    ASSERT_TRUE(proxy.listening());
    srv::harness::services_process services(ORMGARD_SERVICES_EXE,
                                            {"--advertise-relay", "127.0.0.1:" + std::to_string(proxy.port())});
    ASSERT_TRUE(services.started()) << services.first_line();
    ASSERT_TRUE(proxy.start("127.0.0.1", services.port("relay"), 2.0 * test_support::battle_limit.count()));
    test_support::temp_directory folder;
    test_support::two_peers peers(folder.path(), services.http_url(),
                                  "online");
    ASSERT_TRUE(peers.host.started() && peers.guest.started());

    ASSERT_EQ(peers.host.wait_exit(test_support::battle_limit), 0) << c.what << "\n" << peers.host.output();
    ASSERT_EQ(peers.guest.wait_exit(std::chrono::seconds(60)), 0) << c.what << "\n" << peers.guest.output();
    EXPECT_EQ(test_support::results_of(peers.host.output()).figures,
              test_support::results_of(peers.guest.output()).figures);
    EXPECT_EQ(game_peer::file_text(peers.host.hash_log()), game_peer::file_text(peers.guest.hash_log())) << c.what;
    const std::string commits = game_peer::file_text(peers.host.commit_log());
    EXPECT_EQ(commits, game_peer::file_text(peers.guest.commit_log())) << c.what;
    EXPECT_NE(commits.find("\ncommit "), std::string::npos) << commits << peers.host.output();
    EXPECT_EQ(test_support::late_commits(commits), 0) << c.what << "\n" << commits;
    EXPECT_GT(proxy.tally().lost, 0u) << "the proxy did drop datagrams";
}

TEST(ImpairedOnlineBattle, ARoundTripOf200msWithLoss) {
    play_through_the_proxy({"200 ms round trip, 10 % loss", 50.0, 20.0, 0.1});
}

// Over the longer round trip a tenth lost would time the relay link out now and then (a
// reliable message lost four times running within its six seconds); a fiftieth is kept.
TEST(ImpairedOnlineBattle, ARoundTripOf1sWithLoss) {
    play_through_the_proxy({"1 s round trip, 2 % loss", 250.0, 50.0, 0.02});
}

}  // namespace
