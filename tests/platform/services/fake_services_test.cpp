/*
 * Runs the fake services end to end on virtual time: a test joins players to one shared backend,
 * starts a call, and steps the clock until the reply or event is due. A step moves the clock,
 * polls the players' services and drains the main thread queue they share. Callbacks only append
 * to vectors, which the tests then compare in order. Time moves only in step, so a test that
 * expects something later has to step or run first.
 */
#include "platform/core/clock.h"
#include "platform/services/fake/fake_backend.h"
#include "platform/services/fake/fake_player.h"
#include "platform/services/protocol/service_error.h"
#include "support/platform/service_failure_of.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using plat::service_failure;

using test_support::service_failure_of;

// Several game processes on one fake backend and one virtual clock.
class FakeServices : public testing::Test {
protected:
    // One game process: its services, the named messages it got as "sender:text", and its
    // connection notices as "up:id" or "down:id".
    struct player {
        std::unique_ptr<plat::fake_player> services;
        std::vector<std::string> heard;
        std::vector<std::string> events;
    };

    // Connects a player, hooks its network callbacks to its own logs and signs it in. The returned
    // reference stays good while others join, because players_ holds unique_ptrs and only the
    // pointers move when it grows.
    player& join(const std::string& name) {
        auto& p = players_.emplace_back(std::make_unique<player>());
        p->services = backend_.connect_player(name);
        auto& net = p->services->network();
        // The lambdas capture the heap address, not p: p refers to a vector element, and the next
        // join may reallocate the vector under it.
        net.on_client_connected = [raw = p.get()](plat::client_id id) { raw->events.push_back("up:" + std::to_string(id)); };
        net.on_client_disconnected = [raw = p.get()](plat::client_id id) { raw->events.push_back("down:" + std::to_string(id)); };
        net.register_named_message("m", [raw = p.get()](plat::client_id from, const std::string& text) {
            raw->heard.push_back(std::to_string(from) + ":" + text);
        });
        // A step of zero seconds polls and drains once without moving time, which lets the sign-in
        // complete before the player is handed out.
        auto signed_in = p->services->sign_in_anonymously();
        step(0.0);
        return *p;
    }

    // One frame of every process: the clock moves, each polls, the main thread runs.
    void step(double seconds) {
        // The clock moves first so that the polls see what has fallen due, and the queue drains
        // last so that whatever they posted runs in this step and not the next.
        clock_.advance(seconds);
        for (auto& p : players_) p->services->poll();
        queue_.drain();
    }
    // Moves time in frames of 0.05 s, so run(0.2) makes four steps. As t is a rounded sum, a
    // longer run may take one step more than the division gives.
    void run(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.05) step(0.05);
    }
    // Steps until the call settles, for at most 400 steps or 20 virtual seconds, and returns its
    // value. It uses EXPECT because ASSERT returns without a value and can't stand in a function
    // that returns one, so the test goes on after a failure.
    template <class T>
    auto value_of(const plat::pending<T>& p) {
        for (int i = 0; i < 400 && !p.done(); ++i) step(0.05);
        EXPECT_TRUE(p.succeeded()) << p.error_message();
        return p.value();
    }
    // The counterpart for calls meant to fail. It waits the same way and reduces the error to its
    // kind, so tests don't depend on message text.
    template <class T>
    service_failure failure_of(const plat::pending<T>& p) {
        for (int i = 0; i < 400 && !p.done(); ++i) step(0.05);
        EXPECT_TRUE(p.failed());
        return service_failure_of(p.error());
    }

    // The relay data has to be set before start_host. The code returned belongs to this
    // allocation, and clients pass it to join_relay.
    std::string host_relay(player& host) {
        const auto a = value_of(host.services->create_allocation(2));
        EXPECT_TRUE(host.services->network().set_relay_server_data(a, "dtls"));
        EXPECT_TRUE(host.services->network().start_host());
        return value_of(host.services->get_join_code(a.allocation_id));
    }
    // Returns once the client itself is connected, after at most 200 steps or 10 virtual seconds.
    // ASSERT works here because the function is void, but it ends only this function and not the
    // calling test. The order of these calls decides the client ids.
    void join_relay(player& client, const std::string& code) {
        const auto a = value_of(client.services->join_allocation(code));
        ASSERT_TRUE(client.services->network().set_relay_server_data(a, "dtls"));
        ASSERT_TRUE(client.services->network().start_client());
        for (int i = 0; i < 200 && !client.services->network().is_connected_client(); ++i) step(0.05);
        ASSERT_TRUE(client.services->network().is_connected_client());
    }

    // The order of these members matters: backend_ is built from the queue and the clock, and
    // players_ comes last so that the players are destroyed while their backend still exists.
    plat::virtual_clock clock_;
    plat::main_thread_queue queue_;
    plat::fake_backend backend_{queue_, clock_};
    std::vector<std::unique_ptr<player>> players_;
};

