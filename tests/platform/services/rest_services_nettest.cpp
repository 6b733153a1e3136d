/*
 * Drives the REST client against a real services process, over HTTP and in real time. Calls return
 * pending results that move on while loop_ runs, because the loop polls the HTTP client the
 * players share. Tests therefore start a call, wait through the loop, and then read its value or
 * the kind of its failure. Lobby events arrive through the same loop, apart from the reply to the
 * call that caused them.
 */
#include "platform/services/protocol/service_error.h"
#include "platform/services/rest_services.h"
#include "support/platform/net_loop.h"
#include "support/platform/service_failure_of.h"
#include "support/platform/signed_in_services.h"
#include "support/platform/temp_directory.h"
#include "servers/harness/services_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using plat::service_failure;

using test_support::service_failure_of;

class RestServices : public testing::Test {
protected:
    RestServices() : server_(ORMGARD_SERVICES_EXE, {"--event-wait", "1"}), http_(loop_.queue()) {
        // Whatever a test waits for, this poll moves the requests of all players on http_, so one
        // wait can serve several calls.
        loop_.poll_with([this] { http_.poll(); });
    }

    // Needs a started server, since it asks for its port. Without a file each sign-in gives
    // another player; with one, the identity is kept there and a later player with the same file
    // is the same account.
    std::unique_ptr<plat::rest_services> player(const std::filesystem::path& sign_in_file = {}) {
        return test_support::signed_in_services(loop_, http_, server_.port("http"), sign_in_file, 1);
    }

    // p must be signed in already, because its id goes into the request as the first member. The
    // lobby values are indexed so that quick join filters can find them.
    plat::create_lobby_options options(const plat::rest_services& p) {
        plat::create_lobby_options o;
        o.player.id = p.player_id();
        o.player.data["nombre"] = {"P0", plat::data_visibility::members};
        o.data["Version"] = {"11", plat::data_visibility::anyone, plat::data_index::n1};
        o.data["Players"] = {"2", plat::data_visibility::anyone, plat::data_index::n2};
        return o;
    }

    // Members are built in this order, whatever the constructor's list says: http_ takes the queue
    // of loop_, so it must come after it and is destroyed before it.
    srv::harness::services_process server_;
    test_support::net_loop loop_;
    plat::http_client http_;
};

TEST_F(RestServices, MembersFollowTheLobbyThroughItsEvents) {
    // Ends the test here if the process did not come up, before player() asks for its port.
    ASSERT_TRUE(server_.started());
    auto host = player();
    auto guest = player();
    ASSERT_NE(host->player_id(), guest->player_id());
    loop_.value_of(host->initialize());

    const plat::lobby created = loop_.value_of(host->create_lobby("JOINCODE", 2, options(*host)));
    std::vector<std::string> host_saw;
    std::vector<std::string> guest_saw;
    plat::lobby host_copy = created;
    // host_copy is kept up to date from events alone, and the checks at the end show that it
    // reaches the lobby's real state. A change that brings players is logged as "joined" whatever
    // else it carries.
    const auto host_events = loop_.value_of(host->subscribe(created, {[&](const plat::lobby_changes& c) {
        plat::apply_changes(host_copy, c);
        host_saw.push_back(c.players_joined.empty() ? (c.is_private_changed ? "private" : "other") : "joined");
    }, {}}));

    // The lobby has 2 places and only the host in it, so 1 is free and passes the test for more
    // than 0.
    const plat::lobby joined = loop_.value_of(guest->quick_join(
        {{plat::filter_field::available_slots, plat::filter_op::gt, "0"}, {plat::filter_field::n1, plat::filter_op::eq, "11"}},
        {guest->player_id(), {}, {}}));
    EXPECT_EQ(joined.id, created.id);
    ASSERT_EQ(joined.players.size(), 2u);
    EXPECT_EQ(joined.players[0].id, host->player_id());
    // The guest subscribes with the copy it got by joining, so its own join is no news to it. It
    // sees one change where the host sees two.
    const auto guest_events = loop_.value_of(guest->subscribe(joined, {[&](const plat::lobby_changes& c) {
        guest_saw.push_back(c.is_private_changed && c.after.is_private ? "private" : "other");
    }, {}}));

    // The refusal is awaited before the host makes the same change, so the change that the events
    // report is the host's.
    const auto refused = guest->update_lobby(created.id, {{}, {}, true});
    ASSERT_TRUE(loop_.wait(refused));
    EXPECT_EQ(service_failure_of(refused.error()), service_failure::forbidden);

    loop_.value_of(host->update_lobby(created.id, {{}, {}, true}));
    // The reply to the update does not mean that the events have come, so the loop runs on until
    // both lists have their full count.
    ASSERT_TRUE(loop_.run_until([&] { return host_saw.size() == 2 && guest_saw.size() == 1; }));
    EXPECT_EQ(host_saw, (std::vector<std::string>{"joined", "private"}));
    EXPECT_EQ(guest_saw, (std::vector<std::string>{"private"}));
    EXPECT_TRUE(host_copy.is_private);
    EXPECT_EQ(host_copy.players.size(), 2u);

    // host_events still holds the first subscription, and the same player can't open a second one
    // to the lobby.
    const auto twice = host->subscribe(created, {});
    ASSERT_TRUE(loop_.wait(twice));
    EXPECT_EQ(service_failure_of(twice.error()), service_failure::already_subscribed);

    // The lobby is now full and private, so the version filter that found it before finds nothing.
    const auto nobody = guest->quick_join({{plat::filter_field::n1, plat::filter_op::eq, "11"}}, {guest->player_id(), {}, {}});
    ASSERT_TRUE(loop_.wait(nobody));
    EXPECT_EQ(service_failure_of(nobody.error()), service_failure::no_open_lobby);
}