TEST_F(FakeServices, CallsAndEventsTakeTheLinksLatency) {
    player& host = join("host");
    player& guest = join("guest");
    host.services->set_latency(0.5);
    plat::create_lobby_options o;
    o.player.id = host.services->player_id();
    // Quick join filters name an index, not a key, so this value is found through n1.
    o.data["Version"] = {"11", plat::data_visibility::anyone, plat::data_index::n1};
    const auto created_call = host.services->create_lobby("CODE", 2, o);
    // With 0.5 s each way the reply takes 1.0 s: it is still pending at 0.9 s and has come by 1.1
    // s.
    step(0.9);
    EXPECT_FALSE(created_call.done()) << "a reply needs the latency both ways";
    step(0.2);
    ASSERT_TRUE(created_call.succeeded());
    const plat::lobby created = created_call.value();

    std::vector<plat::lobby_changes> seen;
    const auto events = value_of(host.services->subscribe(created, {[&](const plat::lobby_changes& c) { seen.push_back(c); }, {}}));
    // No latency is set for the guest, so its join returns well before the host hears of it. The
    // event travels the host's 0.5 s one way: absent after 0.3 s, there after 0.5 s more.
    value_of(guest.services->quick_join({{plat::filter_field::n1, plat::filter_op::eq, "11"}}, {guest.services->player_id(), {}, {}}));
    step(0.3);
    EXPECT_TRUE(seen.empty());
    run(0.5);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].players_joined, std::vector<std::string>{guest.services->player_id()});

    // The guest didn't create the lobby, so it may not delete it. Both of the 2 places are taken,
    // so even a quick join without filters finds nothing open.
    EXPECT_EQ(failure_of(guest.services->delete_lobby(created.id)), service_failure::forbidden);
    EXPECT_EQ(failure_of(guest.services->quick_join({}, {guest.services->player_id(), {}, {}})), service_failure::no_open_lobby);
}

TEST_F(FakeServices, ALostServiceFailsCallsAndEndsSubscriptions) {
    player& host = join("host");
    plat::create_lobby_options o;
    o.player.id = host.services->player_id();
    const plat::lobby created = value_of(host.services->create_lobby("CODE", 2, o));
    std::vector<plat::event_connection_state> states;
    const auto events = value_of(host.services->subscribe(created, {{}, [&](auto s) { states.push_back(s); }}));
    backend_.lose_service(true);
    // One step is enough for the subscription to end, and the list must hold exactly one state,
    // with none reported on the way to error.
    step(0.05);
    EXPECT_EQ(events->state(), plat::event_connection_state::error);
    EXPECT_EQ(states, std::vector<plat::event_connection_state>{plat::event_connection_state::error});
    EXPECT_EQ(failure_of(host.services->send_heartbeat(created.id)), service_failure::service_unavailable);
    // No step comes between the call and the check, so initialize must fail at once while the
    // service is lost.
    EXPECT_TRUE(host.services->initialize().failed());
    backend_.lose_service(false);
    // The lobby outlives the outage: the same id takes a heartbeat again.
    value_of(host.services->send_heartbeat(created.id));
}