TEST_F(RestServices, APrivateBattleIsJoinedByItsCodeWhichNoLobbyCopyHolds) {
    ASSERT_TRUE(server_.started());
    auto host = player();
    auto guest = player();
    auto o = options(*host);
    o.data["Codigo"] = {"12345689", plat::data_visibility::hidden, plat::data_index::n5};
    const plat::lobby created = loop_.value_of(host->create_lobby("JOINCODE", 2, o));
    using F = plat::filter_field;
    using O = plat::filter_op;
    // 12345689 is at least 0, yet the range finds nothing; the equality below does.
    const auto ranged = guest->quick_join({{F::n5, O::ge, "0"}}, {guest->player_id(), {}, {}});
    ASSERT_TRUE(loop_.wait(ranged));
    EXPECT_EQ(service_failure_of(ranged.error()), service_failure::no_open_lobby);
    const plat::lobby joined = loop_.value_of(guest->quick_join({{F::n5, O::eq, "12345689"}}, {guest->player_id(), {}, {}}));
    EXPECT_EQ(joined.id, created.id);
    // Version must be present in both copies, which shows that only the hidden value was left out
    // and not the data as a whole.
    for (const auto* l : {&created, &joined}) {
        EXPECT_FALSE(l->data.contains("Codigo"));
        EXPECT_TRUE(l->data.contains("Version"));
    }
}

TEST_F(RestServices, ALostServiceFailsCallsAndEndsSubscriptionsInError) {
    ASSERT_TRUE(server_.started());
    auto host = player();
    const plat::lobby created = loop_.value_of(host->create_lobby("JOINCODE", 2, options(*host)));
    std::vector<plat::event_connection_state> states;
    const auto events = loop_.value_of(host->subscribe(created, {{}, [&](plat::event_connection_state s) { states.push_back(s); }}));
    server_.stop();
    // Gives the subscription up to 15 real seconds to find the server gone.
    ASSERT_TRUE(loop_.run_until([&] { return events->state() == plat::event_connection_state::error; }, 15.0));
    EXPECT_EQ(states.back(), plat::event_connection_state::error);

    const auto beat = host->send_heartbeat(created.id);
    ASSERT_TRUE(loop_.wait(beat));
    // With no process left to answer, the kind is network; service_unavailable would need a reply.
    EXPECT_EQ(service_failure_of(beat.error()), service_failure::network);
}