TEST_F(FakeServices, RelayIdsSelfDeliveryAndSenders) {
    player& host = join("host");
    player& one = join("one");
    player& two = join("two");
    const std::string code = host_relay(host);
    join_relay(one, code);
    join_relay(two, code);
    run(0.2);
    // Ids follow the order of connection, with 0 for the host, which is also told of itself. A
    // client is told of its own connection but not of the others.
    EXPECT_EQ(host.events, (std::vector<std::string>{"up:0", "up:1", "up:2"}));
    EXPECT_EQ(two.events, std::vector<std::string>{"up:2"});

    auto& net = host.services->network();
    // The host is among the receivers of its own message to all, and a message it sends to id 0
    // comes back to it. One sender's messages keep their order, a before b.
    net.send_named_message_to_all("m", "all");
    net.send_named_message("m", 0, "self");
    one.services->network().send_named_message("m", 0, "a");
    one.services->network().send_named_message("m", 0, "b");
    // Id 1 is another client, and a client's message to it is refused by the return value.
    EXPECT_FALSE(two.services->network().send_named_message("m", 1, "sideways"));
    run(0.2);
    EXPECT_EQ(host.heard, (std::vector<std::string>{"0:all", "0:self", "1:a", "1:b"}));
    EXPECT_EQ(one.heard, std::vector<std::string>{"0:all"});
    EXPECT_EQ(two.heard, std::vector<std::string>{"0:all"});
}

TEST_F(FakeServices, ConnectNoticesNameThePlayerEachKeyWasIssuedTo) {
    player& host = join("host");
    player& first = join("first");
    player& second = join("second");
    const std::string code = host_relay(host);
    // second connects before first, against the order in which they were created, so names
    // assigned by creation order would fail the checks below.
    join_relay(second, code);
    join_relay(first, code);
    run(0.2);
    auto& net = host.services->network();
    EXPECT_EQ(net.player_of(0), "fake-host");
    EXPECT_EQ(net.player_of(1), "fake-second");
    EXPECT_EQ(net.player_of(2), "fake-first");
    EXPECT_EQ(first.services->network().player_of(2), "fake-first");
    EXPECT_EQ(first.services->network().player_of(0), "fake-host");

    std::string leaving;
    // This replaces the callback set in join. The name is read inside the notice because the id
    // still has its player there; afterwards player_of gives an empty string.
    net.on_client_disconnected = [&](plat::client_id id) { leaving = net.player_of(id); };
    second.services->network().shutdown();
    run(0.2);
    EXPECT_EQ(leaving, "fake-second");
    EXPECT_EQ(net.player_of(1), "");
}

TEST_F(FakeServices, APrivateBattleIsFoundOnlyByItsCodeAndQuickJoinsAreLimited) {
    player& host = join("host");
    player& prober = join("prober");
    player& guest = join("guest");
    plat::create_lobby_options o;
    o.player.id = host.services->player_id();
    o.data["Version"] = {"11", plat::data_visibility::anyone, plat::data_index::n1};
    // Hidden data is still indexed: the backend can match the code through n5 while leaving it out
    // of returned copies, the creator's included.
    o.data["Codigo"] = {"12345689", plat::data_visibility::hidden, plat::data_index::n5};
    EXPECT_FALSE(value_of(host.services->create_lobby("CODE", 2, o)).data.contains("Codigo"));
    using F = plat::filter_field;
    using O = plat::filter_op;
    const auto prober_joins = [&](std::vector<plat::query_filter> filters) {
        return failure_of(prober.services->quick_join(std::move(filters), {prober.services->player_id(), {}, {}}));
    };
    // 12345689 is greater than 10000000 and the version does match, yet both tries find nothing. A
    // lobby with a hidden code answers to equality on that code.
    EXPECT_EQ(prober_joins({{F::n5, O::gt, "10000000"}}), service_failure::no_open_lobby);
    EXPECT_EQ(prober_joins({{F::n1, O::eq, "11"}}), service_failure::no_open_lobby);
    const auto joined = value_of(guest.services->quick_join({{F::n5, O::eq, "12345689"}}, {guest.services->player_id(), {}, {}}));
    EXPECT_FALSE(joined.data.contains("Codigo"));
    // With the two tries above these make ten by the prober, and the eleventh must be refused. The
    // eight results aren't checked, so the test shows that the limit is reached by then, not its
    // exact count. The guest's join in between is not held back.
    for (int i = 0; i < 8; ++i) prober_joins({{F::n5, O::eq, std::to_string(i)}});
    EXPECT_EQ(prober_joins({{F::n5, O::eq, "9"}}), service_failure::rate_limited);
}

TEST_F(FakeServices, APlayerWithoutInternetIsToldSoAndLosesItsLinks) {
    player& host = join("host");
    player& one = join("one");
    join_relay(one, host_relay(host));
    run(0.2);
    EXPECT_TRUE(one.services->reachability().internet_reachable());
    one.services->set_internet(false);
    EXPECT_FALSE(one.services->reachability().internet_reachable());
    EXPECT_TRUE(host.services->reachability().internet_reachable());
    // No lobby was created here, yet the failure is network and not a missing lobby: the player's
    // own connection fails first.
    EXPECT_EQ(failure_of(one.services->send_heartbeat("lobby-1")), service_failure::network);
    run(7.0);
    EXPECT_EQ(host.events.back(), "down:1");
    one.services->set_internet(true);
    EXPECT_TRUE(one.services->reachability().internet_reachable());
}

TEST_F(FakeServices, AShortOutageHoldsMessagesAndALongOneDisconnects) {
    player& host = join("host");
    player& one = join("one");
    join_relay(one, host_relay(host));
    run(0.2);

    one.services->set_link_up(false);
    EXPECT_EQ(failure_of(one.services->send_heartbeat("lobby-1")), service_failure::network);
    host.services->network().send_named_message("m", 1, "held");
    // Two seconds are short enough for the link to be kept. The message waits and arrives in the
    // first step after the link is back.
    run(2.0);
    EXPECT_TRUE(one.heard.empty());
    one.services->set_link_up(true);
    step(0.05);
    EXPECT_EQ(one.heard, std::vector<std::string>{"0:held"});

    one.services->set_link_up(false);
    // Seven seconds are too long, so the time a silent link is kept lies between this and the two
    // seconds above. The client reports the loss under its own id 1, not the host's 0.
    run(7.0);
    EXPECT_EQ(host.events.back(), "down:1");
    EXPECT_EQ(one.events.back(), "down:1");
    EXPECT_EQ(host.services->network().connected_clients(), std::vector<plat::client_id>{0});
}

TEST_F(FakeServices, TheHostLeavingEndsItsClientsAndItsJoinCode) {
    player& host = join("host");
    player& one = join("one");
    const std::string code = host_relay(host);
    join_relay(one, code);
    run(0.2);
    host.services->network().shutdown();
    run(0.2);
    EXPECT_EQ(one.events.back(), "down:1");
    EXPECT_EQ(host.events, (std::vector<std::string>{"up:0", "up:1"})) << "a shutdown calls no callback";
    // This player joins after the shutdown, so the code is well formed but no longer leads
    // anywhere. The text with a space gets a different kind of failure, for its form.
    player& late = join("late");
    EXPECT_EQ(failure_of(late.services->join_allocation(code)), service_failure::not_found);
    EXPECT_EQ(failure_of(late.services->join_allocation("bad code")), service_failure::invalid_argument);
}

}  // namespace