TEST_F(RestServices, ChecksWhatItSendsBeforeSendingIt) {
    ASSERT_TRUE(server_.started());
    auto host = player();
    plat::rest_services_settings s;
    s.base_url = server_.http_url();
    // A client that shares the server and the HTTP client but has never signed in.
    plat::rest_services stranger(loop_.queue(), http_, s);
    const auto unsigned_call = stranger.create_lobby("X", 2, {});
    // Both texts hold slashes and dots, which could alter a URL path if they were put into one.
    const auto bad_code = host->join_allocation("abc/../x");
    const auto bad_id = host->delete_lobby("../lobbies");
    for (const auto* p : {&bad_id}) ASSERT_TRUE(loop_.wait(*p));
    ASSERT_TRUE(loop_.wait(unsigned_call) && loop_.wait(bad_code));
    EXPECT_EQ(service_failure_of(unsigned_call.error()), service_failure::not_signed_in);
    EXPECT_EQ(service_failure_of(bad_code.error()), service_failure::invalid_argument);
    EXPECT_EQ(service_failure_of(bad_id.error()), service_failure::invalid_argument);
    // All three calls have settled, so no request may be left over.
    EXPECT_EQ(http_.in_flight(), 0u);
}

TEST_F(RestServices, AProfileKeepsItsPlayerIdAcrossRuns) {
    ASSERT_TRUE(server_.started());
    test_support::temp_directory folder;
    // The player is a temporary and is gone at the end of this line, so only the file carries the
    // identity to the next. The test doesn't create the folder "alice" itself.
    const auto first = player(folder.path() / "alice" / "sign-in")->player_id();
    EXPECT_EQ(player(folder.path() / "alice" / "sign-in")->player_id(), first);
    EXPECT_NE(player(folder.path() / "bob" / "sign-in")->player_id(), first);
    // The mask keeps the permission bits, and the comparison is exact: any access for group or
    // others fails it.
    EXPECT_EQ(std::filesystem::status(folder.path() / "alice" / "sign-in").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(RestServices, ARestartKeepsWhoEveryoneIsAndEndsItsLobbiesWithAClearError) {
    test_support::temp_directory folder;
    const std::string accounts = (folder.path() / "accounts.db").string();
    // The test runs two processes of its own beside server_, because both runs have to use the
    // same accounts file.
    auto first_run = std::make_unique<srv::harness::services_process>(
        ORMGARD_SERVICES_EXE, std::vector<std::string>{"--accounts", accounts, "--event-wait", "1"});
    ASSERT_TRUE(first_run->started());
    const int port = first_run->port("http");
    const auto profile = folder.path() / "alice" / "sign-in";
    auto alice = test_support::signed_in_services(loop_, http_, port, profile, 1);
    const plat::lobby lobby = loop_.value_of(alice->create_lobby("JOINCODE", 2, options(*alice)));

    // The first process must have ended before the second starts, since they use the same port and
    // accounts file. The port stays the same because alice goes on calling the one she signed in
    // with.
    ASSERT_EQ(first_run->stop(), 0);
    srv::harness::services_process second_run(ORMGARD_SERVICES_EXE,
                                              {"--accounts", accounts, "--http-port", std::to_string(port)});
    ASSERT_TRUE(second_run.started()) << second_run.first_line();

    // The lobby ended with the first run, and every call about it says so.
    const auto beat = alice->send_heartbeat(lobby.id);
    const auto events = alice->subscribe(lobby, {});
    ASSERT_TRUE(loop_.wait(beat) && loop_.wait(events));
    // An unknown lobby id could also read as not found; this kind tells the caller that the
    // restart is the cause.
    EXPECT_EQ(service_failure_of(beat.error()), service_failure::services_restarted);
    EXPECT_EQ(service_failure_of(events.error()), service_failure::services_restarted);

    // Who alice is survived: her token still works, and her profile signs in as her.
    const auto again = alice->create_lobby("JOINCODE", 2, options(*alice));
    ASSERT_TRUE(loop_.wait(again));
    EXPECT_TRUE(again.succeeded()) << again.error_message();
    // A new client with the same profile file has to get the same id from the second run, which
    // knows the account only from the accounts file.
    EXPECT_EQ(test_support::signed_in_services(loop_, http_, port, profile, 1)->player_id(), alice->player_id());
}

}  // namespace
